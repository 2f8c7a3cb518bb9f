// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/main_menu.hpp"

#include <array>
#include <string_view>

#include "base/asset_names.hpp"
#include "base/cursor.hpp"
#include "base/location_helper.hpp"

namespace main_menu {
namespace {

constexpr int button_scale = 5;  // the button pictures are drawn at 64 x 32 source pixels
constexpr int start_button_width = 64 * button_scale;
constexpr int start_button_height = 32 * button_scale;
constexpr int side_button_width = 64 * button_scale;
constexpr int side_button_height = 32 * button_scale;
constexpr int x_shift = 210;  // side buttons move this far toward the middle of the window
constexpr int y_shift = 80;   // the row sits this far below the window's vertical centre
constexpr int logo_width = 200;
constexpr int logo_height = 200;
constexpr int x_logo_offset = 40;
constexpr int y_logo_offset = x_logo_offset / 8;

Picture misc_picture(std::string_view file, picture::PictureSlot slot) {
  return picture::load_png(location_helper::asset_path({asset_names::misc_folder, file}), slot);
}

int row_top(int height, int button_height) { return height / 2 - button_height / 2 + y_shift; }

}  // namespace

Pictures load_pictures() {
  using picture::menu_button_slot;
  return Pictures{misc_picture(asset_names::misc::main_screen, picture::screen_slot),
                  misc_picture(asset_names::misc::start_button, menu_button_slot),
                  misc_picture(asset_names::misc::help_button, menu_button_slot),
                  misc_picture(asset_names::misc::quit_button, menu_button_slot),
                  misc_picture(asset_names::misc::studio_logo, picture::logo_slot)};
}

// Each side button sits at the centre of its outer third, moved toward the middle; the extra
// 2 on Help makes its gap to Start as wide as the gap from Start to Quit.
Menu::Menu(const Pictures& pictures, int width, int height)
    : background(picture::copy_of(*pictures.background_image), width, height),
      logo(picture::resized(*pictures.logo_image, logo_width, logo_height)),
      start_button(width / 2 - start_button_width / 2, row_top(height, start_button_height), start_button_width,
                   start_button_height, *pictures.start_button_image),
      help_button(width / 3 / 2 - side_button_width / 2 + x_shift + 2, row_top(height, side_button_height),
                  side_button_width, side_button_height, *pictures.help_button_image),
      quit_button((width / 3) * 2 + width / 3 / 2 - side_button_width / 2 - x_shift,
                  row_top(height, side_button_height), side_button_width, side_button_height,
                  *pictures.quit_button_image) {}

SceneEvent Menu::update(const Input& input) {
  const bool on_a_button =
      start_button.cursor_collision(input) || help_button.cursor_collision(input) || quit_button.cursor_collision(input);
  cursor::set(on_a_button ? CursorShape::Hand : CursorShape::Arrow);
  const auto scales = [this] { return std::array{start_button.scale, help_button.scale, quit_button.scale}; };
  const auto scales_before = scales();
  // The first pressed button ends the frame; the buttons after it keep their scale.
  SceneEvent event = SceneEvent::None;
  if (start_button.update(input)) event = SceneEvent::Play;
  else if (help_button.update(input)) event = SceneEvent::Help;
  else if (quit_button.update(input)) event = SceneEvent::Quit;
  frame_changed_ = scales() != scales_before;
  return event;
}

void Menu::draw(SDL_Surface& window) const {
  background.draw(window);
  picture::draw(window, *logo, window.w - logo_width - x_logo_offset, window.h - logo_height - y_logo_offset);
  // Help and Quit come last so they cover an enlarged Start.
  start_button.draw(window);
  help_button.draw(window);
  quit_button.draw(window);
}

}  // namespace main_menu
