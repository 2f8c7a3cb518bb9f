#include "terrain.hpp"

#include <cmath>

#include "noise.hpp"
#include "plates.hpp"

namespace terrain {
namespace {


// The grass band's lower profile repeats every 8 pixels, so any two edges line up.
constexpr int grass_base_depth = 5;
constexpr int grass_wave[8] = {0, 1, 2, 2, 1, 0, 1, 0};

// Colour of a grass pixel by how far (in pixels) it lies inside the band: lit along the open
// edge, plain grass inside. There is no dark line along the band's inner edge: where two
// turned bands overlap in a corner, whichever is drawn last must not cut a seam through the
// other, and plain grass over plain grass leaves none.
Rgba grass_shade(const Palette& p, double inside) { return inside < 1.0 ? p["grass_light"] : p["grass"]; }

Canvas air(const Palette& p) { return Canvas(tile_size, tile_size, p["sky"]); }

// A cloud as a row of soft puffs: each puff (x, y, radius) in tile pixels.
struct Puff {
  double x, y, r;
};
Canvas cloud(const Palette& p, std::initializer_list<Puff> puffs) {
  Canvas shade(tile_size, tile_size), body(tile_size, tile_size);
  for (const Puff& puff : puffs) {
    shade.fill_ellipse(puff.x, puff.y + 1.5, puff.r, puff.r * 0.8, p["cloud_shadow"]);
    body.fill_ellipse(puff.x, puff.y, puff.r, puff.r * 0.8, p["cloud"]);
  }
  // The underside of every puff in a cooler tone, the top lit.
  for (int y = 0; y < tile_size; ++y)
    for (int x = 0; x < tile_size; ++x)
      if (body.at(x, y).a && !body.at(x, y + 2).a) body.set(x, y, p["cloud_shade"]);
  shade.draw(body, 0, 0);
  return shade;
}

Canvas dirt(const Palette& p) {
  Canvas tile(tile_size, tile_size, p["dirt"]);
  for (int y = 0; y < tile_size; ++y) {
    for (int x = 0; x < tile_size; ++x) {
      const double grain = noise::unit(x, y, 11);
      if (grain < 0.10) tile.set(x, y, p["dirt_dark"]);
      else if (grain > 0.93) tile.set(x, y, p["dirt_light"]);
    }
  }
  // Pebbles and roots kept away from the edges, so every tile meets its neighbours cleanly.
  const struct {
    int x, y, w;
  } pebbles[] = {{5, 6, 3}, {21, 4, 2}, {13, 14, 3}, {25, 19, 3}, {6, 24, 2}, {17, 26, 3}};
  for (const auto& pebble : pebbles) {
    tile.fill_rect(pebble.x, pebble.y + 1, pebble.w, 1, p["dirt_deep"]);
    tile.fill_rect(pebble.x, pebble.y, pebble.w, 1, p["pebble"]);
    tile.set(pebble.x, pebble.y, p["dirt_light"]);
  }
  tile.fill_rect(10, 20, 1, 1, p["dirt_deep"]);
  tile.fill_rect(28, 10, 1, 2, p["dirt_deep"]);
  return tile;
}

Canvas grass_edge(const Palette& p) {
  Canvas tile(tile_size, tile_size);
  for (int x = 0; x < tile_size; ++x) {
    const int depth = grass_depth(x);
    for (int y = 0; y < depth; ++y) tile.set(x, y, grass_shade(p, y));
    // Little blades on the lit top, and darker tips where the band hangs deepest.
    if (x % 4 == 1) tile.set(x, 1, p["grass_light"]);
    if (depth == grass_base_depth + 2) tile.set(x, depth - 1, p["grass_dark"]);
  }
  return tile;
}

// Distance-banded quarter disc around the tile's top-right corner point, where the edges of
// the cells above and to the right meet.
Canvas inner_corner(const Palette& p) {
  Canvas tile(tile_size, tile_size);
  const double depth = grass_depth(0);
  for (int y = 0; y < tile_size; ++y) {
    for (int x = 0; x < tile_size; ++x) {
      const double inside = std::hypot(tile_size - (x + 0.5), y + 0.5) - 0.3;
      if (inside < depth) tile.set(x, y, grass_shade(p, inside));
    }
  }
  return tile;
}

// The top-right corner where two edges wrap round a block: a lit leaf on the corner.
Canvas outer_corner(const Palette& p) {
  Canvas tile(tile_size, tile_size);
  tile.fill_rect(tile_size - 3, 1, 2, 2, p["grass_light"]);
  tile.set(tile_size - 4, 2, p["grass_light"]);
  tile.set(tile_size - 3, 3, p["grass_light"]);
  tile.set(tile_size - 4, 3, p["grass_dark"]);
  return tile;
}

Canvas platform(const Palette& p) {
  Canvas tile(tile_size, tile_size);
  tile.fill_rect(0, 0, tile_size, platform_rows, p["wood_deep"]);
  tile.fill_rect(0, 1, tile_size, platform_rows - 3, p["wood"]);
  tile.fill_rect(0, 1, tile_size, 1, p["wood_light"]);
  tile.fill_rect(0, platform_rows - 3, tile_size, 1, p["wood_dark"]);
  // Wood grain and plank joints; nails at both ends of each plank.
  for (int x = 0; x < tile_size; ++x)
    if (noise::unit(x, 0, 23) < 0.35) tile.set(x, 3 + static_cast<int>(noise::hash(x, 1, 23) % 2), p["wood_dark"]);
  for (int joint : {0, 16}) {
    tile.fill_rect(joint, 1, 1, platform_rows - 3, p["wood_deep"]);
    tile.set(joint + 2, 3, p["stone_light"]);
    tile.set(joint + 13, 3, p["stone_light"]);
  }
  tile.fill_rect(0, platform_rows - 2, tile_size, 1, p["wood_dark"]);
  return tile;
}

Canvas spikes(const Palette& p) {
  Canvas tile(tile_size, tile_size);
  // Four steel points from the top of the spike band down to its bottom, on a foot that
  // rests on the floor below the band (touching the foot alone is impossible from the floor).
  for (int spike = 0; spike < 4; ++spike) {
    const int left = spike * 8;
    for (int y = spike_first_row; y <= spike_last_row; ++y) {
      const int half = (y - spike_first_row) * 4 / (spike_last_row - spike_first_row + 1);
      for (int x = left + 3 - half; x <= left + 4 + half; ++x) tile.set(x, y, x <= left + 3 ? p["stone_light"] : p["stone"]);
      tile.set(left + 3 - half, y, p["stone_deep"]);
      tile.set(left + 4 + half, y, p["stone_deep"]);
      if (half > 0) tile.set(left + 4 + half - 1, y, p["stone_dark"]);
    }
    tile.set(left + 3, spike_first_row, p["white"]);
    tile.set(left + 4, spike_first_row, p["stone_light"]);
  }
  tile.fill_rect(0, spike_last_row + 1, tile_size, 1, p["stone_dark"]);
  tile.fill_rect(0, spike_last_row + 2, tile_size, 1, p["stone_deep"]);
  for (int x = 1; x < tile_size; x += 8) {
    tile.set(x, spike_last_row + 1, p["stone_light"]);
    tile.set(x + 5, spike_last_row + 1, p["stone_light"]);
  }
  return tile;
}

Canvas coin(const Palette& p) {
  Canvas tile(tile_size, tile_size);
  const double centre = (coin_first + coin_last + 1) / 2.0, radius = (coin_last + 1 - coin_first) / 2.0;
  tile.fill_ellipse(centre, centre, radius, radius, p["gold_deep"]);
  tile.fill_ellipse(centre, centre, radius - 1, radius - 1, p["gold_dark"]);
  tile.fill_ellipse(centre - 0.5, centre - 0.5, radius - 2, radius - 2, p["gold"]);
  tile.fill_ellipse(centre, centre, radius - 4.5, radius - 4.5, p["gold_dark"]);
  tile.fill_ellipse(centre - 0.5, centre - 0.5, radius - 5.5, radius - 5.5, p["gold"]);
  // An engraved star-like mark and a shine.
  tile.fill_rect(15, 11, 2, 10, p["gold_light"]);
  tile.fill_rect(14, 12, 1, 8, p["gold_dark"]);
  tile.fill_rect(9, 9, 2, 2, p["white"]);
  tile.fill_rect(8, 11, 1, 3, p["gold_light"]);
  return tile;
}

Canvas door(const Palette& p) {
  Canvas tile(tile_size, tile_size);
  // Stone arch frame, then the planked door inside it.
  tile.fill_ellipse(16, 11, 12, 10, p["stone_deep"]);
  tile.fill_rect(4, 11, 24, 21, p["stone_deep"]);
  tile.fill_ellipse(16, 11, 11, 9, p["stone"]);
  tile.fill_rect(5, 11, 22, 21, p["stone"]);
  tile.fill_ellipse(16, 12, 8, 7, p["wood_deep"]);
  tile.fill_rect(8, 12, 16, 20, p["wood_deep"]);
  tile.fill_ellipse(16, 12, 7, 6, p["wood"]);
  tile.fill_rect(9, 12, 14, 20, p["wood"]);
  for (int x : {12, 16, 20}) tile.fill_rect(x, 7, 1, 25, p["wood_dark"]);
  tile.fill_rect(9, 14, 14, 1, p["wood_dark"]);
  tile.fill_rect(9, 26, 14, 1, p["wood_dark"]);
  tile.fill_rect(19, 19, 2, 2, p["gold"]);
  tile.set(19, 19, p["gold_light"]);
  // Stone blocks of the frame.
  for (int y : {14, 20, 26}) {
    tile.fill_rect(5, y, 3, 1, p["stone_dark"]);
    tile.fill_rect(24, y, 3, 1, p["stone_dark"]);
  }
  tile.fill_rect(6, 12, 1, 19, p["stone_light"]);
  tile.fill_rect(2, 31, 28, 1, p["stone_deep"]);
  return tile;
}

Canvas bush(const Palette& p) {
  Canvas tile(tile_size, tile_size);
  const Puff leaves[] = {{9, 25, 6.5}, {16, 21, 7.5}, {23, 25, 6.5}, {13, 27, 5}, {20, 27, 5}};
  for (const Puff& leaf : leaves) tile.fill_ellipse(leaf.x, leaf.y, leaf.r + 1, leaf.r + 1, p["grass_deep"]);
  for (const Puff& leaf : leaves) tile.fill_ellipse(leaf.x, leaf.y, leaf.r, leaf.r, p["grass_dark"]);
  for (const Puff& leaf : leaves) tile.fill_ellipse(leaf.x - 1, leaf.y - 1.5, leaf.r - 1.5, leaf.r - 2, p["grass"]);
  for (const Puff& leaf : leaves) tile.fill_ellipse(leaf.x - 2, leaf.y - 3, 1.5, 1.2, p["grass_light"]);
  // Berries.
  for (auto [x, y] : {std::pair{12, 22}, {19, 19}, {24, 24}}) tile.set(x, y, p["danger"]);
  // Sitting on the ground: nothing below the bottom row, a flat base.
  for (int x = 0; x < tile_size; ++x)
    if (tile.at(x, 30).a) tile.set(x, 31, p["grass_deep"]);
  return tile;
}

Canvas tuft(const Palette& p) {
  Canvas tile(tile_size, tile_size);
  // Blades along the whole bottom edge, repeating every 16 pixels so tufts join up.
  constexpr int heights[16] = {2, 4, 1, 3, 5, 2, 1, 3, 2, 6, 3, 1, 4, 2, 3, 1};
  for (int x = 0; x < tile_size; ++x) {
    const int height = heights[x % 16];
    for (int y = 0; y < height; ++y) {
      const Rgba colour = y == height - 1 ? p["grass_light"] : p["grass"];
      tile.set(x, tile_size - 1 - y, colour);
    }
  }
  return tile;
}

Canvas rock(const Palette& p) {
  Canvas tile(tile_size, tile_size);
  tile.fill_ellipse(17, 28, 9, 6, p["stone_deep"]);
  tile.fill_ellipse(17, 28, 8, 5, p["stone_dark"]);
  tile.fill_ellipse(16, 27, 7, 4, p["stone"]);
  tile.fill_ellipse(14, 25.5, 3, 1.5, p["stone_light"]);
  tile.fill_ellipse(9, 30, 4, 3, p["stone_deep"]);
  tile.fill_ellipse(9, 30, 3, 2, p["stone"]);
  tile.set(8, 29, p["stone_light"]);
  // Flat on the ground.
  for (int x = 0; x < tile_size; ++x)
    if (tile.at(x, 31).a) tile.set(x, 31, p["stone_deep"]);
  return tile;
}

}  // namespace

int grass_depth(int along) { return grass_base_depth + grass_wave[along % 8]; }

void make(const ArtSources& art, PictureList& out) {
  const Palette& p = art.palette;
  const auto add = [&](std::string_view name, Canvas canvas) { out.push_back({folder / name, std::move(canvas)}); };
  add(asset_names::terrain::air, air(p));
  add(asset_names::terrain::cloud1, cloud(p, {{11, 14, 5}, {17, 12, 6}, {22, 15, 4}}));
  add(asset_names::terrain::cloud2, cloud(p, {{7, 19, 4}, {13, 16, 6}, {20, 15, 7}, {26, 19, 4}}));
  add(asset_names::terrain::cloud3, cloud(p, {{8, 9, 4}, {14, 8, 5}, {19, 10, 3.5}}));
  add(asset_names::terrain::dirt_block, dirt(p));
  add(asset_names::terrain::grass, grass_edge(p));
  add(asset_names::terrain::grass_inner_corner, inner_corner(p));
  add(asset_names::terrain::grass_outer_corner, outer_corner(p));
  add(asset_names::terrain::platform, platform(p));
  add(asset_names::terrain::spikes, spikes(p));
  add(asset_names::terrain::coin, coin(p));
  add(asset_names::terrain::door, door(p));
  add(asset_names::terrain::gbush, bush(p));
  add(asset_names::terrain::short_grass, tuft(p));
  add(asset_names::terrain::rock, rock(p));
  add(asset_names::terrain::vexlet, grid_named(art.grids, "vexlet"));
  add(asset_names::terrain::mode_badge, badge(art, "GAME MODE", {p["grass"], p["grass_deep"], p["grass_light"]},
                             grid_named(art.grids, "icon_game")));
}

}  // namespace terrain
