#include "blob.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace blob {
namespace {


enum class Eyes { Open, Closed, Squint, Wide };
enum class Mouth { Smile, Open, Flat, Grin };

// One pose: the body's half-width, height, where its base sits, how far its top leans
// sideways (positive to the right), where the eyes look, and the face.
struct Pose {
  double half_width;
  int height;
  int bottom = body_bottom;
  double lean = 0;
  int look_x = 0, look_y = 0;
  Eyes eyes = Eyes::Open;
  Mouth mouth = Mouth::Smile;
};

// Half-width of the body at height t (0 at the top, 1 at the base): a dome above a soft,
// slightly narrowing base.
double profile(double t) {
  constexpr double widest = 0.62;
  const double u = t < widest ? (widest - t) / widest : (t - widest) / (1 - widest) * 0.55;
  return std::sqrt(std::max(0.0, 1.0 - u * u));
}

Canvas draw_pose(const Palette& p, const Pose& pose, int size = 32, double centre = 16) {
  Canvas body(size, size);
  const int top = pose.bottom - pose.height + 1;
  // The lean bends the body like jelly: most at the top, none at the planted base.
  const auto row_centre = [&](int y) {
    const double rest = 1.0 - (y - top) / double(pose.height);
    return centre + pose.lean * rest * rest;
  };
  for (int y = top; y <= pose.bottom; ++y) {
    const double t = (y + 0.5 - top) / pose.height;
    const double half = pose.half_width * profile(t);
    const double middle = row_centre(y);
    for (int x = 0; x < size; ++x) {
      const double dx = x + 0.5 - middle;
      if (std::abs(dx) > half) continue;
      // Light from the upper left: a bright cap, the mid tone, a darker belly and base.
      Rgba colour = p["blob"];
      if (t > 0.78 || dx > half - 1.6) colour = p["blob_dark"];
      else if (t < 0.35 && dx < half * 0.2) colour = p["blob_light"];
      body.set(x, y, colour);
    }
  }
  // Ink outline on the body's own edge pixels, so the outline stays inside the hitbox; the
  // base the blob sits on is a deep shade between its two inked ends.
  const Canvas shape = body;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      if (!shape.at(x, y).a) continue;
      const bool side_edge = !shape.at(x - 1, y).a || !shape.at(x + 1, y).a;
      if (y == pose.bottom) body.set(x, y, side_edge ? p["ink"] : p["blob_deep"]);
      else if (side_edge || !shape.at(x, y - 1).a) body.set(x, y, p["ink"]);
    }

  // A shine on the cap.
  const int shine_y = top + std::max(2, pose.height / 6);
  const int shine_x = static_cast<int>(std::lround(row_centre(shine_y) - pose.half_width * 0.5));
  body.set(shine_x, shine_y, p["white"]);
  body.set(shine_x + 1, shine_y - 1, p["white"]);
  body.set(shine_x, shine_y + 1, p["blob_light"]);

  // The face.
  const int eye_y = top + static_cast<int>(pose.height * 0.38) + pose.look_y;
  const int face_x = static_cast<int>(std::lround(row_centre(eye_y))) + pose.look_x;
  const int spread = pose.half_width > 10 ? 4 : 3;
  for (int side : {-1, 1}) {
    const int x = side < 0 ? face_x - spread - 1 : face_x + spread - 1;
    switch (pose.eyes) {
      case Eyes::Open:
        body.fill_rect(x, eye_y, 2, 3, p["ink"]);
        body.set(x, eye_y, p["white"]);
        break;
      case Eyes::Wide:
        body.fill_rect(x - 1, eye_y - 1, 3, 4, p["white"]);
        body.fill_rect(x, eye_y, 2, 2, p["ink"]);
        break;
      case Eyes::Closed:
        body.fill_rect(x - 1, eye_y + 2, 3, 1, p["ink"]);
        break;
      case Eyes::Squint:  // ^ ^
        body.fill_rect(x, eye_y, 1, 1, p["ink"]);
        body.set(x - 1, eye_y + 1, p["ink"]);
        body.set(x + 1, eye_y + 1, p["ink"]);
        break;
    }
    body.set(side < 0 ? x - 1 : x + 2, eye_y + 3, p["cheek"]);
    body.set(side < 0 ? x - 2 : x + 3, eye_y + 3, p["cheek"]);
  }
  const int mouth_y = eye_y + 4;
  switch (pose.mouth) {
    case Mouth::Smile:
      body.fill_rect(face_x - 1, mouth_y + 1, 2, 1, p["ink"]);
      body.set(face_x - 2, mouth_y, p["ink"]);
      body.set(face_x + 1, mouth_y, p["ink"]);
      break;
    case Mouth::Grin:
      body.fill_rect(face_x - 2, mouth_y, 4, 1, p["ink"]);
      body.fill_rect(face_x - 1, mouth_y + 1, 2, 1, p["blob_deep"]);
      break;
    case Mouth::Open:
      body.fill_rect(face_x - 1, mouth_y, 2, 2, p["blob_deep"]);
      body.fill_rect(face_x - 1, mouth_y, 2, 1, p["ink"]);
      break;
    case Mouth::Flat:
      body.fill_rect(face_x - 1, mouth_y, 2, 1, p["ink"]);
      break;
  }
  return body;
}

