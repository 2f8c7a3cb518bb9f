#include "help_pages.hpp"

#include <cmath>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "avatar.hpp"
#include "base/asset_names.hpp"
#include "blob.hpp"
#include "code_blocks.hpp"
#include "dev_mode/dev_scene.hpp"
#include "screens.hpp"
#include "terrain.hpp"

namespace help_pages {
namespace {

using screens::art_height;
using screens::art_scale;
using screens::art_width;
using screens::heading_family;
using screens::made;
using screens::text_family;
using screens::window_width;

constexpr int header_height = 24 * art_scale;

// A help page: a dark header band with the title and the hint, a panel, and lines of text at
// the left; the pictures are drawn by the page's maker.
class HelpPage {
 public:
  static constexpr int heading_size = 40, body_size = 30, caption_size = 26, hint_size = 24;
  // Clear of the game's page counter, which it draws at the band's top-left corner.
  static constexpr int hint_x = 150;
  // Clear of the game's X button at the band's top-right corner.
  static constexpr int legend_right = 120;

  HelpPage(const ArtSources& art, TtfText& text, const HelpText& help, const HelpPageText& words)
      : art_(art), text_(text) {
    const Palette& p = art.palette;
    Canvas backdrop(art_width, art_height);
    gradient(backdrop, 0, 0, art_width, art_height, p["board_tile"], p["board"], 5);
    backdrop.fill_rect(0, 0, art_width, 24, p["ink"]);
    backdrop.fill_rect(0, 24, art_width, 1, p["gold_dark"]);
    for (int x = 0; x < art_width; x += 8) backdrop.set(x + (x / 8 % 2) * 4, 200 + (x / 8 % 3), p["board_tile_lit"]);
    canvas_ = backdrop.enlarged(art_scale);
    const Canvas heading = text_.render(heading_family, 56, words.title, p["gold_light"]);
    canvas_.draw(heading, (window_width - heading.width()) / 2, (header_height - heading.height()) / 2);
    title_right_ = (window_width + heading.width()) / 2;
    if (!help.hint.empty()) {
      const Canvas hint = text_.render(text_family, hint_size, help.hint, p["grey_light"]);
      if (hint_x + hint.width() > (window_width - heading.width()) / 2 - 20)
        throw std::runtime_error(help.file + ": the hint \"" + help.hint + "\" runs into the title \"" + words.title +
                                 "\"");
      canvas_.draw(hint, hint_x, (header_height - hint.height()) / 2);
    }
  }

  // Lines from the top of the text column down; a heading line is gold and larger. A tab
  // splits a line into a key and what it does, the second part starting at `key_column`.
  void lines(int x, int y, const std::vector<HelpLine>& lines, int width_limit = 820, int key_column = 300) {
    const Palette& p = art_.palette;
    for (const HelpLine& line : lines) {
      if (line.text.empty()) {
        y += 20;
        continue;
      }
      const auto tab = line.text.find('\t');
      const std::string key = line.text.substr(0, tab);
      const Rgba colour = line.heading ? p["gold"] : tab == std::string::npos ? p["paper"] : p["gold_light"];
      // A line may start with the tab: a continuation of the description above it.
      const Canvas rendered = text_.render(line.heading ? heading_family : text_family,
                                           line.heading ? heading_size : body_size, key.empty() ? " " : key, colour);
      int right = x + rendered.width();
      canvas_.draw(rendered, x, y);
      if (tab != std::string::npos) {
        const Canvas rest = text_.render(text_family, body_size, line.text.substr(tab + 1), p["paper"]);
        canvas_.draw(rest, x + key_column, y);
        right = x + key_column + rest.width();
      }
      fits(right - x, width_limit, line.where, line.text);
      y += rendered.height() + (line.heading ? 6 : 4);
      fits_below(y, line.where);
    }
  }

  // A picture enlarged by `scale`, with its top-left corner at window pixel (x, y).
  void picture(const Canvas& source, int x, int y, int scale = art_scale) { canvas_.draw(source.enlarged(scale), x, y); }

