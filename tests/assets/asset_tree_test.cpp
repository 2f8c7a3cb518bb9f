// The generated tree: every file the game names is there, loads with the game's own loaders,
// has the size the game assumes, and is transparent or solid exactly where the rules look.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "base/asset_names.hpp"
#include "base/audio.hpp"
#include "base/location_helper.hpp"
#include "base/music.hpp"
#include "base/picture.hpp"
#include "loudness.hpp"
#include "score.hpp"
#include "support/media_fixture.hpp"

namespace fs = std::filesystem;

namespace {

struct Size {
  int width, height;
};

struct PictureCase {
  const char* path;  // under the asset root
  Size size;         // {0, 0}: any size
};

constexpr Size cell{32, 32};
constexpr Size any{0, 0};

const std::vector<PictureCase> pictures = {
    {"Textures/Misc/main_screen.png", any},
    {"Textures/Misc/start_button.png", {64, 32}},
    {"Textures/Misc/help_button.png", {64, 32}},
    {"Textures/Misc/quit_button.png", {64, 32}},
    {"Textures/Misc/studio_logo.png", any},
    {"Textures/Misc/X.png", any},
    {"Textures/Misc/help_screen.png", any},
    {"Textures/Misc/help_screen2.png", any},
    {"Textures/Misc/help_screen3.png", any},
    {"Textures/Misc/help_screen4.png", any},
    {"Textures/Misc/bluescreen_unknown.png", any},
    {"Textures/Misc/the_end.png", any},
    {"Textures/Misc/icon.png", any},
    {"Textures/Dev/blocks/mode_dev.png", any},
    {"Textures/Adventure/blocks/mode_game.png", any},
    {"Textures/Dev/characters/nurd.png", cell},
    {"Textures/Dev/characters/nurd_right.png", cell},
    {"Textures/Dev/characters/nurd_left.png", cell},
    {"Textures/Dev/characters/nurd_up.png", cell},
    {"Textures/Dev/characters/nurd_down.png", cell},
};

const char* const code_blocks[] = {
    "air_block",   "arrow_right", "coin_block",  "close_block",    "death_block",         "dev_block",
    "equal_block", "rozi_block",  "grass_block", "honey_block",    "ice_block",           "if_block",
    "jump_block",  "key_block",   "locked_overlay", "minus_block", "not_block",           "zero_block",
    "one_block",   "two_block",   "three_block", "four_block",     "five_block",          "six_block",
    "seven_block", "eight_block", "nine_block",  "plus_block",     "spike_block",         "selected_overlay",
    "speed_block", "touch_block", "open_block",  "x_block",        "y_block"};

const char* const terrain_tiles[] = {"air",      "cloud1", "cloud2", "cloud3",  "dirt_block", "grass",
                                     "grass_inner_corner", "grass_outer_corner", "platform", "spikes",
                                     "Coin",     "door",   "gbush",  "short_grass", "rock",   "vexlet"};

const char* const blob_poses[] = {"Rozi",          "rozi_idle1",     "rozi_idle2",      "rozi_right",
                                  "rozi_left",     "rozi_long",      "rozi_right_long", "rozi_left_long",
                                  "rozi_fall",     "rozi_right_fall", "rozi_left_fall", "rozi_short"};

// The fixed names written out once more, letter by letter, against the game's one list: a name
// misspelt there would otherwise be generated and loaded misspelt alike, and pass everywhere.
const char* const sound_files[] = {"Music/Musik/AmbientMenu.wav", "Music/Musik/AmbientPlatformer.mp3",
                                   "Music/Musik/AmbientDeveloper.wav", "Music/SoudEffects/walk.wav",
                                   "Music/SoudEffects/fall.wav",       "Music/SoudEffects/death.wav",
                                   "Music/SoudEffects/jump.wav"};

std::set<std::string> fixed_names() {
  std::set<std::string> names;
  for (const PictureCase& item : pictures) names.insert(item.path);
  for (const char* block : code_blocks) names.insert(std::string("Textures/Dev/blocks/") + block + ".png");
  for (const char* tile : terrain_tiles) names.insert(std::string("Textures/Adventure/blocks/") + tile + ".png");
  for (const char* pose : blob_poses) names.insert(std::string("Textures/Adventure/characters/") + pose + ".png");
  names.insert(std::begin(sound_files), std::end(sound_files));
  return names;
}

Picture load(const std::string& relative) { return picture::load_png(location_helper::project_root() / relative, picture::screen_slot); }

bool opaque(const SDL_Surface& picture, int x, int y) { return picture::pixel_at(picture, x, y).a == 255; }
bool clear(const SDL_Surface& picture, int x, int y) { return picture::pixel_at(picture, x, y).a == 0; }

// The smallest rectangle holding every pixel that is not fully transparent.
SDL_Rect drawn_bounds(const SDL_Surface& picture) {
  int left = picture.w, top = picture.h, right = -1, bottom = -1;
  for (int y = 0; y < picture.h; ++y)
    for (int x = 0; x < picture.w; ++x)
      if (!clear(picture, x, y)) {
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
      }
  return {left, top, right - left + 1, bottom - top + 1};
}

int count_clear(const SDL_Surface& picture) {
  int count = 0;
  for (int y = 0; y < picture.h; ++y)
    for (int x = 0; x < picture.w; ++x) count += clear(picture, x, y);
  return count;
}

// Full-window pictures are 1600 x 900 or a whole fraction of it, so the game's nearest-pixel
// stretch keeps them crisp.
bool fits_window_crisply(const SDL_Surface& picture) {
  for (int factor : {1, 2, 4, 5, 8})
    if (picture.w * factor == 1600 && picture.h * factor == 900) return true;
  return false;
}

std::string read_bytes(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

// A sound as the game's mixer hears it: decoded by the mixer into the device's 16-bit
// interleaved format (a theme is longer than the effects' loader takes).
struct Decoded {
  std::vector<Sint16> samples;
  int channels = 0, frequency = 0;
  double seconds() const { return static_cast<double>(samples.size()) / channels / frequency; }
};

Decoded decode(const fs::path& path) {
  Decoded sound;
  Uint16 format = 0;
  EXPECT_NE(Mix_QuerySpec(&sound.frequency, &format, &sound.channels), 0) << "the mixer is not open";
  EXPECT_EQ(format, AUDIO_S16SYS);
  const audio::Sound loaded{std::unique_ptr<Mix_Chunk, audio::ChunkDeleter>(Mix_LoadWAV(path.c_str()))};
  EXPECT_TRUE(loaded.chunk) << path << ": " << Mix_GetError();
  if (!loaded.chunk) return sound;
  const auto* first = reinterpret_cast<const Sint16*>(loaded.chunk->abuf);
  sound.samples.assign(first, first + loaded.chunk->alen / sizeof(Sint16));
  return sound;
}

}  // namespace

TEST(AssetNames, TheOneListHoldsExactlyTheFixedNames) {
  std::set<std::string> listed;
  for (const asset_names::AssetFile& asset : asset_names::every_file) {
    const std::string path = std::string(asset.folder) + "/" + std::string(asset.file);
    EXPECT_TRUE(listed.insert(path).second) << path << " is listed twice";
  }
  const std::set<std::string> fixed = fixed_names();
  for (const std::string& path : listed) EXPECT_TRUE(fixed.contains(path)) << path << " is not a name of the tree";
  for (const std::string& path : fixed) EXPECT_TRUE(listed.contains(path)) << path << " is missing from the list";
  EXPECT_EQ(std::set<std::string>(asset_names::root_folders.begin(), asset_names::root_folders.end()),
            (std::set<std::string>{"Textures", "Music", "Levels"}));
}

TEST(AssetTree, EveryNamedPictureLoadsAtItsSize) {
  std::vector<PictureCase> all = pictures;
  std::vector<std::string> names;
  for (const char* block : code_blocks) names.push_back(std::string("Textures/Dev/blocks/") + block + ".png");
  for (const char* tile : terrain_tiles) names.push_back(std::string("Textures/Adventure/blocks/") + tile + ".png");
  for (const char* pose : blob_poses) names.push_back(std::string("Textures/Adventure/characters/") + pose + ".png");
  for (const std::string& name : names) all.push_back({name.c_str(), cell});
  for (const PictureCase& item : all) {
    SCOPED_TRACE(item.path);
    const Picture picture = load(item.path);
    if (item.size.width != 0) {
      EXPECT_EQ(picture->w, item.size.width);
      EXPECT_EQ(picture->h, item.size.height);
    }
  }
}

TEST(AssetTree, FullWindowPicturesStayCrisp) {
  for (const char* name : {"main_screen", "help_screen", "help_screen2", "help_screen3", "help_screen4",
                           "bluescreen_unknown", "the_end"}) {
    SCOPED_TRACE(name);
    const Picture picture = load(std::string("Textures/Misc/") + name + ".png");
    EXPECT_TRUE(fits_window_crisply(*picture)) << picture->w << " x " << picture->h;
    EXPECT_EQ(count_clear(*picture), 0) << "a full-window picture is opaque";
  }
}

TEST(AssetTree, BadgesAndIconHaveTheirShapes) {
  for (const char* badge : {"Textures/Adventure/blocks/mode_game.png", "Textures/Dev/blocks/mode_dev.png"}) {
    SCOPED_TRACE(badge);
    const Picture picture = load(badge);
    // Shown three times larger in the top-left corner, above the board: small and wide.
    EXPECT_GT(picture->w, picture->h);
    EXPECT_LE(picture->w * 3, 400);
    EXPECT_LE(picture->h * 3, 900 - 768 - 20 - 20);
  }
  const Picture icon = load("Textures/Misc/icon.png");
  EXPECT_TRUE((icon->w == 32 && icon->h == 32) || (icon->w == 64 && icon->h == 64));
  const Picture close = load("Textures/Misc/X.png");
  EXPECT_EQ(close->w, close->h) << "stretched to a square from its width";
}

// The installed game's menu entry finds its icon at the sizes desktops look for.
TEST(AssetTree, DesktopIconAtEveryUsualSize) {
  for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
    const std::string square = std::to_string(size) + "x" + std::to_string(size);
    SCOPED_TRACE(square);
    const Picture icon = load("Icons/hicolor/" + square + "/apps/hotfix.png");
    EXPECT_EQ(icon->w, size);
    EXPECT_EQ(icon->h, size);
    EXPECT_GT(count_clear(*icon), 0) << "the blob on a clear ground";
    EXPECT_LT(count_clear(*icon), size * size) << "not an empty picture";
  }
}

