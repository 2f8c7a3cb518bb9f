#include "base/display.hpp"

#include <cmath>

#include "base/fatal_error.hpp"

Display::Display(const std::string& title) {
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, 0);
  if (window_ == nullptr) throw FatalError(std::string("cannot open the window: ") + SDL_GetError());
  renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (renderer_ == nullptr) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (renderer_ == nullptr) throw FatalError(std::string("cannot draw into the window: ") + SDL_GetError());
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  SDL_RenderSetLogicalSize(renderer_, width, height);
  texture_ = SDL_CreateTexture(renderer_, picture::pixel_format, SDL_TEXTUREACCESS_STREAMING, width, height);
  if (texture_ == nullptr) throw FatalError(std::string("cannot make the frame texture: ") + SDL_GetError());
  frame_ = picture::blank(width, height);
  picture::fill(*frame_, Colour{0, 0, 0});
}

Display::~Display() {
  SDL_DestroyTexture(texture_);
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
}

void Display::set_icon(const SDL_Surface& icon) { SDL_SetWindowIcon(window_, const_cast<SDL_Surface*>(&icon)); }

void Display::present() {
  SDL_UpdateTexture(texture_, nullptr, frame_->pixels, frame_->pitch);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
}

void Display::toggle_fullscreen() {
  fullscreen_ = !fullscreen_;
  SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  // Leaving full screen does not give the window its size back on every platform.
  if (!fullscreen_) SDL_SetWindowSize(window_, width, height);
}

std::vector<InputEvent> Display::take_events() {
  std::vector<InputEvent> events;
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    if (event.type == SDL_QUIT) {
      events.push_back({InputEvent::Kind::Quit, 0, false});
    } else if (event.type == SDL_KEYDOWN) {
      events.push_back({InputEvent::Kind::KeyDown, event.key.keysym.sym, event.key.repeat != 0});
    }
  }
  return events;
}

Input Display::snapshot() const {
  Input input;
  int key_count = 0;
  const Uint8* keys = SDL_GetKeyboardState(&key_count);
  for (int key = 0; key < key_count && key < SDL_NUM_SCANCODES; ++key) input.held.set(key, keys[key] != 0);
  int window_x = 0, window_y = 0;
  const Uint32 buttons = SDL_GetMouseState(&window_x, &window_y);
  float frame_x = 0, frame_y = 0;
  SDL_RenderWindowToLogical(renderer_, window_x, window_y, &frame_x, &frame_y);
  // Floor, not truncation: a point in the bar left of or above the picture stays outside it.
  input.mouse_x = static_cast<int>(std::floor(frame_x));
  input.mouse_y = static_cast<int>(std::floor(frame_y));
  input.left_button = (buttons & SDL_BUTTON_LMASK) != 0;
  return input;
}
