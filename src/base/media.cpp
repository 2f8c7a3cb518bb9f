#include "base/media.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <string>

#include "base/audio.hpp"
#include "base/cursor.hpp"
#include "base/fatal_error.hpp"

MediaLibraries::MediaLibraries() {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0)
    throw FatalError(std::string("cannot start video: ") + SDL_GetError());
  // Gamepads are a bonus: a machine where they cannot start still plays from the keyboard.
  SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
  if (TTF_Init() != 0) throw FatalError(std::string("cannot start font rendering: ") + TTF_GetError());
  audio::open_device();
}

MediaLibraries::~MediaLibraries() {
  audio::close_device();
  cursor::release();
  TTF_Quit();
  SDL_Quit();
}
