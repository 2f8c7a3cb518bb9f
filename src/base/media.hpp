// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Starts SDL's video, PNG loading, font rendering and (when a device opens) the mixer, and
// shuts them down in reverse order. Video first and audio on its own: a machine without sound
// still runs the game. Video needs a window system: SDL's off-screen and dummy drivers are
// used only when SDL_VIDEODRIVER names them, and without any other the constructor throws
// FatalError ("no display to open the window on: ...").
class MediaLibraries {
 public:
  MediaLibraries();
  ~MediaLibraries();

  // Starts gamepads, once (later calls do nothing). Apart from the rest because it can wait for
  // the first frame: SDL reads its table of known pads and scans the devices, a few
  // milliseconds, and each pad already plugged in then arrives as a pad plugged in.
  static void start_gamepads();
  MediaLibraries(const MediaLibraries&) = delete;
  MediaLibraries& operator=(const MediaLibraries&) = delete;
};
