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
  MediaLibraries(const MediaLibraries&) = delete;
  MediaLibraries& operator=(const MediaLibraries&) = delete;
};
