// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/display.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "base/fatal_error.hpp"
#include "base/termination.hpp"

namespace {

constexpr int aspect_w = 16;
constexpr int aspect_h = 9;
constexpr int smallest_step = 20;  // 320 x 180

// The usable area of the display the window opens on, or nothing when the platform cannot tell.
std::optional<WindowSize> usable_area(SDL_Window* window) {
  const int display_index = window != nullptr ? SDL_GetWindowDisplayIndex(window) : 0;
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(std::max(display_index, 0), &usable) != 0) return std::nullopt;
  return WindowSize{usable.w, usable.h};
}

// The total width and height of the borders around the window, waiting a moment for the
// window manager to frame it; nothing where the platform has no borders to tell.
WindowSize wait_for_borders(SDL_Window* window) {
  constexpr Uint32 patience_ms = 300;
  const Uint64 start = SDL_GetTicks64();
  int top = 0, left = 0, bottom = 0, right = 0;
  while (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) == 0) {
    if (top + left + bottom + right > 0) return {left + right, top + bottom};
    if (SDL_GetTicks64() - start > patience_ms) break;
    SDL_PumpEvents();
    SDL_Delay(10);
  }
  return {};
}

// Wider and taller than any window manager's frame: where the window fits with this much to
// spare, its real borders cannot change its size, and there is nothing to wait for.
constexpr WindowSize largest_plausible_borders{128, 128};

// Whether the machine shows no graphics device to programs (no DRM node, no NVIDIA device), so
// that its OpenGL can only be one the CPU runs: then the frame goes straight to the window
// surface without a renderer being tried, which would load and start that OpenGL for nothing.
bool no_gpu_device() {
#ifdef __linux__
  std::error_code ignored;
  return !std::filesystem::exists("/dev/dri", ignored) && !std::filesystem::exists("/dev/nvidia0", ignored);
#else
  return false;
#endif
}

constexpr Uint32 gl_renderer_string = 0x1F01;  // GL_RENDERER

// Whether the renderer draws through an OpenGL that the CPU runs. Its context is current
// right after the renderer is made.
bool renders_on_the_cpu(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
  if (std::string_view(info.name) == "software") return true;
  if (!std::string_view(info.name).starts_with("opengl") || SDL_GL_GetCurrentContext() == nullptr) return false;
  using GetString = const unsigned char* (*)(Uint32);
  const auto get_string = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  if (get_string == nullptr) return false;
  const auto* name = reinterpret_cast<const char*>(get_string(gl_renderer_string));
  if (name == nullptr) return false;
  const std::string_view gl_renderer(name);
  constexpr std::array<std::string_view, 4> software_rasterisers{"llvmpipe", "softpipe", "swrast", "Software Rasterizer"};
  return std::ranges::any_of(software_rasterisers,
                             [&](std::string_view rasteriser) { return gl_renderer.find(rasteriser) != gl_renderer.npos; });
}

}  // namespace

WindowSize fitting_window_size(WindowSize usable, WindowSize borders) {
  const int room_w = usable.width - borders.width;
  const int room_h = usable.height - borders.height;
  if (room_w >= Display::width && room_h >= Display::height) return {Display::width, Display::height};
  const int steps = std::max(std::min(room_w / aspect_w, room_h / aspect_h), smallest_step);
  return {steps * aspect_w, steps * aspect_h};
}

SDL_Rect letterbox(int screen_width, int screen_height) {
  // The same rounding as the renderer's logical size: the full length on the tight side, the
  // other side's length rounded down.
  if (static_cast<std::int64_t>(screen_width) * Display::height > static_cast<std::int64_t>(screen_height) * Display::width) {
    const int w = static_cast<int>(static_cast<std::int64_t>(screen_height) * Display::width / Display::height);
    return SDL_Rect{(screen_width - w) / 2, 0, w, screen_height};
  }
  const int h = static_cast<int>(static_cast<std::int64_t>(screen_width) * Display::height / Display::width);
  return SDL_Rect{0, (screen_height - h) / 2, screen_width, h};
}

