#include "code_blocks.hpp"

#include <string>

#include "plates.hpp"

namespace code_blocks {
namespace {


// Blocks are coloured by what they mean in a statement, so a row reads at a glance.
enum class Family { Keyword, Variable, Number, Operator, Flag, Danger, Thing };

struct Colours {
  Rgba face, dark, light, label;
};

Colours colours_of(const Palette& p, Family family) {
  switch (family) {
    case Family::Keyword: return {p["keyword"], p["keyword_dark"], p["keyword_light"], p["white"]};
    case Family::Variable: return {p["variable"], p["variable_dark"], p["variable_light"], p["white"]};
    case Family::Number: return {p["number"], p["number_dark"], p["number_light"], p["white"]};
    case Family::Operator: return {p["operator"], p["operator_dark"], p["operator_light"], p["ink"]};
    case Family::Flag: return {p["flag"], p["flag_dark"], p["flag_light"], p["white"]};
    case Family::Danger: return {p["danger"], p["danger_dark"], p["danger_light"], p["white"]};
    case Family::Thing: return {p["thing"], p["thing_dark"], p["thing_light"], p["white"]};
  }
  return {};
}

// What is written on a block: a big glyph (digits, signs, short words), or an icon over a word.
struct Label {
  std::string big;          // drawn with the pixel font at triple or double size
  std::string icon;         // name of a pixel grid in block_icons.txt
  std::string word;         // drawn at single size under the icon
  std::string icon_colour;  // a palette name for the icon's ink; the label's colour when empty
};

struct BlockArt {
  std::string_view file;
  Family family;
  Label label;
};

const BlockArt blocks[] = {
    {asset_names::code_block::air, Family::Thing, {"", "icon_air", "AIR", "cloud_shade"}},
    {asset_names::code_block::coin, Family::Flag, {"", "icon_coin", "COIN", "gold"}},
    {asset_names::code_block::close, Family::Flag, {"", "icon_close", "CLOSE", ""}},
    {asset_names::code_block::death, Family::Danger, {"", "icon_death", "DEATH", ""}},
    {asset_names::code_block::equal, Family::Operator, {"=", "", "", ""}},
    {asset_names::code_block::rozi, Family::Thing, {"", "icon_rozi", "ROZI", "blob_light"}},
    {asset_names::code_block::grass, Family::Thing, {"", "icon_grass", "GRASS", "grass_light"}},
    {asset_names::code_block::honey, Family::Thing, {"", "icon_honey", "HONEY", "honey"}},
    {asset_names::code_block::ice, Family::Thing, {"", "icon_ice", "ICE", "ice"}},
    {asset_names::code_block::if_block, Family::Keyword, {"IF", "", "", ""}},
    {asset_names::code_block::jump, Family::Variable, {"", "icon_jump", "JUMP", ""}},
    {asset_names::code_block::key, Family::Thing, {"", "icon_key", "KEY", "gold"}},
    {asset_names::code_block::minus, Family::Operator, {"-", "", "", ""}},
    {asset_names::code_block::not_block, Family::Keyword, {"", "icon_not", "NOT", ""}},
    {asset_names::code_block::zero, Family::Number, {"0", "", "", ""}},
    {asset_names::code_block::one, Family::Number, {"1", "", "", ""}},
    {asset_names::code_block::two, Family::Number, {"2", "", "", ""}},
    {asset_names::code_block::three, Family::Number, {"3", "", "", ""}},
    {asset_names::code_block::four, Family::Number, {"4", "", "", ""}},
    {asset_names::code_block::five, Family::Number, {"5", "", "", ""}},
    {asset_names::code_block::six, Family::Number, {"6", "", "", ""}},
    {asset_names::code_block::seven, Family::Number, {"7", "", "", ""}},
    {asset_names::code_block::eight, Family::Number, {"8", "", "", ""}},
    {asset_names::code_block::nine, Family::Number, {"9", "", "", ""}},
    {asset_names::code_block::plus, Family::Operator, {"+", "", "", ""}},
    {asset_names::code_block::spike, Family::Danger, {"", "icon_spike", "SPIKE", "stone_light"}},
    {asset_names::code_block::vel, Family::Variable, {"", "icon_vel", "VEL", ""}},
    {asset_names::code_block::touch, Family::Thing, {"", "icon_touch", "TOUCH", "skin"}},
    {asset_names::code_block::open, Family::Flag, {"", "icon_open", "OPEN", ""}},
    {asset_names::code_block::x, Family::Variable, {"X", "", "", ""}},
    {asset_names::code_block::y, Family::Variable, {"Y", "", "", ""}},
};

// The empty floor of the board: a dark tile with a recessed seam on its right and bottom.
Canvas floor_tile(const Palette& p) {
  Canvas tile(tile_size, tile_size, p["board_tile"]);
  tile.fill_rect(0, 0, tile_size, 1, p["board_tile_lit"]);
  tile.fill_rect(0, 0, 1, tile_size, p["board_tile_lit"]);
  tile.fill_rect(tile_size - 1, 0, 1, tile_size, p["board_line"]);
  tile.fill_rect(0, tile_size - 1, tile_size, 1, p["board_line"]);
  for (auto [x, y] : {std::pair{4, 4}, {27, 4}, {4, 27}, {27, 27}}) tile.set(x, y, p["board_line"]);
  return tile;
}

// A raised block standing on the floor: lit top face, darker front face, ink rim, shadow.
Canvas block_body(const Palette& p, const Colours& c) {
  Canvas tile = floor_tile(p);
  constexpr int left = 1, top = 1, right = 30, bottom = 30, front = 25;
  tile.fill_rect(left + 1, bottom, right - left, 1, p["board_line"]);  // shadow
  tile.fill_rect(left, top, right - left + 1, bottom - top + 1, p["ink"]);
  tile.fill_rect(left + 1, top + 1, right - left - 1, front - top - 1, c.face);
  tile.fill_rect(left + 1, front, right - left - 1, bottom - front, c.dark);
  tile.fill_rect(left + 1, top + 1, right - left - 1, 1, c.light);
  tile.fill_rect(left + 1, top + 1, 1, front - top - 1, c.light);
  tile.fill_rect(left + 2, front, right - left - 3, 1, with_alpha(c.face, 120));
  // Round the rim's corners back to the floor.
  for (auto [x, y] : {std::pair{left, top}, {right, top}, {left, bottom}, {right, bottom}})
    tile.set(x, y, tile.at(x == left ? 0 : tile_size - 1, y == top ? 1 : tile_size - 2));
  return tile;
}

void draw_centered(Canvas& tile, const Canvas& picture, int centre_y) {
  tile.draw(picture, (tile_size - picture.width()) / 2, centre_y - picture.height() / 2);
}

// "+", "-" and "=" as thick bars: bolder than any font glyph.
Canvas operator_sign(char sign, Rgba colour, Rgba rim) {
  Canvas sign_canvas(18, 18);
  constexpr int length = 16, thickness = 4;
  const int middle = 9 - thickness / 2;
  if (sign == '+' || sign == '-') sign_canvas.fill_rect(1, middle, length, thickness, colour);
  if (sign == '+') sign_canvas.fill_rect(middle, 1, thickness, length, colour);
  if (sign == '=') {
    sign_canvas.fill_rect(1, 3, length, thickness, colour);
    sign_canvas.fill_rect(1, 11, length, thickness, colour);
  }
  sign_canvas.outline(rim);
  return sign_canvas;
}

// Big glyphs at triple size (double when too wide), ringed by a one-pixel rim.
Canvas big_label(const PixelFont& font, const std::string& text, Rgba colour, Rgba rim) {
  const int scale = font.text_width(text, 3) <= 24 ? 3 : 2;
  return font.picture(text, colour, scale).rimmed(rim);
}

Canvas block(const ArtSources& art, const BlockArt& block_art) {
  const Colours c = colours_of(art.palette, block_art.family);
  Canvas tile = block_body(art.palette, c);
  constexpr int face_middle = 13;
  const Label& label = block_art.label;
  if (label.big == "+" || label.big == "-" || label.big == "=") {
    draw_centered(tile, operator_sign(label.big[0], c.label, c.light), face_middle);
  } else if (!label.big.empty()) {
    draw_centered(tile, big_label(art.font, label.big, c.label, c.dark), face_middle);
  } else {
    Canvas icon = grid_named(art.grids, label.icon);
    const Rgba ink = label.icon_colour.empty() ? c.label : art.palette[label.icon_colour];
    if (ink != art.palette["white"]) icon.replace(art.palette["white"], ink);
    draw_centered(tile, icon.rimmed(c.dark), 9);
    draw_centered(tile, art.font.outlined(label.word, c.label, c.dark), 20);
  }
  return tile;
}

// Shown in the empty cell under an If: the floor with an arrow along the action row.
Canvas arrow(const Palette& p) {
  Canvas tile = floor_tile(p);
  const Rgba glow = p["keyword_light"], rim = p["keyword_dark"];
  for (int pass = 0; pass < 2; ++pass) {
    const Rgba colour = pass == 0 ? rim : glow;
    const int grow = pass == 0 ? 1 : 0;
    tile.fill_rect(6 - grow, 14 - grow, 12 + 2 * grow, 4 + 2 * grow, colour);
    for (int i = 0; i <= 8; ++i) tile.fill_rect(17 + i - grow, 8 + i - grow, 1 + 2 * grow, 16 - 2 * i + 2 * grow, colour);
  }
  return tile;
}

// Over a locked block: a padlock in the corner and bolts, the block still readable.
Canvas locked_overlay(const Palette& p) {
  Canvas tile(tile_size, tile_size);
  for (int i = 0; i < tile_size; ++i) {
    if (i % 4 < 2) {
      tile.set(i, 0, p["gold_deep"]);
      tile.set(0, i, p["gold_deep"]);
      tile.set(i, tile_size - 1, p["gold_deep"]);
      tile.set(tile_size - 1, i, p["gold_deep"]);
    }
  }
  // The padlock, bottom right.
  tile.fill_rect(21, 18, 8, 8, p["ink"]);
  tile.fill_rect(22, 14, 6, 5, p["ink"]);
  tile.set(23, 15, p["grey"]);
  tile.set(26, 15, p["grey"]);
  tile.fill_rect(23, 16, 1, 3, p["grey_light"]);
  tile.fill_rect(26, 16, 1, 3, p["grey"]);
  tile.fill_rect(22, 19, 6, 6, p["gold"]);
  tile.fill_rect(22, 19, 6, 1, p["gold_light"]);
  tile.fill_rect(22, 24, 6, 1, p["gold_dark"]);
  tile.fill_rect(24, 21, 2, 2, p["ink"]);
  return tile;
}

// Over the block the avatar holds: bright corner brackets.
Canvas selected_overlay(const Palette& p) {
  Canvas tile(tile_size, tile_size);
  const Rgba bright = p["gold_light"], rim = p["ink"];
  for (int pass = 0; pass < 2; ++pass) {
    const Rgba colour = pass == 0 ? rim : bright;
    const int d = pass == 0 ? 0 : 1;
    for (auto [cx, cy] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
      const int x = cx ? tile_size - 1 - d : d, y = cy ? tile_size - 1 - d : d;
      const int sx = cx ? -1 : 1, sy = cy ? -1 : 1;
      const int length = pass == 0 ? 10 : 8, thickness = pass == 0 ? 4 : 2;
      for (int i = 0; i < length; ++i)
        for (int t = 0; t < thickness; ++t) {
          tile.set(x + sx * i, y + sy * t, colour);
          tile.set(x + sx * t, y + sy * i, colour);
        }
    }
  }
  return tile;
}

}  // namespace

void make(const ArtSources& art, PictureList& out) {
  const Palette& p = art.palette;
  for (const BlockArt& block_art : blocks) out.push_back({folder / block_art.file, block(art, block_art)});
  out.push_back({folder / asset_names::code_block::empty, floor_tile(p)});
  out.push_back({folder / asset_names::code_block::arrow_right, arrow(p)});
  out.push_back({folder / asset_names::code_block::locked, locked_overlay(p)});
  out.push_back({folder / asset_names::code_block::selected, selected_overlay(p)});
  // The developer badge's icon is code itself: "</>" in the pixel font.
  out.push_back({folder / asset_names::code_block::mode_badge,
                 badge(art, "DEV MODE", {p["variable"], p["variable_dark"], p["variable_light"]},
                       art.font.picture("</>", p["white"]))});
}

}  // namespace code_blocks