  void caption(int centre_x, int y, std::string_view words) {
    const Canvas rendered = text_.render(text_family, caption_size, words, art_.palette["grey_light"]);
    canvas_.draw(rendered, centre_x - rendered.width() / 2, y);
  }

  // Words at the right of the header band, clear of the title and of the game's X button.
  void legend(std::string_view words, const std::string& where) {
    const Canvas rendered = text_.render(text_family, hint_size, words, art_.palette["grey_light"]);
    const int x = window_width - legend_right - rendered.width();
    if (x < title_right_ + 20) throw std::runtime_error(where + ": \"" + std::string(words) + "\" runs into the title");
    canvas_.draw(rendered, x, (header_height - rendered.height()) / 2);
  }

  // Text at (x, y), `width_limit` wide at most; returns its height.
  int words(int x, int y, std::string_view family, int size, std::string_view words, Rgba colour, int width_limit,
            const std::string& where) {
    const Canvas rendered = text_.render(family, size, words, colour);
    fits(rendered.width(), width_limit, where, words);
    canvas_.draw(rendered, x, y);
    fits_below(y + rendered.height(), where);
    return rendered.height();
  }

  Canvas& canvas() { return canvas_; }
  TtfText& text() { return text_; }

 private:
  static void fits(int width, int width_limit, const std::string& where, std::string_view words) {
    if (width > width_limit)
      throw std::runtime_error(where + ": \"" + std::string(words) + "\" is too wide for its place on the page (" +
                               std::to_string(width) + " of " + std::to_string(width_limit) + " pixels)");
  }
  void fits_below(int bottom, const std::string& where) const {
    if (bottom > canvas_.height()) throw std::runtime_error(where + ": the page runs off the bottom of the picture");
  }

