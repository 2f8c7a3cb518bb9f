#pragma once
// The game's window. Every scene draws into one 1600 x 900 picture (the frame); presenting
// shows it in the window, or scaled to the whole screen with its aspect kept (letterboxed)
// in full screen. Mouse positions are read back in the frame's own coordinates, so buttons
// are hit where they are drawn at any size.
#include <SDL.h>

#include <string>
#include <vector>

#include "base/input.hpp"
#include "base/picture.hpp"

// One input event as the main loop sees it.
struct InputEvent {
  enum class Kind { Quit, KeyDown };
  Kind kind = Kind::Quit;
  SDL_Keycode key = 0;
  bool repeat = false;  // a key-down that the platform repeats while the key stays held
};

class Display {
 public:
  static constexpr int width = 1600;
  static constexpr int height = 900;

  explicit Display(const std::string& title);
  ~Display();
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;

  SDL_Surface& frame() { return *frame_; }
  void set_icon(const SDL_Surface& icon);

  void present();
  void toggle_fullscreen();
  bool fullscreen() const { return fullscreen_; }
  SDL_Window* window() { return window_; }

  // Every pending event, in order; then the snapshot of held keys and mouse, as of now.
  std::vector<InputEvent> take_events();
  Input snapshot() const;

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  Picture frame_;
  bool fullscreen_ = false;
};
