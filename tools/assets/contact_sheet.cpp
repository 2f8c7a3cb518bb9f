// SPDX-License-Identifier: GPL-3.0-or-later
// hotfix-contact-sheet: one PNG of every generated picture at the size the game shows it
// (cells four times, badges three times, buttons 320 x 160, the X stretched 2.5 times, the
// logo at 200 x 200; full-window pictures at half size to keep the sheet small), each labelled,
// plus a sample level baked by the game's own terrain code that shows every ground case, and
// the main menu, the platform game and developer mode as the scenes' own code draws them.
//
//   hotfix-contact-sheet <output.png> <tools/assets folder>
//
// Reads the asset tree the game reads, through the game's own loaders; build hotfix_asset_tree
// first.
#include <SDL.h>

#include <cstdio>
#include <exception>
#include <ostream>
#include <string>
#include <vector>

#include "avatar.hpp"
#include "base/asset_names.hpp"
#include "base/display.hpp"
#include "base/location_helper.hpp"
#include "base/media.hpp"
#include "base/picture.hpp"
#include "blob.hpp"
#include "canvas.hpp"
#include "code_blocks.hpp"
#include "dev_mode/dev_mode.hpp"
#include "help_pages.hpp"
#include "noise.hpp"
#include "palette.hpp"
#include "pixel_font.hpp"
#include "platformer/grid.hpp"
#include "platformer/platformer.hpp"
#include "screens.hpp"
#include "screens/main_menu.hpp"
#include "terrain.hpp"

using namespace platformer;

namespace fs = std::filesystem;

namespace {

constexpr int sheet_width = 1980, margin = 20, gap = 16, label_scale = 2;
constexpr int window_width = Display::width, window_height = Display::height;
constexpr int label_height = PixelFont::glyph_height * label_scale + 8;

// Ground cases for the baked sample: a lone block, a ring with all four inner corners, a step,
// the world's four borders, and every other kind of cell.
const std::vector<std::string> sample_level = {
    "GG.......C...GG",  //
    "G...GGG......G.",  //
    "....G.G..G....G",  //
    "....GGG..GG..PP",  //
    ".G..........GGG",  //
    "GGG.S.GG..D.GGG",  //
    "GGGGGGGGG.GGGGG",
};

class Sheet {
 public:
  Sheet(const PixelFont& font, const Palette& palette) : font_(font), palette_(palette) {}

  void heading(const std::string& text) {
    new_row();
    y_ += gap;
    rows_.push_back({y_, font_.outlined(text, palette_["gold_light"], palette_["ink"], 3)});
    y_ += rows_.back().canvas.height() + gap;
  }

  // One labelled picture, placed left to right and wrapped onto new rows.
  void add(const std::string& label, const Canvas& picture, Rgba backdrop) {
    const Canvas text = font_.outlined(label, palette_["white"], palette_["ink"], label_scale);
    const int width = std::max(picture.width(), text.width());
    if (x_ + width > sheet_width - margin) new_row();
    Canvas cell(width, picture.height() + label_height);
    cell.fill_rect(0, 0, picture.width(), picture.height(), backdrop);
    if (backdrop == checker_marker) checker(cell, picture.width(), picture.height());
    cell.draw(picture, 0, 0);
    cell.draw(text, 0, picture.height() + 4);
    items_.push_back({x_, y_, std::move(cell)});
    row_height_ = std::max(row_height_, items_.back().canvas.height());
    x_ += width + gap;
  }

  Canvas finish(Rgba background) {
    new_row();
    Canvas sheet(sheet_width, y_ + margin, background);
    for (const Row& row : rows_) sheet.draw(row.canvas, margin, row.y);
    for (const Placed& item : items_) sheet.draw(item.canvas, item.x, item.y);
    return sheet;
  }

  static constexpr Rgba checker_marker{1, 2, 3, 255};

 private:
  struct Placed {
    int x, y;
    Canvas canvas;
  };
  struct Row {
    int y;
    Canvas canvas;
  };

  // A light checker behind transparent pictures, so their outline shows.
  void checker(Canvas& cell, int width, int height) const {
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        cell.set(x, y, ((x / 16 + y / 16) % 2) ? palette_["grey_light"] : palette_["white"]);
  }

  void new_row() {
    if (x_ == margin) return;
    y_ += row_height_ + gap;
    x_ = margin;
    row_height_ = 0;
  }

