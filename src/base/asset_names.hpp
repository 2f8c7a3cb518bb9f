// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The asset tree's names: every folder and every file of a fixed name under the asset root,
// the one list that the game's loaders and the asset generator both use, so a new picture is
// one new name here. Names are case-sensitive and used exactly as written ("SoudEffects",
// "Musik"). The level files are named by number (level_file.hpp).
#include <array>
#include <string_view>

namespace asset_names {

// The folders at the asset root.
inline constexpr std::array<std::string_view, 3> root_folders = {"Textures", "Music", "Levels"};

// Folders, from the asset root.
inline constexpr std::string_view misc_folder = "Textures/Misc";
inline constexpr std::string_view terrain_folder = "Textures/Adventure/blocks";
inline constexpr std::string_view blob_folder = "Textures/Adventure/characters";
inline constexpr std::string_view code_block_folder = "Textures/Dev/blocks";
inline constexpr std::string_view avatar_folder = "Textures/Dev/characters";
inline constexpr std::string_view theme_folder = "Music/Musik";
inline constexpr std::string_view effect_folder = "Music/SoudEffects";

// In misc_folder: the menu, the help slides, the crash and closing screens, the window's icon.
namespace misc {
inline constexpr std::string_view main_screen = "main_screen.png";
inline constexpr std::string_view start_button = "start_button.png";
inline constexpr std::string_view help_button = "help_button.png";
inline constexpr std::string_view quit_button = "quit_button.png";
inline constexpr std::string_view studio_logo = "studio_logo.png";
inline constexpr std::string_view close_button = "X.png";
inline constexpr std::array<std::string_view, 4> help_slides = {"help_screen.png", "help_screen2.png",
                                                                "help_screen3.png", "help_screen4.png"};
inline constexpr std::string_view crash_screen = "bluescreen_unknown.png";
inline constexpr std::string_view closing_screen = "the_end.png";
inline constexpr std::string_view icon = "icon.png";
}  // namespace misc

// In terrain_folder: the platform game's tiles and its mode badge.
namespace terrain {
inline constexpr std::string_view air = "air.png";
inline constexpr std::string_view cloud1 = "cloud1.png";
inline constexpr std::string_view cloud2 = "cloud2.png";
inline constexpr std::string_view cloud3 = "cloud3.png";
inline constexpr std::string_view dirt_block = "dirt_block.png";
inline constexpr std::string_view grass = "grass.png";
inline constexpr std::string_view grass_inner_corner = "grass_inner_corner.png";
inline constexpr std::string_view grass_outer_corner = "grass_outer_corner.png";
inline constexpr std::string_view platform = "platform.png";
inline constexpr std::string_view spikes = "spikes.png";
inline constexpr std::string_view coin = "Coin.png";
inline constexpr std::string_view door = "door.png";
inline constexpr std::string_view gbush = "gbush.png";
inline constexpr std::string_view short_grass = "short_grass.png";
inline constexpr std::string_view rock = "rock.png";
inline constexpr std::string_view vexlet = "vexlet.png";
inline constexpr std::string_view mode_badge = "mode_game.png";
}  // namespace terrain

// In blob_folder: the blob's twelve poses.
namespace blob {
inline constexpr std::string_view base = "Rozi.png";
inline constexpr std::string_view idle1 = "rozi_idle1.png";
inline constexpr std::string_view idle2 = "rozi_idle2.png";
inline constexpr std::string_view right = "rozi_right.png";
inline constexpr std::string_view left = "rozi_left.png";
inline constexpr std::string_view jump = "rozi_long.png";
inline constexpr std::string_view jump_right = "rozi_right_long.png";
inline constexpr std::string_view jump_left = "rozi_left_long.png";
inline constexpr std::string_view fall = "rozi_fall.png";
inline constexpr std::string_view fall_right = "rozi_right_fall.png";
inline constexpr std::string_view fall_left = "rozi_left_fall.png";
inline constexpr std::string_view land = "rozi_short.png";
}  // namespace blob

// In code_block_folder: one picture per code block, the board's floor, the If's arrow, the
// lock and selection overlays, and developer mode's badge.
namespace code_block {
inline constexpr std::string_view air = "air_block.png";
inline constexpr std::string_view arrow_right = "arrow_right.png";
inline constexpr std::string_view coin = "coin_block.png";
inline constexpr std::string_view close = "close_block.png";
inline constexpr std::string_view death = "death_block.png";
inline constexpr std::string_view empty = "dev_block.png";
inline constexpr std::string_view equal = "equal_block.png";
inline constexpr std::string_view rozi = "rozi_block.png";
inline constexpr std::string_view grass = "grass_block.png";
inline constexpr std::string_view honey = "honey_block.png";
inline constexpr std::string_view ice = "ice_block.png";
inline constexpr std::string_view if_block = "if_block.png";
inline constexpr std::string_view jump = "jump_block.png";
inline constexpr std::string_view key = "key_block.png";
inline constexpr std::string_view locked = "locked_overlay.png";
inline constexpr std::string_view minus = "minus_block.png";
inline constexpr std::string_view not_block = "not_block.png";
inline constexpr std::string_view zero = "zero_block.png";
inline constexpr std::string_view one = "one_block.png";
inline constexpr std::string_view two = "two_block.png";
inline constexpr std::string_view three = "three_block.png";
inline constexpr std::string_view four = "four_block.png";
inline constexpr std::string_view five = "five_block.png";
inline constexpr std::string_view six = "six_block.png";
inline constexpr std::string_view seven = "seven_block.png";
inline constexpr std::string_view eight = "eight_block.png";
inline constexpr std::string_view nine = "nine_block.png";
inline constexpr std::string_view plus = "plus_block.png";
inline constexpr std::string_view spike = "spike_block.png";
inline constexpr std::string_view selected = "selected_overlay.png";
inline constexpr std::string_view vel = "speed_block.png";
inline constexpr std::string_view touch = "touch_block.png";
inline constexpr std::string_view open = "open_block.png";
inline constexpr std::string_view x = "x_block.png";
inline constexpr std::string_view y = "y_block.png";
inline constexpr std::string_view mode_badge = "mode_dev.png";
}  // namespace code_block

// In avatar_folder: the developer's avatar, idle and facing each way.
namespace avatar {
inline constexpr std::string_view idle = "nurd.png";
inline constexpr std::string_view right = "nurd_right.png";
inline constexpr std::string_view left = "nurd_left.png";
inline constexpr std::string_view up = "nurd_up.png";
inline constexpr std::string_view down = "nurd_down.png";
}  // namespace avatar

// In theme_folder: the three themes.
namespace theme {
inline constexpr std::string_view menu = "AmbientMenu.wav";
inline constexpr std::string_view platformer = "AmbientPlatformer.mp3";
inline constexpr std::string_view developer = "AmbientDeveloper.wav";
}  // namespace theme

// In effect_folder: the blob's sound effects.
namespace effect {
inline constexpr std::string_view walk = "walk.wav";
inline constexpr std::string_view fall = "fall.wav";
inline constexpr std::string_view death = "death.wav";
inline constexpr std::string_view jump = "jump.wav";
}  // namespace effect

// A file of the tree: its folder and its name.
struct AssetFile {
  std::string_view folder;
  std::string_view file;
};

// Every file above, for the generator's and the tests' checks that each is made and loads.
inline constexpr std::array every_file = {
    AssetFile{misc_folder, misc::main_screen}, AssetFile{misc_folder, misc::start_button},
    AssetFile{misc_folder, misc::help_button}, AssetFile{misc_folder, misc::quit_button},
    AssetFile{misc_folder, misc::studio_logo}, AssetFile{misc_folder, misc::close_button},
    AssetFile{misc_folder, misc::help_slides[0]}, AssetFile{misc_folder, misc::help_slides[1]},
    AssetFile{misc_folder, misc::help_slides[2]}, AssetFile{misc_folder, misc::help_slides[3]},
    AssetFile{misc_folder, misc::crash_screen}, AssetFile{misc_folder, misc::closing_screen},
    AssetFile{misc_folder, misc::icon},
    AssetFile{terrain_folder, terrain::air}, AssetFile{terrain_folder, terrain::cloud1},
    AssetFile{terrain_folder, terrain::cloud2}, AssetFile{terrain_folder, terrain::cloud3},
    AssetFile{terrain_folder, terrain::dirt_block}, AssetFile{terrain_folder, terrain::grass},
    AssetFile{terrain_folder, terrain::grass_inner_corner}, AssetFile{terrain_folder, terrain::grass_outer_corner},
    AssetFile{terrain_folder, terrain::platform}, AssetFile{terrain_folder, terrain::spikes},
    AssetFile{terrain_folder, terrain::coin}, AssetFile{terrain_folder, terrain::door},
    AssetFile{terrain_folder, terrain::gbush}, AssetFile{terrain_folder, terrain::short_grass},
    AssetFile{terrain_folder, terrain::rock}, AssetFile{terrain_folder, terrain::vexlet},
    AssetFile{terrain_folder, terrain::mode_badge},
    AssetFile{blob_folder, blob::base}, AssetFile{blob_folder, blob::idle1}, AssetFile{blob_folder, blob::idle2},
    AssetFile{blob_folder, blob::right}, AssetFile{blob_folder, blob::left}, AssetFile{blob_folder, blob::jump},
    AssetFile{blob_folder, blob::jump_right}, AssetFile{blob_folder, blob::jump_left},
    AssetFile{blob_folder, blob::fall}, AssetFile{blob_folder, blob::fall_right},
    AssetFile{blob_folder, blob::fall_left}, AssetFile{blob_folder, blob::land},
    AssetFile{code_block_folder, code_block::air}, AssetFile{code_block_folder, code_block::arrow_right},
    AssetFile{code_block_folder, code_block::coin}, AssetFile{code_block_folder, code_block::close},
    AssetFile{code_block_folder, code_block::death}, AssetFile{code_block_folder, code_block::empty},
    AssetFile{code_block_folder, code_block::equal}, AssetFile{code_block_folder, code_block::rozi},
    AssetFile{code_block_folder, code_block::grass}, AssetFile{code_block_folder, code_block::honey},
    AssetFile{code_block_folder, code_block::ice}, AssetFile{code_block_folder, code_block::if_block},
    AssetFile{code_block_folder, code_block::jump}, AssetFile{code_block_folder, code_block::key},
    AssetFile{code_block_folder, code_block::locked}, AssetFile{code_block_folder, code_block::minus},
    AssetFile{code_block_folder, code_block::not_block}, AssetFile{code_block_folder, code_block::zero},
    AssetFile{code_block_folder, code_block::one}, AssetFile{code_block_folder, code_block::two},
    AssetFile{code_block_folder, code_block::three}, AssetFile{code_block_folder, code_block::four},
    AssetFile{code_block_folder, code_block::five}, AssetFile{code_block_folder, code_block::six},
    AssetFile{code_block_folder, code_block::seven}, AssetFile{code_block_folder, code_block::eight},
    AssetFile{code_block_folder, code_block::nine}, AssetFile{code_block_folder, code_block::plus},
    AssetFile{code_block_folder, code_block::spike}, AssetFile{code_block_folder, code_block::selected},
    AssetFile{code_block_folder, code_block::vel}, AssetFile{code_block_folder, code_block::touch},
    AssetFile{code_block_folder, code_block::open}, AssetFile{code_block_folder, code_block::x},
    AssetFile{code_block_folder, code_block::y}, AssetFile{code_block_folder, code_block::mode_badge},
    AssetFile{avatar_folder, avatar::idle}, AssetFile{avatar_folder, avatar::right},
    AssetFile{avatar_folder, avatar::left}, AssetFile{avatar_folder, avatar::up}, AssetFile{avatar_folder, avatar::down},
    AssetFile{theme_folder, theme::menu}, AssetFile{theme_folder, theme::platformer},
    AssetFile{theme_folder, theme::developer},
    AssetFile{effect_folder, effect::walk}, AssetFile{effect_folder, effect::fall},
    AssetFile{effect_folder, effect::death}, AssetFile{effect_folder, effect::jump},
};

}  // namespace asset_names
