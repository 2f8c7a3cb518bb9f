#include "base/cursor.hpp"

#include <SDL.h>

#include <initializer_list>

namespace cursor {
namespace {

CursorShape requested = CursorShape::Arrow;
SDL_Cursor* arrow = nullptr;
SDL_Cursor* hand = nullptr;
// The cursor SDL was last told to show: telling it again would cost a request to the window
// system every frame for nothing.
SDL_Cursor* shown = nullptr;

SDL_Cursor* system_cursor(CursorShape shape) {
  SDL_Cursor*& slot = shape == CursorShape::Hand ? hand : arrow;
  if (slot == nullptr && SDL_WasInit(SDL_INIT_VIDEO) != 0)
    slot = SDL_CreateSystemCursor(shape == CursorShape::Hand ? SDL_SYSTEM_CURSOR_HAND : SDL_SYSTEM_CURSOR_ARROW);
  return slot;
}

}  // namespace

void set(CursorShape shape) {
  requested = shape;
  SDL_Cursor* system = system_cursor(shape);
  if (system == nullptr || system == shown) return;
  SDL_SetCursor(system);
  shown = system;
}

CursorShape current() { return requested; }

void release() {
  shown = nullptr;
  for (SDL_Cursor** slot : {&arrow, &hand}) {
    if (*slot != nullptr) SDL_FreeCursor(*slot);
    *slot = nullptr;
  }
}

}  // namespace cursor
