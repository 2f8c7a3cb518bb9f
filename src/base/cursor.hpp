// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The mouse cursor's shape. The menu screens set it every frame; when the platform has no
// system cursors (headless, some window systems) only the requested shape is remembered.
enum class CursorShape { Arrow, Hand };

namespace cursor {
void set(CursorShape shape);
CursorShape current();
void release();  // frees the system cursors before SDL shuts down
}  // namespace cursor