void show_stretched(SDL_Surface& screen, const SDL_Surface& frame) {
  const SDL_Rect place = letterbox(screen.w, screen.h);
  const std::array<SDL_Rect, 4> bars{{{0, 0, place.x, screen.h},
                                      {place.x + place.w, 0, screen.w - place.x - place.w, screen.h},
                                      {0, 0, screen.w, place.y},
                                      {0, place.y + place.h, screen.w, screen.h - place.y - place.h}}};
  for (const SDL_Rect& bar : bars)
    if (bar.w > 0 && bar.h > 0) SDL_FillRect(&screen, &bar, SDL_MapRGB(screen.format, 0, 0, 0));
  picture::stretch(screen, place, frame);
}

Display::Display(const std::string& title) {
  const WindowSize first_guess = fitting_window_size(usable_area(nullptr).value_or(WindowSize{width, height}));
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, first_guess.width,
                             first_guess.height, 0);
  if (window_ == nullptr) throw FatalError(std::string("cannot open the window: ") + SDL_GetError());
  windowed_size_ = first_guess;
  // The window manager's borders are known only once it has framed the window; a window that
  // no longer fits with them shrinks to the size that does.
  const auto usable = usable_area(window_);
  if (usable && fitting_window_size(*usable, largest_plausible_borders) != first_guess) {
    const WindowSize borders = wait_for_borders(window_);
    const WindowSize fitting = fitting_window_size(*usable, borders);
    if (fitting != first_guess) {
      SDL_SetWindowSize(window_, fitting.width, fitting.height);
      SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
      windowed_size_ = fitting;
    }
  }
  // The software renderer and the window surface draw into the window's own pixels, not
  // through an OpenGL texture that SDL would otherwise put behind the surface. A
  // SDL_FRAMEBUFFER_ACCELERATION in the environment still wins.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  const char* forced = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  if (forced != nullptr && *forced != '\0') {
    open_renderer(0);  // SDL takes the named driver
    if (renderer_ == nullptr) throw FatalError(std::string("cannot draw into the window: ") + SDL_GetError());
  } else if (!no_gpu_device()) {
    open_renderer(SDL_RENDERER_ACCELERATED);
    if (renderer_ != nullptr && renders_on_the_cpu(renderer_)) close_renderer();
  }
}

Display::~Display() {
  close_renderer();
  SDL_DestroyWindow(window_);
}

void Display::open_renderer(Uint32 flags) {
  renderer_ = SDL_CreateRenderer(window_, -1, flags);
  if (renderer_ == nullptr) return;
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  SDL_RenderSetLogicalSize(renderer_, width, height);
  texture_ = SDL_CreateTexture(renderer_, picture::pixel_format, SDL_TEXTUREACCESS_STREAMING, width, height);
  if (texture_ == nullptr) throw FatalError(std::string("cannot make the frame texture: ") + SDL_GetError());
}

void Display::close_renderer() {
  if (texture_ != nullptr) SDL_DestroyTexture(texture_);
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  texture_ = nullptr;
  renderer_ = nullptr;
}

std::string Display::presenter() const {
  SDL_RendererInfo info;
  if (renderer_ == nullptr || SDL_GetRendererInfo(renderer_, &info) != 0) return "window surface";
  return info.name;
}

void Display::set_icon(const SDL_Surface& icon) { SDL_SetWindowIcon(window_, const_cast<SDL_Surface*>(&icon)); }

bool Display::holds_last_frame() {
  frame();  // finds out whether the window surface was made anew
  return !window_changed_;
}

void Display::present(bool drawn) {
  if (renderer_ == nullptr) {
    present_to_window_surface(drawn);
    window_changed_ = window_changed_ && !drawn;
    return;
  }
  if (drawn || window_changed_) SDL_UpdateTexture(texture_, nullptr, own_frame().pixels, own_frame().pitch);
  window_changed_ = false;
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
}

