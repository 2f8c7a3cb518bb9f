// hotfix-assets: writes the game's whole asset tree (Textures/ and Music/) from the sources in
// tools/assets: the palette, font and pixel grids of art/, the drawing code, the scores of
// music/ and the synthesiser, the themes brought to one loudness.
//
//   hotfix-assets <asset root> <tools/assets folder>
//
// Everything is made in a staging folder first and then renamed into place file by file, so a
// game (or a second build) reading the tree never sees a half-written file.
#include <SDL.h>
#include <SDL_ttf.h>
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "art_sources.hpp"
#include "audio_files.hpp"
#include "avatar.hpp"
#include "base/asset_names.hpp"
#include "blob.hpp"
#include "code_blocks.hpp"
#include "loudness.hpp"
#include "score.hpp"
#include "screens.hpp"
#include "sound_effects.hpp"
#include "terrain.hpp"
#include "ttf_text.hpp"

namespace fs = std::filesystem;

namespace {

struct Music {
  const char* score;
  std::string_view file;  // in the themes' folder
};
constexpr Music themes[] = {{"menu.txt", asset_names::theme::menu},
                            {"platformer.txt", asset_names::theme::platformer},
                            {"developer.txt", asset_names::theme::developer}};

void move_into_place(const fs::path& staging, const fs::path& root) {
  std::vector<fs::path> made;
  for (const auto& entry : fs::recursive_directory_iterator(staging))
    if (entry.is_regular_file()) made.push_back(entry.path());
  for (const fs::path& file : made) {
    const fs::path target = root / fs::relative(file, staging);
    fs::create_directories(target.parent_path());
    fs::rename(file, target);
  }
}

// Every theme at one loudness as the game will decode it. The MP3 encoder takes a little off
// (a quarter of a LU for the platform theme), so that theme is aimed that much higher.
void write_theme(const fs::path& file, synth::Stereo loop) {
  if (file.extension() != ".mp3") {
    bring_to_loudness(loop, theme_loudness_lufs, theme_peak_limit);
    write_wav(file, loop);
    return;
  }
  synth::Stereo on_target = loop;
  bring_to_loudness(on_target, theme_loudness_lufs, theme_peak_limit);
  const double encoding_loss = theme_loudness_lufs - integrated_loudness(decode_mp3(encode_mp3(on_target)));
  bring_to_loudness(loop, theme_loudness_lufs + encoding_loss, theme_peak_limit);
  write_mp3(file, loop);
}

void generate(const fs::path& root, const fs::path& sources, const fs::path& staging) {
  const ArtSources art = ArtSources::load(sources / "art");
  TtfText text;
  PictureList pictures;
  terrain::make(art, pictures);
  blob::make(art, pictures);
  code_blocks::make(art, pictures);
  avatar::make(art, pictures);
  screens::make(art, text, parse_help_pages(sources / "help" / "pages.txt"), pictures);
  for (const MadePicture& picture : pictures) save_png(picture.canvas, staging / picture.path);

  for (const sound_effects::Effect& effect : sound_effects::make())
    write_wav_mono(staging / effect.path, effect.samples);
  for (const Music& theme : themes) {
    write_theme(staging / asset_names::theme_folder / theme.file,
                render_score(parse_score(sources / "music" / theme.score)));
  }
  move_into_place(staging, root);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <asset root> <tools/assets folder>\n", argv[0]);
    return 2;
  }
  const fs::path root = argv[1];
  // Inside the (ignored) Textures folder: the same file system as the tree, out of git's sight.
  const fs::path staging = root / "Textures" / (".staging-" + std::to_string(getpid()));
  int status = 0;
  if (TTF_Init() != 0) {
    std::fprintf(stderr, "hotfix-assets: cannot start font rendering: %s\n", TTF_GetError());
    return 1;
  }
  try {
    generate(root, argv[2], staging);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "hotfix-assets: %s\n", error.what());
    status = 1;
  }
  std::error_code ignored;
  fs::remove_all(staging, ignored);
  TTF_Quit();
  return status;
}