TEST(AssetTree, SkyIsOpaqueAndDecorationsAreCutOut) {
  EXPECT_EQ(count_clear(*load("Textures/Adventure/blocks/air.png")), 0);
  EXPECT_EQ(count_clear(*load("Textures/Adventure/blocks/dirt_block.png")), 0);
  for (const char* tile : {"cloud1", "cloud2", "cloud3", "gbush", "short_grass", "rock", "vexlet", "door", "grass",
                           "grass_inner_corner", "grass_outer_corner"}) {
    SCOPED_TRACE(tile);
    const Picture picture = load(std::string("Textures/Adventure/blocks/") + tile + ".png");
    EXPECT_GT(count_clear(*picture), 0);
    EXPECT_LT(count_clear(*picture), 32 * 32) << "not empty";
  }
  // What grows on the ground stands on the tile's bottom edge.
  for (const char* tile : {"gbush", "short_grass", "rock", "vexlet"}) {
    SCOPED_TRACE(tile);
    const SDL_Rect bounds = drawn_bounds(*load(std::string("Textures/Adventure/blocks/") + tile + ".png"));
    EXPECT_EQ(bounds.y + bounds.h, 32);
  }
}

TEST(AssetTree, SolidLooksMatchWhatTheRulesTest) {
  // Platform: solid across the whole width in its top 9 rows (the 36-pixel top band) only.
  const Picture platform = load("Textures/Adventure/blocks/platform.png");
  const SDL_Rect plank = drawn_bounds(*platform);
  EXPECT_EQ(plank.x, 0);
  EXPECT_EQ(plank.w, 32);
  EXPECT_EQ(plank.y, 0);
  EXPECT_LE(plank.y + plank.h, 9);
  for (int x = 0; x < 32; ++x) EXPECT_TRUE(opaque(*platform, x, 2)) << "plank has a hole at " << x;

  // Spikes: points only within rows 20 to 29 (the band 82 to 118 pixels down); below them at
  // most a harmless foot on the floor.
  const Picture spikes = load("Textures/Adventure/blocks/spikes.png");
  const SDL_Rect points = drawn_bounds(*spikes);
  EXPECT_GE(points.y, 20);
  EXPECT_LE(points.y, 21) << "the points reach up to the band's top";

  // Coin: within the coin square, source pixels 5 to 26.
  const SDL_Rect coin = drawn_bounds(*load("Textures/Adventure/blocks/Coin.png"));
  EXPECT_GE(coin.x, 5);
  EXPECT_GE(coin.y, 5);
  EXPECT_LE(coin.x + coin.w - 1, 26);
  EXPECT_LE(coin.y + coin.h - 1, 26);

  // The blob's body stays inside its hitbox, columns 4 to 27 and rows 9 to 31, in every pose.
  for (const char* pose : blob_poses) {
    SCOPED_TRACE(pose);
    const SDL_Rect body = drawn_bounds(*load(std::string("Textures/Adventure/characters/") + pose + ".png"));
    EXPECT_GE(body.x, 4);
    EXPECT_LE(body.x + body.w - 1, 27);
    EXPECT_GE(body.y, 9);
    EXPECT_LE(body.y + body.h - 1, 31);
  }
  // Ground poses stand on the bottom row.
  for (const char* pose : {"Rozi", "rozi_idle1", "rozi_idle2", "rozi_right", "rozi_left", "rozi_short"}) {
    SCOPED_TRACE(pose);
    const SDL_Rect body = drawn_bounds(*load(std::string("Textures/Adventure/characters/") + pose + ".png"));
    EXPECT_EQ(body.y + body.h, 32);
  }
}

