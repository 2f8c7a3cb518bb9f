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

#include "base/display.hpp"
#include "base/location_helper.hpp"
#include "base/media.hpp"
#include "base/picture.hpp"
#include "avatar.hpp"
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
void add_cells(Sheet& sheet, const fs::path& folder, std::initializer_list<const char*> names, Rgba backdrop) {
  for (const char* name : names)
    sheet.add(name, load(folder / (std::string(name) + ".png")).enlarged(4), backdrop);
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
            {"air", "cloud1", "cloud2", "cloud3", "dirt_block", "grass", "grass_inner_corner", "grass_outer_corner",
             "platform", "spikes", "Coin", "door", "gbush", "short_grass", "rock", "vexlet"},
            checker);
  sheet.add("mode_game (x3)", load(terrain::folder / "mode_game.png").enlarged(3), sky);

  sheet.heading("THE BLOB (X4)");
  add_cells(sheet, blob::folder,
            {"Rozi", "rozi_idle1", "rozi_idle2", "rozi_right", "rozi_left", "rozi_long", "rozi_right_long",
             "rozi_left_long", "rozi_fall", "rozi_right_fall", "rozi_left_fall", "rozi_short"},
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
  add_cells(sheet, code_blocks::folder,
            {"if_block", "not_block", "speed_block", "jump_block", "x_block", "y_block", "zero_block", "one_block",
             "two_block", "three_block", "four_block", "five_block", "six_block", "seven_block", "eight_block",
             "nine_block", "plus_block", "minus_block", "equal_block", "coin_block", "open_block", "close_block",
             "death_block", "spike_block", "air_block", "rozi_block", "grass_block", "honey_block", "ice_block",
             "key_block", "touch_block", "dev_block", "arrow_right", "locked_overlay", "selected_overlay"},
            board);
  sheet.add("mode_dev (x3)", load(code_blocks::folder / "mode_dev.png").enlarged(3), board);
  add_cells(sheet, avatar::folder, {"nurd", "nurd_right", "nurd_left", "nurd_up", "nurd_down"}, board);

  sheet.heading("MENUS");
  const fs::path& misc = screens::misc_folder;
  for (const char* name : {"start_button", "help_button", "quit_button"})
    sheet.add(name, load_resized(misc / (std::string(name) + ".png"), 320, 160), sky);
  const int close_edge = static_cast<int>(load(misc / "X.png").width() * 2.5);
  sheet.add("X", load_resized(misc / "X.png", close_edge, close_edge), board);
  sheet.add("studio_logo", load_resized(misc / "studio_logo.png", 200, 200), checker);
  sheet.add("icon", load(misc / "icon.png").enlarged(4), checker);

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
  std::vector<std::string> full_window = {"main_screen.png"};
  full_window.insert(full_window.end(), std::begin(help_pages::slide_files), std::end(help_pages::slide_files));
  full_window.insert(full_window.end(), {"bluescreen_unknown.png", "the_end.png"});
  for (const std::string& file : full_window)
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