namespace {

// Whether the window surface can be the frame itself: the frame's size and a 32-bit layout
// with the frame's colour bytes (its fourth byte unused or alpha).
bool takes_frame_as_is(const SDL_Surface& screen) {
  int bits = 0;
  Uint32 red = 0, green = 0, blue = 0, alpha = 0;
  SDL_PixelFormatEnumToMasks(picture::pixel_format, &bits, &red, &green, &blue, &alpha);
  const SDL_PixelFormat& format = *screen.format;
  return screen.w == Display::width && screen.h == Display::height && format.BytesPerPixel == 4 &&
         format.Rmask == red && format.Gmask == green && format.Bmask == blue;
}

}  // namespace

SDL_Surface& Display::frame() {
  SDL_Surface* screen = renderer_ == nullptr ? SDL_GetWindowSurface(window_) : nullptr;
  if (screen == nullptr || !takes_frame_as_is(*screen)) {
    if (frame_in_window_) window_changed_ = true;  // from the window's own pixels to the frame of its own
    frame_in_window_.reset();
    window_surface_drawn_into_ = nullptr;
    return own_frame();
  }
  if (screen != window_surface_drawn_into_ || !frame_in_window_ || frame_in_window_->pixels != screen->pixels) {
    frame_in_window_.reset(
        SDL_CreateRGBSurfaceWithFormatFrom(screen->pixels, width, height, 32, screen->pitch, picture::pixel_format));
    if (!frame_in_window_) throw FatalError(std::string("cannot draw into the window: ") + SDL_GetError());
    window_surface_drawn_into_ = screen;
    window_changed_ = true;
    // Back from full screen or a shrunk window: the frame of its own is not needed meanwhile.
    frame_as_screen_.reset();
    frame_.reset();
  }
  return *frame_in_window_;
}

SDL_Surface& Display::own_frame() {
  if (!frame_) {
    window_changed_ = true;
    frame_ = picture::blank(width, height);
    picture::fill(*frame_, Colour{0, 0, 0});
  }
  return *frame_;
}

void Display::present_to_window_surface(bool drawn) {
  SDL_Surface* screen = SDL_GetWindowSurface(window_);
  if (screen == nullptr) throw FatalError(std::string("cannot draw into the window: ") + SDL_GetError());
  // The window shows the last frame still: nothing to send.
  if (!drawn && !window_changed_ && (frame_in_window_ || screen == screen_stretched_onto_)) return;
  if (frame_in_window_) {
    // The scenes drew straight into the window. Should its surface have been made anew since
    // (the window resized), the frame went with the old one and is simply not shown.
    if (screen == window_surface_drawn_into_ && screen->pixels == frame_in_window_->pixels) SDL_UpdateWindowSurface(window_);
    return;
  }
  if (!frame_as_screen_ || frame_as_screen_->format->format != screen->format->format) {
    // A 32-bit screen with the frame's colour layout takes the frame's bytes as they are (its
    // fourth byte is unused), so the copy below is a plain copy or stretch, never a conversion.
    const SDL_PixelFormat& screen_format = *screen->format;
    const SDL_PixelFormat& frame_format = *own_frame().format;
    const bool same_layout = screen_format.BytesPerPixel == 4 && screen_format.Rmask == frame_format.Rmask &&
                             screen_format.Gmask == frame_format.Gmask && screen_format.Bmask == frame_format.Bmask;
    frame_as_screen_.reset(SDL_CreateRGBSurfaceWithFormatFrom(frame_->pixels, width, height, 32, frame_->pitch,
                                                              same_layout ? screen_format.format : frame_format.format));
    if (!frame_as_screen_) throw FatalError(std::string("cannot draw into the window: ") + SDL_GetError());
    SDL_SetSurfaceBlendMode(frame_as_screen_.get(), SDL_BLENDMODE_NONE);
  }
  show_stretched(*screen, *frame_as_screen_);
  screen_stretched_onto_ = screen;
  // A frame that does not reach the screen (the window being resized) is simply not shown.
  SDL_UpdateWindowSurface(window_);
}