// How many pixels a picture's opaque run reaches from its edge, along one column or row.
int run_down(const SDL_Surface& picture, int x) {
  int y = 0;
  while (y < picture.h && !clear(picture, x, y)) ++y;
  return y;
}
int run_left(const SDL_Surface& picture, int y) {
  int x = picture.w - 1;
  while (x >= 0 && !clear(picture, x, y)) --x;
  return picture.w - 1 - x;
}

TEST(AssetTree, GrassEdgesAndCornersMeetWithoutASeam) {
  const Picture edge = load("Textures/Adventure/blocks/grass.png");
  const Picture inner = load("Textures/Adventure/blocks/grass_inner_corner.png");
  // Along the top the band is unbroken, and it ends as deep as it starts, so side by side
  // edges (and the same edge turned for a neighbour's side) line up.
  for (int x = 0; x < 32; ++x) EXPECT_GT(run_down(*edge, x), 0) << "gap in the grass at " << x;
  const int depth = run_down(*edge, 0);
  EXPECT_EQ(run_down(*edge, 31), depth);
  // The inner corner joins the edge of the cell above (turned to its right side) and the edge
  // of the cell to the right (along its top): it reaches exactly as far along both.
  EXPECT_EQ(run_left(*inner, 0), depth);
  EXPECT_EQ(run_down(*inner, 31), depth);
  // The outer corner's leaf sits at the top-right too, which is what the baking turns.
  const SDL_Rect leaf = drawn_bounds(*load("Textures/Adventure/blocks/grass_outer_corner.png"));
  EXPECT_GE(leaf.x, 16);
  EXPECT_LE(leaf.y + leaf.h, 16);
}