  const ArtSources& art_;
  TtfText& text_;
  Canvas canvas_;
  int title_right_ = 0;
};

// A little stretch of level made from the game's own tiles: rows of "A G S C D P" letters, "d"
// for ground without grass (a ceiling), "c" for a cloud.
Canvas level_strip(const PictureList& out, const std::vector<std::string>& rows) {
  Canvas strip(static_cast<int>(rows.front().size()) * 32, static_cast<int>(rows.size()) * 32);
  const auto tile = [&](std::string_view name) -> const Canvas& { return made(out, terrain::folder / name); };
  for (std::size_t y = 0; y < rows.size(); ++y) {
    for (std::size_t x = 0; x < rows[y].size(); ++x) {
      const int px = static_cast<int>(x) * 32, py = static_cast<int>(y) * 32;
      strip.draw(tile(asset_names::terrain::air), px, py);
      const char kind = rows[y][x];
      const bool ground_below = y + 1 < rows.size() && rows[y + 1][x] == 'G';
      switch (kind) {
        case 'G':
          strip.draw(tile(asset_names::terrain::dirt_block), px, py);
          if (y == 0 || rows[y - 1][x] != 'G') strip.draw(tile(asset_names::terrain::grass), px, py);
          break;
        case 'd': strip.draw(tile(asset_names::terrain::dirt_block), px, py); break;
        case 'S': strip.draw(tile(asset_names::terrain::spikes), px, py); break;
        case 'C': strip.draw(tile(asset_names::terrain::coin), px, py); break;
        case 'D': strip.draw(tile(asset_names::terrain::door), px, py); break;
        case 'P': strip.draw(tile(asset_names::terrain::platform), px, py); break;
        case 'c': strip.draw(tile(asset_names::terrain::cloud1), px, py); break;
        default: break;
      }
      if (kind != 'G' && kind != 'S' && kind != 'D' && ground_below)
        strip.draw(tile(asset_names::terrain::short_grass), px, py);
    }
  }
  return strip;
}

// Rows of code blocks by file stem ("if", "one", "-" for floor, ">" for the arrow); a name
// ending in "!" is locked, as the board's two = are.
Canvas block_rows(const PictureList& out, const std::vector<std::vector<std::string>>& rows) {
  Canvas board(static_cast<int>(rows.front().size()) * 32, static_cast<int>(rows.size()) * 32);
  for (std::size_t y = 0; y < rows.size(); ++y) {
    for (std::size_t x = 0; x < rows[y].size(); ++x) {
      std::string name = rows[y][x];
      const bool locked = name.ends_with('!');
      if (locked) name.pop_back();
      // The help text names blocks as their files do, without "_block.png".
      const std::string file = name == "-"   ? std::string(asset_names::code_block::empty)
                               : name == ">" ? std::string(asset_names::code_block::arrow_right)
                                             : name + "_block.png";
      const int px = static_cast<int>(x) * 32, py = static_cast<int>(y) * 32;
      board.draw(made(out, code_blocks::folder / file), px, py);
      if (locked) board.draw(made(out, code_blocks::folder / asset_names::code_block::locked), px, py);
    }
  }
  return board;
}

// The blocks of a rule written as the help text writes it: "JUMP = - 1".
std::vector<std::string> rule_blocks(const HelpExample& example) {
  static const std::map<std::string, std::string, std::less<>> block_of = {
      {"JUMP", "jump"}, {"VEL", "speed"}, {"=", "equal!"}, {"-", "minus"}, {"+", "plus"}, {"0", "zero"},
      {"1", "one"},     {"2", "two"},     {"3", "three"},  {"4", "four"},  {"5", "five"}, {"6", "six"},
      {"7", "seven"},   {"8", "eight"},   {"9", "nine"}};
  std::vector<std::string> blocks;
  std::string_view rest = example.statement;
  while (!rest.empty()) {
    const auto end = rest.find(' ');
    const std::string_view word = rest.substr(0, end);
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    if (word.empty()) continue;
    const auto found = block_of.find(word);
    if (found == block_of.end())
      throw std::runtime_error(example.where + ": no block for \"" + std::string(word) + "\" in \"" +
                               example.statement + "\"");
    blocks.push_back(found->second);
  }
  return blocks;
}

// --- what a rule does to the blob, drawn over a stretch of level --------------------------

constexpr int scene_scale = 2;
constexpr int scene_cell = 32 * scene_scale;

struct Point {
  double x, y;  // in cells: the middle of the blob's body
};

struct Path {
  std::vector<Point> points;
  bool with_the_rule = true;  // the gold path; the grey one is the blob under the usual rules
};

struct KeyCap {
  Point at;
  std::string_view label;
  bool crossed = false;  // the key does nothing
};

struct RuleScene {
  std::vector<std::string> rows;
  Point blob;
  std::string_view pose;
  std::vector<Path> paths;
  std::optional<Point> ghost = {};  // where the gold path takes the blob
  std::string_view ghost_pose = asset_names::blob::fall;
  std::vector<KeyCap> keys = {};
};

// `steps` + 1 points along a curve, `at` giving the point at each fraction t from 0 to 1.
template <typename At>
std::vector<Point> sampled(int steps, At at) {
  std::vector<Point> points;
  for (int step = 0; step <= steps; ++step) points.push_back(at(step / double(steps)));
  return points;
}

// A jump's arc from `from` to `to`, rising `height` cells above the straight line between them.
std::vector<Point> arc(Point from, Point to, double height) {
  return sampled(40, [&](double t) {
    return Point{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t - 4 * height * t * (1 - t)};
  });
}

// A fall from `from` that gathers speed on the way to `to`.
std::vector<Point> fall(Point from, Point to) {
  return sampled(20, [&](double t) { return Point{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t * t}; });
}

std::vector<Point> joined(std::vector<Point> first, const std::vector<Point>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// What each rule the help can show does, by its statement; the gold path is the rule's, the
// grey one the usual rules' on the same ground.
const std::map<std::string, RuleScene, std::less<>>& rule_scenes() {
  static const std::map<std::string, RuleScene, std::less<>> scenes = {
      {"JUMP = 2",
       {.rows = {"AcAAAAA", "AAAAGAA", "AAAAGAA", "GGGGGGG"},
        .blob = {1.5, 2.6},
        .pose = asset_names::blob::base,
        .paths = {{arc({1.5, 2.6}, {3.5, 2.6}, 1.0), false}, {arc({1.5, 2.6}, {5.7, 2.6}, 2.4)}},
        .ghost = Point{5.7, 2.6}}},
      {"JUMP = 0",
       {.rows = {"AcAAAAA", "AAAAAAA", "GGAAAGG", "GGAAAGG"},
        .blob = {0.9, 1.6},
        .pose = asset_names::blob::right,
        .paths = {{joined({{0.9, 1.6}, {2.2, 1.6}}, fall({2.2, 1.6}, {3.0, 3.9})), false}, {{{0.9, 1.6}, {5.8, 1.6}}}},
        .ghost = Point{5.8, 1.6},
        .ghost_pose = asset_names::blob::right}},
      {"JUMP = - 1",
       {.rows = {"ddddddd", "AAAAAAA", "AAAAAAA", "GSSSSSG"},
        .blob = {0.5, 2.6},
        .pose = asset_names::blob::base,
        .paths = {{arc({0.5, 2.6}, {2.6, 3.1}, 1.0), false}, {{{0.5, 2.6}, {0.8, 1.4}, {5.9, 1.4}}}},
        .ghost = Point{5.9, 1.4},
        .ghost_pose = asset_names::blob::right}},
      {"VEL = 2",
       {.rows = {"AAAAcAA", "AAAAAAA", "GGAAAAG", "GGAAAAG"},
        .blob = {0.8, 1.6},
        .pose = asset_names::blob::right,
        .paths = {{joined(arc({0.8, 1.6}, {3.0, 1.6}, 1.0), fall({3.0, 1.6}, {3.6, 3.9})), false},
                  {arc({0.8, 1.6}, {6.4, 1.6}, 1.0)}},
        .ghost = Point{6.4, 1.6},
        .ghost_pose = asset_names::blob::fall_right}},
      {"VEL = 0",
       {.rows = {"AAAAAcA", "AAAAAAA", "AAAAAAA", "GGGGGGG"},
        .blob = {3.5, 2.6},
        .pose = asset_names::blob::base,
        .paths = {{{{3.5, 2.2}, {3.5, 0.5}}}},
        .keys = {{{1.7, 2.4}, "\u2190", true}, {{5.3, 2.4}, "\u2192", true}}}},
      {"VEL = - 1",
       {.rows = {"AcAAAAA", "AAAAAAA", "AAAAAAA", "GGGGGGG"},
        .blob = {5.0, 2.6},
        .pose = asset_names::blob::left,
        .paths = {{{{5.0, 2.6}, {1.4, 2.6}}}},
        .ghost = Point{1.4, 2.6},
        .ghost_pose = asset_names::blob::left,
        .keys = {{{5.0, 1.2}, "\u2192"}}}},
  };
  return scenes;
}

std::string known_rules() {
  std::string names;
  for (const auto& [statement, scene] : rule_scenes()) names += (names.empty() ? "\"" : ", \"") + statement + "\"";
  return names;
}

// Dots every few pixels along the path: gold for the rule's, grey for the usual rules'.
void draw_path(Canvas& canvas, const Path& path, const Palette& p) {
  const Rgba face = path.with_the_rule ? p["gold_light"] : p["grey_light"];
  const double radius = path.with_the_rule ? 5 : 4, spacing = 20;
  double since_dot = spacing;
  for (std::size_t i = 1; i < path.points.size(); ++i) {
    const Point a{path.points[i - 1].x * scene_cell, path.points[i - 1].y * scene_cell};
    const Point b{path.points[i].x * scene_cell, path.points[i].y * scene_cell};
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    for (double along = 0; along < length; along += 1) {
      if (since_dot >= spacing) {
        const double t = along / length;
        const double x = a.x + (b.x - a.x) * t, y = a.y + (b.y - a.y) * t;
        canvas.fill_ellipse(x, y, radius + 2, radius + 2, p["ink"]);
        canvas.fill_ellipse(x, y, radius, radius, face);
        since_dot = 0;
      }
      since_dot += 1;
    }
  }
}

void draw_key(Canvas& canvas, TtfText& text, const KeyCap& key, const Palette& p) {
  constexpr int size = 52;
  const int left = static_cast<int>(key.at.x * scene_cell) - size / 2;
  const int top = static_cast<int>(key.at.y * scene_cell) - size / 2;
  canvas.fill_rect(left - 2, top - 2, size + 4, size + 4, p["ink"]);
  canvas.fill_rect(left, top, size, size, p["grey_dark"]);
  canvas.fill_rect(left, top, size, size - 6, p["grey_light"]);
  const Canvas label = text.render(screens::text_family, 34, key.label, p["ink"]);
  canvas.draw(label, left + (size - label.width()) / 2, top + (size - 6 - label.height()) / 2);
  if (!key.crossed) return;
  for (int thick = -3; thick <= 3; ++thick) {
    canvas.line(left - 6 + thick, top - 6, left + size + 6 + thick, top + size + 6, p["danger"]);
    canvas.line(left + size + 6 + thick, top - 6, left - 6 + thick, top + size + 6, p["danger"]);
  }
}

// The blob's picture with its middle at `at`, faded to `alpha` of 255.
void draw_blob(Canvas& canvas, const PictureList& out, std::string_view pose, Point at, int alpha = 255) {
  Canvas picture = made(out, blob::folder / pose).enlarged(scene_scale);
  if (alpha < 255)
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x)
        picture.set(x, y, with_alpha(picture.at(x, y), picture.at(x, y).a * alpha / 255));
  // The body fills the picture's lower part: its middle lies below the picture's.
  const double body_middle = (blob::body_top + blob::body_bottom + 1) / 2.0 * scene_scale;
  canvas.draw(picture, static_cast<int>(at.x * scene_cell - picture.width() / 2.0),
              static_cast<int>(at.y * scene_cell - body_middle));
}

Canvas rule_picture(const RuleScene& scene, const PictureList& out, TtfText& text, const Palette& p) {
  Canvas canvas = level_strip(out, scene.rows).enlarged(scene_scale);
  for (const Path& path : scene.paths)
    if (!path.with_the_rule) draw_path(canvas, path, p);
  for (const Path& path : scene.paths)
    if (path.with_the_rule) draw_path(canvas, path, p);
  if (scene.ghost) draw_blob(canvas, out, scene.ghost_pose, *scene.ghost, 120);
  draw_blob(canvas, out, scene.pose, scene.blob);
  for (const KeyCap& key : scene.keys) draw_key(canvas, text, key, p);
  return canvas;
}

// --- the pages ------------------------------------------------------------------------------

// What a page's maker draws from; it checks that the words fit the pictures it has.
struct PageWords {
  const HelpText& help;
  const HelpPageText& page;

