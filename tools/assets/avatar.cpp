#include "avatar.hpp"

namespace avatar {
namespace {


enum class Facing { Idle, Right, Left, Up, Down };

// Facing right is drawn; facing left is its mirror image.
Canvas draw(const Palette& p, Facing facing) {
  Canvas c(32, 32);
  const bool sideways = facing == Facing::Right || facing == Facing::Left;
  // A soft shadow on the floor.
  c.fill_ellipse(16, 18, 12, 11, with_alpha(p["board_line"], 150));
  // Hands at the ends of the arms, under the shoulders; sideways one swings ahead, one behind.
  const auto hand = [&](double x, double y) {
    c.fill_ellipse(x, y, 2.5, 2.5, p["ink"]);
    c.fill_ellipse(x, y, 1.6, 1.6, p["skin"]);
  };
  if (sideways) {
    hand(20, 7);
    hand(14, 27);
  } else {
    const int hand_y = facing == Facing::Up ? 14 : 20;
    hand(4, hand_y);
    hand(28, hand_y);
  }
  // Shoulders and arms: wide across the facing, narrow sideways.
  const double shoulder_rx = sideways ? 7 : 11, shoulder_ry = sideways ? 10 : 6.5;
  c.fill_ellipse(16, 17, shoulder_rx + 1, shoulder_ry + 1, p["ink"]);
  c.fill_ellipse(16, 17, shoulder_rx, shoulder_ry, p["shirt_dark"]);
  c.fill_ellipse(15.5, 16.5, shoulder_rx - 1, shoulder_ry - 1.2, p["shirt"]);
  if (facing == Facing::Idle) {
    // Holding a laptop in front.
    c.fill_rect(9, 22, 14, 8, p["ink"]);
    c.fill_rect(10, 23, 12, 6, p["grey"]);
    c.fill_rect(11, 24, 10, 4, p["variable_light"]);
    c.fill_rect(12, 25, 5, 1, p["white"]);
    c.fill_rect(12, 27, 3, 1, p["white"]);
  }
  // The head, with hair where the back of the head is.
  const double head_x = sideways ? 17 : 16, head_y = facing == Facing::Up ? 15 : 14;
  c.fill_ellipse(head_x, head_y, 7.5, 7.5, p["ink"]);
  c.fill_ellipse(head_x, head_y, 6.5, 6.5, p["skin"]);
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      const double dx = x + 0.5 - head_x, dy = y + 0.5 - head_y;
      if (c.at(x, y) != p["skin"] || dx * dx + dy * dy > 6.5 * 6.5) continue;
      bool hair = false;
      switch (facing) {
        case Facing::Up: hair = true; break;
        case Facing::Down:
        case Facing::Idle: hair = dy < -1.5 + 0.15 * dx * dx / 3; break;
        case Facing::Right:
        case Facing::Left: hair = dx < 1.0; break;
      }
      if (hair) c.set(x, y, (x + y) % 5 == 0 ? p["wood_dark"] : p["hair"]);
    }
  }
  // Ears peek out on both sides of the back of the head.
  if (facing == Facing::Up) {
    c.fill_rect(static_cast<int>(head_x) - 8, static_cast<int>(head_y) - 1, 1, 2, p["skin_dark"]);
    c.fill_rect(static_cast<int>(head_x) + 7, static_cast<int>(head_y) - 1, 1, 2, p["skin_dark"]);
  }
  // Glasses: two round lenses across the face, or one at the side.
  const int eye_y = static_cast<int>(head_y) + 1;
  if (facing == Facing::Down || facing == Facing::Idle) {
    for (int x : {12, 18}) {
      c.fill_rect(x, eye_y, 3, 3, p["ink"]);
      c.set(x + 1, eye_y + 1, p["white"]);
    }
    c.fill_rect(15, eye_y + 1, 3, 1, p["ink"]);
    c.fill_rect(15, eye_y + 4, 2, 1, p["skin_dark"]);  // a small smile
  } else if (facing != Facing::Up) {
    c.fill_rect(20, eye_y - 3, 3, 3, p["ink"]);
    c.set(21, eye_y - 2, p["white"]);
    c.fill_rect(23, eye_y - 1, 1, 2, p["skin_dark"]);  // the nose, pointing the way
    c.fill_rect(17, eye_y - 2, 3, 1, p["ink"]);
  }
  return facing == Facing::Left ? c.mirrored() : c;
}

}  // namespace

void make(const ArtSources& art, PictureList& out) {
  const Palette& p = art.palette;
  out.push_back({folder / asset_names::avatar::idle, draw(p, Facing::Idle)});
  out.push_back({folder / asset_names::avatar::right, draw(p, Facing::Right)});
  out.push_back({folder / asset_names::avatar::left, draw(p, Facing::Left)});
  out.push_back({folder / asset_names::avatar::up, draw(p, Facing::Up)});
  out.push_back({folder / asset_names::avatar::down, draw(p, Facing::Down)});
}

}  // namespace avatar