TEST(AssetTree, BlobPosesDifferFromOneAnother) {
  std::vector<std::string> seen;
  for (const char* pose : blob_poses)
    seen.push_back(read_bytes(location_helper::project_root() / "Textures/Adventure/characters" /
                              (std::string(pose) + ".png")));
  for (std::size_t a = 0; a < seen.size(); ++a)
    for (std::size_t b = a + 1; b < seen.size(); ++b) EXPECT_NE(seen[a], seen[b]) << blob_poses[a] << " " << blob_poses[b];
}

TEST(AssetTree, BoardPicturesAreSolidOrSeeThroughWhereTheyMustBe) {
  // Blocks, the floor and the arrow (drawn instead of the floor) cover their whole cell.
  for (const char* block : code_blocks) {
    const std::string name = block;
    if (name == "locked_overlay" || name == "selected_overlay") continue;
    SCOPED_TRACE(name);
    EXPECT_EQ(count_clear(*load("Textures/Dev/blocks/" + name + ".png")), 0);
  }
  // Overlays let the block beneath show: mostly see-through, with the middle clear.
  for (const char* overlay : {"locked_overlay", "selected_overlay"}) {
    SCOPED_TRACE(overlay);
    const Picture picture = load(std::string("Textures/Dev/blocks/") + overlay + ".png");
    EXPECT_GT(count_clear(*picture), 32 * 32 / 2);
    EXPECT_TRUE(clear(*picture, 12, 12));
  }
  // The avatar stands on the floor: transparent in its corners.
  for (const char* pose : {"nurd", "nurd_right", "nurd_left", "nurd_up", "nurd_down"}) {
    SCOPED_TRACE(pose);
    const Picture picture = load(std::string("Textures/Dev/characters/") + pose + ".png");
    EXPECT_TRUE(clear(*picture, 0, 0));
    EXPECT_TRUE(clear(*picture, 31, 31));
  }
}