// The player dies and lands by its hitbox, so the body must never be drawn outside it.
Canvas inside_hitbox(Canvas pose, std::string_view name) {
  for (int y = 0; y < pose.height(); ++y)
    for (int x = 0; x < pose.width(); ++x)
      if (pose.at(x, y).a != 0 && (x < body_left || x > body_right || y < body_top || y > body_bottom))
        throw std::runtime_error("blob pose " + std::string(name) + " leaves the hitbox at (" + std::to_string(x) +
                                 ", " + std::to_string(y) + ")");
  return pose;
}

}  // namespace

void make(const ArtSources& art, PictureList& out) {
  const Palette& p = art.palette;
  const auto add = [&](std::string_view name, const Pose& pose) {
    out.push_back({folder / name, inside_hitbox(draw_pose(p, pose), name)});
  };
  const auto add_mirrored = [&](std::string_view right_name, std::string_view left_name, Pose pose) {
    add(right_name, pose);
    pose.lean = -pose.lean;
    pose.look_x = -pose.look_x;
    add(left_name, pose);
  };
  add(asset_names::blob::base, {.half_width = 11, .height = 19});
  // Idle: breathing in (a little taller, eyes open) and out (wider, eyes shut), a gentle loop.
  add(asset_names::blob::idle2, {.half_width = 10.5, .height = 20, .look_y = -1});
  add(asset_names::blob::idle1, {.half_width = 11.5, .height = 18, .eyes = Eyes::Closed, .mouth = Mouth::Flat});
  add_mirrored(asset_names::blob::right, asset_names::blob::left,
               {.half_width = 10.5, .height = 18, .lean = 5, .look_x = 2, .mouth = Mouth::Grin});
  // Rising: stretched tall and thin, looking up.
  add(asset_names::blob::jump, {.half_width = 8.5, .height = 22, .bottom = 30, .look_y = -1, .mouth = Mouth::Open});
  add_mirrored(asset_names::blob::jump_right, asset_names::blob::jump_left,
               {.half_width = 8.5, .height = 22, .bottom = 30, .lean = 4.5, .look_x = 1, .look_y = -1,
                .mouth = Mouth::Open});
  // Falling: a little wider, eyes wide, bracing for the ground.
  add(asset_names::blob::fall, {.half_width = 11.5, .height = 19, .bottom = 30, .look_y = 1, .eyes = Eyes::Wide,
                        .mouth = Mouth::Open});
  add_mirrored(asset_names::blob::fall_right, asset_names::blob::fall_left,
               {.half_width = 11, .height = 19, .bottom = 30, .lean = -4, .look_x = 1, .look_y = 1,
                .eyes = Eyes::Wide, .mouth = Mouth::Open});
  // Landing: squashed flat and wide.
  add(asset_names::blob::land, {.half_width = 12, .height = 13, .eyes = Eyes::Squint, .mouth = Mouth::Grin});

  // The window icon: the same blob filling its square; and that picture at the desktop's icon
  // sizes, for the installed game's menu entry (outside the game's own data).
  const Canvas icon = draw_pose(p, {.half_width = 14, .height = 27, .bottom = 30});
  out.push_back({std::filesystem::path(asset_names::misc_folder) / asset_names::misc::icon, icon});
  for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
    const std::string square = std::to_string(size) + "x" + std::to_string(size);
    out.push_back({std::filesystem::path("Icons/hicolor") / square / "apps/hotfix.png", icon.resized(size, size)});
  }
}

}  // namespace blob
