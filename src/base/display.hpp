// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's window. Every scene draws into one 1600 x 900 picture (the frame); presenting
// shows it in the window, or scaled to the whole screen with its aspect kept (letterboxed)
// in full screen. On a desktop too small for a 1600 x 900 window the window opens at the
// largest 16:9 size that fits and shows the whole frame scaled, nearest pixel. Mouse
// positions are read back in the frame's own coordinates, so buttons are hit where they are
// drawn at any size.
//
// The way to the screen: SDL's accelerated renderer where there is a GPU. Where there is none,
// or its OpenGL is a software one (Mesa's llvmpipe, softpipe or swrast), uploading the frame
// into a texture costs more than drawing it, so the frame is copied (or, in full screen,
// stretched) straight into the window's own surface. SDL_RENDER_DRIVER names a renderer and
// forces it ("software": SDL's software renderer on the window's surface).
#include <SDL.h>

#include <bitset>
#include <string>
#include <vector>

#include "base/gamepad.hpp"
#include "base/input.hpp"
#include "base/picture.hpp"

// One input event as the main loop sees it.
struct InputEvent {
  enum class Kind { Quit, KeyDown };
  Kind kind = Kind::Quit;
  SDL_Keycode key = 0;
  bool repeat = false;  // a key-down that the platform repeats while the key stays held
};

struct WindowSize {
  int width = 0;
  int height = 0;
  friend bool operator==(const WindowSize&, const WindowSize&) = default;
};

// The window's inner size on a desktop whose usable area (without panels and docks) is
// usable, when the window manager adds borders of the given total width and height:
// 1600 x 900 where that fits, else the largest 16:9 size that does (in steps of 16 x 9, so
// the frame scales by the same factor both ways), never below 320 x 180.
WindowSize fitting_window_size(WindowSize usable, WindowSize borders = {});

// Where the frame lies on a screen (or window) of this size: as large as fits, aspect kept,
// centred.
SDL_Rect letterbox(int screen_width, int screen_height);

// The frame stretched nearest-pixel over its letterbox place on screen, black bars beside or
// above and below it; the frame in the screen's own pixel format.
void show_stretched(SDL_Surface& screen, const SDL_Surface& frame);

class Display {
 public:
  static constexpr int width = 1600;
  static constexpr int height = 900;

  explicit Display(const std::string& title);
  ~Display();
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;

  // The picture this frame's scenes draw into. Where the window's surface takes the frame as
  // it is (the same size and colour layout, no renderer), it is that surface itself, so
  // presenting copies nothing; it may then change from frame to frame.
  SDL_Surface& frame();
  void set_icon(const SDL_Surface& icon);

  // Whether frame() holds the last frame drawn and shown, as it was, so that a frame that
  // would look the same need not be drawn or shown again. Never the first time, nor after the
  // window changed in any way (resized, full screen toggled, covered and uncovered): what the
  // window shows may be gone, and the frame may be another picture.
  bool holds_last_frame();
  // Shows the frame drawn into frame(). When it was not drawn (holds_last_frame() said the
  // last one still stands), only a renderer, which draws the screen anew every time, shows it
  // again; a window surface keeps showing its pixels.
  void present(bool drawn = true);
  void toggle_fullscreen();
  bool fullscreen() const { return fullscreen_; }
  SDL_Window* window() { return window_; }
  // How frames reach the screen: the renderer's name ("opengl", "software", ...) or
  // "window surface".
  std::string presenter() const;

  // Every pending event, in order; then the snapshot of held keys and mouse, as of now. A left
  // mouse button or pad button pressed among the events taken since the last snapshot reads as
  // held in it, even when it was let go before: a tap within one frame is not lost.
  std::vector<InputEvent> take_events();
  Input snapshot();

  // The pointer put at a point of the frame, where the window shows it.
  void move_pointer(int frame_x, int frame_y);

 private:
  void open_renderer(Uint32 flags);
  void close_renderer();
  void present_to_window_surface(bool drawn);
  // The frame of its own, made whenever the window's surface cannot be the frame and let go
  // while it can: a window that shows the frame as it is needs none.
  SDL_Surface& own_frame();

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;  // none when frames go to the window surface
  SDL_Texture* texture_ = nullptr;
  Picture frame_;
  // The window surface's own pixels seen as the frame, while the scenes draw straight into it;
  // none otherwise. The surface they belong to is remembered so that a window surface made
  // anew (the window resized) is never mistaken for it.
  Picture frame_in_window_;
  const SDL_Surface* window_surface_drawn_into_ = nullptr;
  // The frame's pixels seen in the window surface's format (the same bytes, no copy), made
  // when the surface's format is first met.
  Picture frame_as_screen_;
  bool fullscreen_ = false;
  // Set whenever what frame() gives or what the window shows may no longer be the last frame
  // shown; cleared once a drawn frame is shown.
  bool window_changed_ = true;
  // The window surface the own frame was last stretched onto.
  const SDL_Surface* screen_stretched_onto_ = nullptr;
  Gamepads gamepads_;
  // Pressed among the events since the last snapshot.
  bool left_button_pressed_ = false;
  std::bitset<SDL_CONTROLLER_BUTTON_MAX> pad_buttons_pressed_;
  WindowSize windowed_size_;  // the size the window comes back to from full screen
};