  // The page's captions, when it has the `count` its pictures take.
  const std::vector<std::string>& captions(std::size_t count) const {
    if (page.captions.size() != count)
      throw std::runtime_error(page.where + ": the page \"" + page.title + "\" has " +
                               std::to_string(page.captions.size()) + " captions; its pictures take " +
                               std::to_string(count));
    return page.captions;
  }
  void no_examples() const {
    if (!page.examples.empty())
      throw std::runtime_error(page.examples.front().where + ": the page \"" + page.title + "\" has no room for examples");
  }
};

Canvas help_goal(const ArtSources& art, TtfText& text, const PictureList& out, const PageWords& words) {
  words.no_examples();
  HelpPage page(art, text, words.help, words.page);
  page.lines(70, 130, words.page.lines);
  const Canvas strip = level_strip(out, {"AcAAAA", "AAACAA", "AAAPPD", "GGSGGG"});
  page.picture(strip, 880, 190, 3);
  page.picture(made(out, blob::folder / asset_names::blob::right), 880 + 96, 190 + 2 * 96, 3);
  page.caption(880 + strip.width() * 3 / 2, 190 + strip.height() * 3 + 16, words.captions(1)[0]);
  return page.canvas();
}

Canvas help_developer(const ArtSources& art, TtfText& text, const PictureList& out, const PageWords& words) {
  words.no_examples();
  HelpPage page(art, text, words.help, words.page);
  page.lines(70, 124, words.page.lines, 890, 280);
  Canvas scene = block_rows(out, {{"-", "-", "-", "-"}, {"-", "-", "jump", "-"}, {"-", "-", "-", "equal!"}});
  scene.draw(made(out, avatar::folder / asset_names::avatar::right), 32, 32);
  scene.draw(made(out, code_blocks::folder / asset_names::code_block::selected), 64, 32);
  page.picture(scene, 970, 200, 4);
  page.caption(970 + 256, 200 + 384 + 16, words.captions(1)[0]);
  return page.canvas();
}

// The developer scene laid with the pictures just made, each enlarged to the game's cell.
dev_mode::DevScene board_of(const PictureList& out) {
  dev_mode::Image_storage blocks;
  for (const auto& [type, file] : dev_mode::block_picture_files())
    blocks.block_images[type] = surface_from_canvas(made(out, code_blocks::folder / file).enlarged(dev_mode::scale));
  dev_mode::AvatarImages avatar;
  for (const auto& [facing, file] : dev_mode::avatar_picture_files())
    avatar[facing] = surface_from_canvas(made(out, avatar::folder / file).enlarged(dev_mode::scale));
  return dev_mode::DevScene(std::move(blocks), std::move(avatar));
}

// The board as the game draws it, brought back to the pictures' own size: 32 pixels a cell.
Canvas drawn_board(const dev_mode::DevScene& scene) {
  const Picture frame = picture::blank(scene.grid.width * dev_mode::block_size, scene.grid.height * dev_mode::block_size);
  scene.grid.draw(*frame);
  const Canvas drawn = canvas_from_surface(*frame);
  return drawn.resized(drawn.width() / dev_mode::scale, drawn.height() / dev_mode::scale);
}

// The starting puzzle becoming a rule: the board after so many presses of the committed key
// sequence, four or five times in a row, each with its caption, then the page's lines.
Canvas help_first_rule(const ArtSources& art, TtfText& text, const PictureList& out, const PageWords& words) {
  words.no_examples();
  words.captions(0);
  const HelpPageText& page_text = words.page;
  if (!page_text.presses) throw std::runtime_error(page_text.where + ": the page \"" + page_text.title + "\" needs its \"presses\"");
  const HelpPresses& presses = *page_text.presses;
  const std::vector<HelpBoard>& boards = page_text.boards;
  if (boards.size() < 4 || boards.size() > 5)
    throw std::runtime_error(page_text.where + ": the page \"" + page_text.title + "\" shows 4 or 5 boards, not " +
                             std::to_string(boards.size()));
  if (boards.back().presses != presses.keys.size())
    throw std::runtime_error(boards.back().where + ": the last board shows the board after all " +
                             std::to_string(presses.keys.size()) + " presses");
  constexpr int board_width = 9 * 32, board_top = header_height + 36, caption_size = 24, gap_below = 12;
  const int count = static_cast<int>(boards.size());
  const int spacing = (window_width - count * board_width) / (count + 1);
  HelpPage page(art, text, words.help, page_text);
  const Palette& p = art.palette;
  dev_mode::DevScene scene = board_of(out);
  std::ostream silent(nullptr);
  std::size_t pressed = 0;
  int captions_bottom = 0;
  for (int index = 0; index < count; ++index) {
    const HelpBoard& board = boards[static_cast<std::size_t>(index)];
    if (board.presses < pressed) throw std::runtime_error(board.where + ": the boards come in the order of the presses");
    for (; pressed < board.presses; ++pressed) scene.update(presses.keys[pressed], silent);
    const Canvas drawn = drawn_board(scene);
    const int left = spacing + index * (board_width + spacing);
    page.canvas().fill_rect(left - 2, board_top - 2, drawn.width() + 4, drawn.height() + 4, p["gold_dark"]);
    page.canvas().fill_rect(left, board_top, drawn.width(), drawn.height(), p["board"]);
    page.canvas().draw(drawn, left, board_top);
    int y = board_top + drawn.height() + gap_below;
    for (std::size_t line = 0; line < board.caption.size(); ++line) {
      const Rgba colour = line == 0 ? p["gold_light"] : p["paper"];
      const int line_width = text.render(text_family, caption_size, board.caption[line], colour).width();
      y += page.words(left + (board_width - line_width) / 2, y, text_family, caption_size, board.caption[line], colour,
                      board_width + spacing - 8, board.where);
    }
    captions_bottom = std::max(captions_bottom, y);
  }
  if (presses.makes) {
    const ParamMap made_map = scene.processor.read_board().result;
    if (!(made_map == *presses.makes))
      throw std::runtime_error(presses.makes_where + ": the presses make " + to_text(made_map) + ", not " +
                               to_text(*presses.makes));
  }
  page.lines(70, captions_bottom + 30, page_text.lines, window_width - 140);
  return page.canvas();
}

// Up to six rules in two rows of three panels: the rule's blocks and name, its picture and
// the lines that explain it.
Canvas help_rules(const ArtSources& art, TtfText& text, const PictureList& out, const PageWords& words) {
  constexpr int columns = 3, panel_width = 512, panel_height = 388, left = 32, top = header_height + 14;
  constexpr int picture_left = (panel_width - 7 * scene_cell) / 2, picture_top = 2 * 32 + 6;
  constexpr int line_limit = panel_width - 24, most_lines = 2, name_size = 30;
  const std::vector<HelpExample>& examples = words.page.examples;
  if (examples.empty() || examples.size() > 2 * columns)
    throw std::runtime_error(words.page.where + ": the page \"" + words.page.title + "\" shows 1 to " +
                             std::to_string(2 * columns) + " examples, not " + std::to_string(examples.size()));
  if (!words.page.lines.empty())
    throw std::runtime_error(words.page.lines.front().where + ": the examples page has no room for lines of text");
  const std::string& legend = words.captions(1)[0];
  HelpPage page(art, text, words.help, words.page);
  const Palette& p = art.palette;
  page.legend(legend, words.page.where);
  for (std::size_t index = 0; index < examples.size(); ++index) {
    const HelpExample& example = examples[index];
    const auto scene = rule_scenes().find(example.statement);
    if (scene == rule_scenes().end())
      throw std::runtime_error(example.where + ": no picture for \"" + example.statement + "\"; there are pictures for " +
                               known_rules());
    if (example.lines.size() > most_lines)
      throw std::runtime_error(example.where + ": an example has room for " + std::to_string(most_lines) + " lines");
    const int x = left + static_cast<int>(index % columns) * panel_width;
    const int y = top + static_cast<int>(index / columns) * panel_height;
    const Canvas blocks = block_rows(out, {rule_blocks(example)});
    page.picture(blocks, x + 12, y, scene_scale);
    const Canvas name = text.render(heading_family, name_size, example.name, p["gold"]);
    const int name_x = x + 12 + blocks.width() * scene_scale + 16;
    page.words(name_x, y + (32 * scene_scale - name.height()) / 2, heading_family, name_size, example.name, p["gold"],
               x + panel_width - name_x, example.where);
    page.canvas().draw(rule_picture(scene->second, out, page.text(), p), x + picture_left, y + picture_top);
    int line_y = y + picture_top + 4 * scene_cell + 6;
    for (const std::string& line : example.lines)
      line_y += page.words(x + 12, line_y, text_family, 24, line, p["paper"], line_limit, example.where) - 2;
  }
  return page.canvas();
}

using PageMaker = Canvas (*)(const ArtSources&, TtfText&, const PictureList&, const PageWords&);
// Each slide's maker, in the order the game shows the slides.
constexpr PageMaker page_makers[] = {help_goal, help_developer, help_first_rule, help_rules};
static_assert(std::size(page_makers) == asset_names::misc::help_slides.size());

}  // namespace

void make(const ArtSources& art, TtfText& text, const HelpText& help, PictureList& out) {
  const std::size_t slides = asset_names::misc::help_slides.size();
  if (help.pages.size() != slides)
    throw std::runtime_error(help.pages.back().where + ": the help text has " + std::to_string(help.pages.size()) +
                             " pages; the game shows " + std::to_string(slides));
  for (std::size_t index = 0; index < slides; ++index)
    out.push_back({screens::misc_folder / asset_names::misc::help_slides[index],
                   page_makers[index](art, text, out, {help, help.pages[index]})});
}

}  // namespace help_pages