  const PixelFont& font_;
  const Palette& palette_;
  std::vector<Placed> items_;
  std::vector<Row> rows_;
  int x_ = margin, y_ = margin, row_height_ = 0;
};

Canvas load(const fs::path& relative) {
  Picture picture = picture::load_png(location_helper::project_root() / relative, picture::screen_slot);
  return canvas_from_surface(*picture);
}

Canvas shown(const Picture& picture) { return canvas_from_surface(*const_cast<SDL_Surface*>(picture.get())); }

// Stretched to the size the game shows it, by the game's own nearest-pixel loader.
Canvas load_resized(const fs::path& relative, int width, int height) {
  return shown(picture::load_png_resized(location_helper::project_root() / relative, picture::screen_slot, width, height));
}

// Cell pictures of one folder, four times larger as in play.
void add_cells(Sheet& sheet, const fs::path& folder, std::initializer_list<std::string_view> files, Rgba backdrop) {
  for (std::string_view file : files)
    sheet.add(fs::path(file).stem().string(), load(folder / file).enlarged(4), backdrop);
}

// The sample level in the game scene's own grid, baked by the game's terrain code with the
// decorations far more often than in play, so the sheet shows every one of them.
void lay_sample_level(Grid& grid) {
  grid.regenerate(static_cast<int>(sample_level.front().size()), static_cast<int>(sample_level.size()));
  for (int y = 0; y < grid.height; ++y)
    for (int x = 0; x < grid.width; ++x)
      if (const auto kind = grid_legend.find(sample_level[y][x]); kind != grid_legend.end())
        grid.set_block(x, y, kind->second);
  int draws = 0;
  grid.bake_textures([&](int low, int high) {
    const int index = draws++;
    return noise::unit(index, 0, 4) < 0.15 ? low : low + static_cast<int>(noise::hash(index, 1, 4) % (high - low + 1));
  });
}

// A frame drawn by a scene's own drawing code into a picture of the game's window size.
template <typename Draw>
Canvas frame_of(Draw draw) {
  Picture window = picture::blank(window_width, window_height);
  draw(*window);
  return shown(window);
}

Canvas half(const Canvas& frame) {
  Canvas small(frame.width() / 2, frame.height() / 2);
  for (int y = 0; y < small.height(); ++y)
    for (int x = 0; x < small.width(); ++x) small.set(x, y, frame.at(2 * x, 2 * y));
  return small;
}

void make_sheet(const fs::path& output, const fs::path& sources) {
  const Palette palette = Palette::load(sources / "art" / "palette.txt");
  const PixelFont font = PixelFont::load(sources / "art" / "font.txt");
  Sheet sheet(font, palette);
  const Rgba checker = Sheet::checker_marker, sky = palette["sky"], board = palette["board"];

  sheet.heading("PLATFORM GAME TILES (X4)");
  add_cells(sheet, terrain::folder,
            {asset_names::terrain::air, asset_names::terrain::cloud1, asset_names::terrain::cloud2,
             asset_names::terrain::cloud3, asset_names::terrain::dirt_block, asset_names::terrain::grass,
             asset_names::terrain::grass_inner_corner, asset_names::terrain::grass_outer_corner,
             asset_names::terrain::platform, asset_names::terrain::spikes, asset_names::terrain::coin,
             asset_names::terrain::door, asset_names::terrain::gbush, asset_names::terrain::short_grass,
             asset_names::terrain::rock, asset_names::terrain::vexlet},
            checker);
  sheet.add("mode_game (x3)", load(terrain::folder / asset_names::terrain::mode_badge).enlarged(3), sky);

  sheet.heading("THE BLOB (X4)");
  add_cells(
      sheet, blob::folder,
      {asset_names::blob::base, asset_names::blob::idle1, asset_names::blob::idle2, asset_names::blob::right,
       asset_names::blob::left, asset_names::blob::jump, asset_names::blob::jump_right, asset_names::blob::jump_left,
       asset_names::blob::fall, asset_names::blob::fall_right, asset_names::blob::fall_left, asset_names::blob::land},
      sky);

  // The platform game scene on the sample level, the blob standing on the ground in it.
  GameScene game(load_game_assets(), first_level, window_width, window_height);
  lay_sample_level(*game.grid);
  game.player.x = 3 * block_size;
  game.player.y = 5 * block_size;
  game.player.on_ground = true;
  game.player.on_ground_counter = Player::on_ground_counter_cap;

  sheet.heading("A BAKED LEVEL (EVERY GROUND CASE)");
  Picture level = picture::blank(game.grid->width * block_size, game.grid->height * block_size);
  game.grid->draw(*level, 0);
  sheet.add("sample level, decorations boosted", shown(level), sky);

  sheet.heading("DEVELOPER BOARD (X4)");
  add_cells(
      sheet, code_blocks::folder,
      {asset_names::code_block::if_block, asset_names::code_block::not_block, asset_names::code_block::vel,
       asset_names::code_block::jump,     asset_names::code_block::x,         asset_names::code_block::y,
       asset_names::code_block::zero,     asset_names::code_block::one,       asset_names::code_block::two,
       asset_names::code_block::three,    asset_names::code_block::four,      asset_names::code_block::five,
       asset_names::code_block::six,      asset_names::code_block::seven,     asset_names::code_block::eight,
       asset_names::code_block::nine,     asset_names::code_block::plus,      asset_names::code_block::minus,
       asset_names::code_block::equal,    asset_names::code_block::coin,      asset_names::code_block::open,
       asset_names::code_block::close,    asset_names::code_block::death,     asset_names::code_block::spike,
       asset_names::code_block::air,      asset_names::code_block::rozi,      asset_names::code_block::grass,
       asset_names::code_block::honey,    asset_names::code_block::ice,       asset_names::code_block::key,
       asset_names::code_block::touch,    asset_names::code_block::empty,     asset_names::code_block::arrow_right,
       asset_names::code_block::locked,   asset_names::code_block::selected},
      board);
  sheet.add("mode_dev (x3)", load(code_blocks::folder / asset_names::code_block::mode_badge).enlarged(3), board);
  add_cells(sheet, avatar::folder,
            {asset_names::avatar::idle, asset_names::avatar::right, asset_names::avatar::left, asset_names::avatar::up,
             asset_names::avatar::down},
            board);

  sheet.heading("MENUS");
  const fs::path& misc = screens::misc_folder;
  for (std::string_view file : {asset_names::misc::start_button, asset_names::misc::help_button,
                                asset_names::misc::quit_button})
    sheet.add(fs::path(file).stem().string(), load_resized(misc / file, 320, 160), sky);
  const int close_edge = static_cast<int>(load(misc / asset_names::misc::close_button).width() * 2.5);
  sheet.add("X", load_resized(misc / asset_names::misc::close_button, close_edge, close_edge), board);
  sheet.add("studio_logo", load_resized(misc / asset_names::misc::studio_logo, 200, 200), checker);
  sheet.add("icon", load(misc / asset_names::misc::icon).enlarged(4), checker);

  sheet.heading("AS SEEN IN PLAY (HALF SIZE)");
  const main_menu::Menu menu(main_menu::load_pictures(), window_width, window_height);
  sheet.add("main menu", half(frame_of([&](SDL_Surface& window) { menu.draw(window); })), board);
  sheet.add("platform game: the blob, the badge, the status line and the TAB hint",
            half(frame_of([&](SDL_Surface& window) { game.draw(window); })), board);
  // The starting puzzle after D and the down arrow: the avatar holds the Jump below it.
  std::ostream no_report(nullptr);  // no key here evaluates the board
  dev_mode::DevMode dev(no_report, window_width, window_height);
  dev.update(SDLK_d, Input{});
  dev.update(SDLK_DOWN, Input{});
  sheet.add("developer mode: starting puzzle, holding a block",
            half(frame_of([&](SDL_Surface& window) { dev.draw_game(window); })), board);

  sheet.heading("FULL WINDOW (HALF SIZE)");
  std::vector<std::string_view> full_window = {asset_names::misc::main_screen};
  full_window.insert(full_window.end(), asset_names::misc::help_slides.begin(), asset_names::misc::help_slides.end());
  full_window.push_back(asset_names::misc::crash_screen);
  full_window.push_back(asset_names::misc::closing_screen);
  for (std::string_view file : full_window)
    sheet.add(fs::path(file).stem().string(), load_resized(misc / file, 800, 450), board);
  save_png(sheet.finish(palette["ink_soft"]), output);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <output.png> <tools/assets folder>\n", argv[0]);
    return 2;
  }
  // The scenes draw into pictures: no window opens and no sound plays.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  try {
    const MediaLibraries media;
    make_sheet(argv[1], argv[2]);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "hotfix-contact-sheet: %s\n", error.what());
    return 1;
  }
  return 0;
}
