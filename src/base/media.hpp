#pragma once
// Starts SDL's video, PNG loading, font rendering and (when a device opens) the mixer, and
// shuts them down in reverse order. Video first and audio on its own: a machine without sound
// still runs the game.
class MediaLibraries {
 public:
  MediaLibraries();
  ~MediaLibraries();
  MediaLibraries(const MediaLibraries&) = delete;
  MediaLibraries& operator=(const MediaLibraries&) = delete;
};