TEST(AssetTree, SoundEffectsAreShortCleanAndEvenlyLoud) {
  std::vector<double> loudness;
  for (const char* effect : {"walk", "fall", "death", "jump"}) {
    SCOPED_TRACE(effect);
    const Decoded wav = decode(location_helper::project_root() / "Music/SoudEffects" / (std::string(effect) + ".wav"));
    ASSERT_FALSE(wav.samples.empty());
    EXPECT_GT(wav.seconds(), 0.03);
    EXPECT_LT(wav.seconds(), 1.0);
    // Faded in and out: no click at either end.
    EXPECT_LT(std::abs(wav.samples.front()), 100);
    EXPECT_LT(std::abs(wav.samples.back()), 100);
    double sum = 0;
    int peak = 0;
    for (Sint16 sample : wav.samples) peak = std::max(peak, std::abs(int{sample}));
    std::size_t counted = 0;
    for (Sint16 sample : wav.samples)
      if (std::abs(int{sample}) >= peak / 100) sum += double(sample) * sample, ++counted;
    loudness.push_back(std::sqrt(sum / counted));
  }
  const auto [quietest, loudest] = std::minmax_element(loudness.begin(), loudness.end());
  EXPECT_LT(*loudest / *quietest, 1.5) << "the effects' loudness differs by more than 3.5 dB";
}

TEST(AssetTree, ThemesLastAsLongAsTheirScoresAndLoopWithoutAClickOrGap) {
  const std::pair<Track, const char*> themes[] = {
      {Track::Menu, "menu.txt"}, {Track::Platformer, "platformer.txt"}, {Track::Developer, "developer.txt"}};
  for (const auto& [track, score_file] : themes) {
    const fs::path path = music::track_path(track);
    SCOPED_TRACE(path.filename().string());
    const Score score = parse_score(fs::path(HOTFIX_ASSET_SOURCES) / "music" / score_file);
    const double loop_seconds = static_cast<double>(score.loop_frames()) / synth::sample_rate;
    EXPECT_GE(loop_seconds, 45.0);
    // Decoded to exactly one loop: an MP3 encoder's delay and padding, left in, would be a
    // gap of silence every time the theme comes round.
    const Decoded sound = decode(path);
    ASSERT_EQ(sound.channels, 2);
    EXPECT_NEAR(sound.seconds(), loop_seconds, 0.001);
    // The jump from the last frame back to the first is no bigger than the steps inside.
    int largest_step = 0;
    for (std::size_t i = 2; i < sound.samples.size(); ++i)
      largest_step = std::max(largest_step, std::abs(sound.samples[i] - sound.samples[i - 2]));
    const std::size_t last = sound.samples.size() - 2;
    for (std::size_t side : {0u, 1u})
      EXPECT_LE(std::abs(sound.samples[side] - sound.samples[last + side]), largest_step);
    // And the music stream, which is how the game plays it, opens it too.
    Mix_Music* stream = Mix_LoadMUS(path.c_str());
    EXPECT_NE(stream, nullptr) << Mix_GetError();
    Mix_FreeMusic(stream);
  }
}

TEST(AssetTree, ThemesAreEquallyLoudAsTheGameDecodesThem) {
  // The menu and platform themes play at 0.2 and the developer theme at 0.1: that, and not
  // the files, is to make the one difference in level between the modes.
  std::vector<double> loudness;
  for (Track track : {Track::Menu, Track::Platformer, Track::Developer}) {
    const fs::path path = music::track_path(track);
    const Decoded sound = decode(path);
    loudness.push_back(integrated_loudness(sound.samples, sound.channels, sound.frequency));
    std::cout << path.filename().string() << ": " << loudness.back() << " LUFS\n";
    EXPECT_NEAR(loudness.back(), theme_loudness_lufs, 0.25) << path;
  }
  const auto [quietest, loudest] = std::minmax_element(loudness.begin(), loudness.end());
  EXPECT_LT(*loudest - *quietest, 0.5) << "LU between the loudest and the quietest theme";
}

TEST(AssetTree, TheSameSourcesGiveTheSameFiles) {
  TempDir fresh;
  const std::string command = std::string("\"") + HOTFIX_ASSET_GENERATOR + "\" \"" +
                              fresh.path().string() + "\" \"" + HOTFIX_ASSET_SOURCES + "\"";
  ASSERT_EQ(std::system(command.c_str()), 0);
  int compared = 0;
  for (const auto& entry : fs::recursive_directory_iterator(fresh.path())) {
    if (!entry.is_regular_file()) continue;
    const fs::path relative = fs::relative(entry.path(), fresh.path());
    EXPECT_EQ(read_bytes(entry.path()), read_bytes(location_helper::project_root() / relative)) << relative;
    ++compared;
  }
  EXPECT_GT(compared, 0);
}