void Display::toggle_fullscreen() {
  fullscreen_ = !fullscreen_;
  window_changed_ = true;
  SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  // Leaving full screen does not give the window its size back on every platform.
  if (!fullscreen_) SDL_SetWindowSize(window_, windowed_size_.width, windowed_size_.height);
}

std::vector<InputEvent> Display::take_events() {
  std::vector<InputEvent> events;
  SDL_Event event;
  // SIGTERM or SIGINT: the game ends as when its window is closed.
  if (termination::requested() != 0) events.push_back({InputEvent::Kind::Quit, 0, false});
  while (SDL_PollEvent(&event) != 0) {
    if (event.type == SDL_QUIT) {
      events.push_back({InputEvent::Kind::Quit, 0, false});
    } else if (event.type == SDL_KEYDOWN) {
      events.push_back({InputEvent::Kind::KeyDown, event.key.keysym.sym, event.key.repeat != 0});
    } else if (event.type == SDL_WINDOWEVENT) {
      // Shown, uncovered, resized, moved, ...: the window system may have lost what it showed.
      window_changed_ = true;
    } else if (event.type == SDL_MOUSEBUTTONDOWN) {
      if (event.button.button == SDL_BUTTON_LEFT) left_button_pressed_ = true;
    } else {
      if (event.type == SDL_CONTROLLERBUTTONDOWN && event.cbutton.button < SDL_CONTROLLER_BUTTON_MAX)
        pad_buttons_pressed_.set(event.cbutton.button);
      gamepads_.handle(event);
    }
  }
  return events;
}

Input Display::snapshot() {
  Input input;
  int key_count = 0;
  const Uint8* keys = SDL_GetKeyboardState(&key_count);
  input.held = held_by_label(keys, key_count, SDL_GetKeyFromScancode);
  int window_x = 0, window_y = 0;
  const Uint32 buttons = SDL_GetMouseState(&window_x, &window_y);
  float frame_x = 0, frame_y = 0;
  if (renderer_ != nullptr) {
    SDL_RenderWindowToLogical(renderer_, window_x, window_y, &frame_x, &frame_y);
  } else {
    int window_width = 0, window_height = 0;
    SDL_GetWindowSize(window_, &window_width, &window_height);
    const SDL_Rect place = letterbox(window_width, window_height);
    frame_x = static_cast<float>(window_x - place.x) * width / static_cast<float>(place.w);
    frame_y = static_cast<float>(window_y - place.y) * height / static_cast<float>(place.h);
  }
  // Floor, not truncation: a point in the bar left of or above the picture stays outside it.
  input.mouse_x = static_cast<int>(std::floor(frame_x));
  input.mouse_y = static_cast<int>(std::floor(frame_y));
  input.left_button = (buttons & SDL_BUTTON_LMASK) != 0 || left_button_pressed_;
  input.pad = gamepads_.state();
  input.pad.buttons |= pad_buttons_pressed_;
  left_button_pressed_ = false;
  pad_buttons_pressed_.reset();
  return input;
}

void Display::move_pointer(int frame_x, int frame_y) {
  int window_width = 0, window_height = 0;
  SDL_GetWindowSize(window_, &window_width, &window_height);
  const SDL_Rect place = letterbox(window_width, window_height);
  // The middle of the frame pixel, so reading it back gives the same pixel.
  const auto to_window = [](int frame_position, int frame_length, int start, int length) {
    return start + static_cast<int>((frame_position + 0.5) * length / frame_length);
  };
  SDL_WarpMouseInWindow(window_, to_window(frame_x, width, place.x, place.w), to_window(frame_y, height, place.y, place.h));
}
