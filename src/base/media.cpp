// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/media.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <string>
#include <string_view>

#include "base/audio.hpp"
#include "base/cursor.hpp"
#include "base/fatal_error.hpp"

namespace {

// SDL's drivers that show nothing on any screen: taken only when asked for by name.
bool shows_nothing(std::string_view driver) { return driver == "offscreen" || driver == "dummy"; }

// SDL_VIDEODRIVER may name one driver or a comma-separated list of them to try in turn.
bool named_in(std::string_view driver, const char* asked) {
  if (asked == nullptr) return false;
  for (std::string_view rest = asked; !rest.empty();) {
    const std::size_t comma = rest.find(',');
    if (rest.substr(0, comma) == driver) return true;
    rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
  }
  return false;
}

std::string variable_text(const char* name) {
  const char* value = SDL_getenv(name);
  return std::string(name) + "=" + (value == nullptr ? "(unset)" : value);
}

// A game without a window would run for ever unseen: when no window system answers, it stops
// before any file is loaded, saying so.
void start_video() {
#ifdef __linux__
  // The game reads keys, never typed text: X's table of compose sequences, which the input
  // method SDL opens would otherwise parse as video starts (a tenth of the time to the first
  // frame), is left empty, unless the player names one.
  setenv("XCOMPOSEFILE", "/dev/null", 0);
#endif
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0)
    throw FatalError(std::string("cannot start video: ") + SDL_GetError());
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!shows_nothing(driver) || named_in(driver, asked)) return;
  std::string tried;
  for (int i = 0; i < SDL_GetNumVideoDrivers() && !shows_nothing(SDL_GetVideoDriver(i)); ++i)
    tried += std::string(tried.empty() ? "" : ", ") + SDL_GetVideoDriver(i);
  SDL_Quit();
  throw FatalError("no display to open the window on: no window system answers (tried " + tried + ") (" +
                   variable_text("DISPLAY") + ", " + variable_text("WAYLAND_DISPLAY") + ")");
}

}  // namespace

MediaLibraries::MediaLibraries() {
  start_video();
  if (TTF_Init() != 0) throw FatalError(std::string("cannot start font rendering: ") + TTF_GetError());
  audio::open_device();
}

void MediaLibraries::start_gamepads() {
  // Gamepads are a bonus: a machine where they cannot start still plays from the keyboard.
  if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
}

MediaLibraries::~MediaLibraries() {
  audio::close_device();
  cursor::release();
  TTF_Quit();
  SDL_Quit();
}
