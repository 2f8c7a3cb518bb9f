#include "platformer/player_animation.hpp"

#include <array>
#include <cmath>
#include <utility>

#include "base/asset_names.hpp"
#include "base/location_helper.hpp"

namespace platformer {

namespace {

using PoseField = Picture PlayerImages::*;

struct PoseFile {
  PlayerPose pose;
  PoseField field;
  std::string_view file;
};

constexpr std::array<PoseFile, 12> pose_files{{
    {PlayerPose::BASE, &PlayerImages::Base, asset_names::blob::base},
    {PlayerPose::IDLE1, &PlayerImages::Idle1, asset_names::blob::idle1},
    {PlayerPose::IDLE2, &PlayerImages::Idle2, asset_names::blob::idle2},
    {PlayerPose::RIGHT, &PlayerImages::Right, asset_names::blob::right},
    {PlayerPose::LEFT, &PlayerImages::Left, asset_names::blob::left},
    {PlayerPose::JUMP, &PlayerImages::Jump, asset_names::blob::jump},
    {PlayerPose::JUMP_RIGHT, &PlayerImages::Jump_Right, asset_names::blob::jump_right},
    {PlayerPose::JUMP_LEFT, &PlayerImages::Jump_Left, asset_names::blob::jump_left},
    {PlayerPose::FALL, &PlayerImages::Fall, asset_names::blob::fall},
    {PlayerPose::FALL_RIGHT, &PlayerImages::Fall_Right, asset_names::blob::fall_right},
    {PlayerPose::FALL_LEFT, &PlayerImages::Fall_Left, asset_names::blob::fall_left},
    {PlayerPose::LAND, &PlayerImages::Land, asset_names::blob::land},
}};

// The three poses for leaning right, leaning left, and upright.
PlayerPose by_lean(double x_vel, PlayerPose right, PlayerPose left, PlayerPose upright) {
  if (x_vel > Player::lean_speed) return right;
  if (x_vel < -Player::lean_speed) return left;
  return upright;
}

}  // namespace

const SDL_Surface& PlayerImages::of(PlayerPose pose) const {
  for (const PoseFile& entry : pose_files)
    if (entry.pose == pose) return *(this->*entry.field);
  return *Base;
}

void PlayerImages::convert_to_display_format() {
  for (const PoseFile& entry : pose_files) picture::ensure_display_format(this->*entry.field);
}

PlayerImages make_player_images(const std::function<Picture(std::string_view file)>& make_picture) {
  PlayerImages images;
  for (const PoseFile& entry : pose_files) images.*entry.field = make_picture(entry.file);
  return images;
}

PlayerImages load_player_images() {
  return make_player_images([](std::string_view file) {
    return picture::load_png_resized(location_helper::asset_path({asset_names::blob_folder, file}), picture::cell_slot,
                                     block_size, block_size);
  });
}

PlayerPose choose_pose(const Player& player) {
  if (!player.on_ground) {
    if (player.y_vel < 0) return by_lean(player.x_vel, PlayerPose::JUMP_RIGHT, PlayerPose::JUMP_LEFT, PlayerPose::JUMP);
    return by_lean(player.x_vel, PlayerPose::FALL_RIGHT, PlayerPose::FALL_LEFT, PlayerPose::FALL);
  }
  if (player.on_ground_counter < Player::landing_frames && std::abs(player.x_vel) < Player::lean_speed)
    return PlayerPose::LAND;
  if (player.x_vel > Player::lean_speed) return PlayerPose::RIGHT;
  if (player.x_vel < -Player::lean_speed) return PlayerPose::LEFT;
  if (player.afk_counter >= Player::idle_loop_start)
    return (player.afk_counter / Player::idle_half_cycle) % 2 == 1 ? PlayerPose::IDLE1 : PlayerPose::IDLE2;
  return PlayerPose::BASE;
}

void draw_player(SDL_Surface& win, const Player& player, const PlayerImages& images, std::int64_t offsetx) {
  picture::draw(win, images.of(choose_pose(player)), screen_coordinate(saturating_sub(player.x, offsetx)),
                screen_coordinate(player.y));
}

}  // namespace platformer
