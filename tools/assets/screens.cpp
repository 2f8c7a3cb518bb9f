#include "screens.hpp"

#include <cmath>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "blob.hpp"
#include "help_pages.hpp"
#include "noise.hpp"
#include "plates.hpp"
#include "terrain.hpp"

namespace screens {
namespace {

// Rolling hills along a sine-like profile, for the outdoor scenes.
void hills(Canvas& canvas, int base_y, int height, double period, double phase, Rgba colour, Rgba rim) {
  for (int x = 0; x < canvas.width(); ++x) {
    const double wave = 0.5 + 0.5 * std::sin(x / period + phase) * std::cos(x / (period * 2.7) + phase * 1.3);
    const int top = base_y - static_cast<int>(wave * height);
    for (int y = top; y < canvas.height(); ++y) canvas.set(x, y, y == top ? rim : colour);
  }
}

// The outdoor backdrop of the title and the closing screen: sky, hills, clouds and a strip of
// the game's own ground along the bottom.
Canvas outdoors(const ArtSources& art, const PictureList& out, Rgba sky_top) {
  const Palette& p = art.palette;
  Canvas canvas(art_width, art_height);
  gradient(canvas, 0, 0, art_width, art_height, sky_top, p["sky"], 8);
  hills(canvas, 190, 40, 23, 0.4, mix(p["sky"], p["grass_dark"], 0.35), mix(p["sky"], p["grass"], 0.35));
  hills(canvas, 200, 28, 15, 2.0, mix(p["sky"], p["grass_dark"], 0.6), mix(p["sky"], p["grass"], 0.6));
  for (auto [name, x, y] : {std::tuple{asset_names::terrain::cloud2, 10, 20},
                            {asset_names::terrain::cloud1, 300, 8},
                            {asset_names::terrain::cloud3, 250, 88},
                            {asset_names::terrain::cloud2, 350, 70},
                            {asset_names::terrain::cloud3, 40, 95}})
    canvas.draw(made(out, terrain::folder / name), x, y);
  const Canvas& dirt = made(out, terrain::folder / asset_names::terrain::dirt_block);
  const Canvas& grass = made(out, terrain::folder / asset_names::terrain::grass);
  const Canvas& tuft = made(out, terrain::folder / asset_names::terrain::short_grass);
  for (int x = 0; x < art_width; x += 32) {
    canvas.draw(dirt, x, art_height - 32);
    canvas.draw(grass, x, art_height - 32);
    canvas.draw(tuft, x, art_height - 64);
  }
  return canvas;
}

Canvas title_screen(const ArtSources& art, const PictureList& out) {
  const Palette& p = art.palette;
  Canvas canvas = outdoors(art, out, mix(p["sky"], p["variable"], 0.55));
  canvas.draw(made(out, terrain::folder / asset_names::terrain::gbush), 60, art_height - 64);
  canvas.draw(made(out, terrain::folder / asset_names::terrain::rock), 250, art_height - 64);
  canvas.draw(made(out, terrain::folder / asset_names::terrain::door), 300, art_height - 64);
  // Kept clear of the button row (art x 80 to 320, y 112 to 152) and the logo's corner.
  canvas.draw(made(out, terrain::folder / asset_names::terrain::coin), 336, 104);
  canvas.draw(made(out, blob::folder / asset_names::blob::base).enlarged(2), 4, art_height - 32 - 64);
  // The name, big, with a dark rim and a drop shadow.
  const std::string name = "HOTFIX";
  constexpr int scale = 6;
  Canvas title = art.font.outlined(name, p["gold_light"], p["ink"], scale);
  Canvas shadow = title;
  for (int y = 0; y < shadow.height(); ++y)
    for (int x = 0; x < shadow.width(); ++x)
      if (shadow.at(x, y).a) shadow.set(x, y, with_alpha(p["ink"], 140));
  const int title_x = (art_width - title.width()) / 2, title_y = 18;
  canvas.draw(shadow, title_x + 4, title_y + 4);
  canvas.draw(title, title_x, title_y);
  // Shading on the letters' lower half.
  for (int y = title_y + title.height() / 2; y < title_y + title.height(); ++y)
    for (int x = title_x; x < title_x + title.width(); ++x)
      if (canvas.at(x, y) == p["gold_light"]) canvas.set(x, y, p["gold"]);
  const std::string tagline = "FIX THE GAME. THEN BEAT IT.";
  Canvas line = art.font.outlined(tagline, p["white"], p["ink"]);
  canvas.draw(line, (art_width - line.width()) / 2, title_y + title.height() + 8);
  return canvas;
}

Canvas studio_logo(const ArtSources& art) {
  const Palette& p = art.palette;
  Canvas logo(50, 50);
  logo.fill_ellipse(25, 25, 24, 24, p["ink"]);
  logo.fill_ellipse(25, 25, 22, 22, p["board"]);
  logo.fill_ellipse(25, 25, 20, 20, p["board_tile"]);
  // A wrench crossing a bug: the studio fixes things.
  for (int i = -9; i <= 9; ++i) {
    logo.fill_rect(25 + i - 1, 21 - i - 1, 3, 3, p["grey_light"]);
  }
  logo.fill_ellipse(16, 30, 5, 5, p["grey_light"]);
  logo.fill_ellipse(15, 31, 2, 2, p["board_tile"]);
  logo.fill_ellipse(34, 12, 5, 5, p["grey_light"]);
  logo.fill_ellipse(35, 11, 2, 2, p["board_tile"]);
  logo.fill_ellipse(30, 27, 5, 4, p["blob"]);
  logo.fill_rect(27, 25, 1, 1, p["ink"]);
  logo.fill_rect(31, 25, 1, 1, p["ink"]);
  const std::string name = "LOOPKIT";
  art.font.draw(logo, (50 - art.font.text_width(name)) / 2, 37, name, p["gold"]);
  return logo;
}

// The help screen's close button: 16 x 16 art doubled, so the game's 2.5 stretch gives 5 x 5.
Canvas close_button(const ArtSources& art) {
  const Palette& p = art.palette;
  Canvas small = plate(art, 16, 16, "", {p["danger"], p["danger_dark"], p["danger_light"]});
  for (int i = 0; i < 8; ++i) {
    for (int d : {0, 1}) {
      small.set(4 + i, 3 + i + d, p["ink"]);
      small.set(11 - i, 3 + i + d, p["ink"]);
    }
  }
  for (int i = 0; i < 8; ++i) {
    small.set(4 + i, 3 + i, p["white"]);
    small.set(11 - i, 3 + i, p["white"]);
  }
  return small.enlarged(2);
}

// --- crash and closing screens -------------------------------------------------------------

Canvas crash_screen(const ArtSources& art, TtfText& text) {
  const Palette& p = art.palette;
  Canvas canvas(window_width, window_height, p["crash_blue"]);
  constexpr std::string_view mono = "DejaVu Sans Mono";
  const Canvas banner = text.render(mono, 40, " HOTFIX ", p["crash_blue"]);
  const int banner_x = (window_width - banner.width()) / 2;
  canvas.fill_rect(banner_x, 150, banner.width(), banner.height(), p["crash_grey"]);
  canvas.draw(banner, banner_x, 150);
  const char* lines[] = {
      "A fatal exception 0B:10B has occurred in BLOB.SYS.",
      "The blob has crashed. The current level will be",
      "restarted.",
      "",
      "*  Press any key to restart the level.",
      "*  TAB: fix the code. The level restarts in",
      "   developer mode, where the rules can change.",
      "*  Spikes and the bottom of the world are fatal.",
      "   Jump higher, or change the rules in developer mode.",
  };
  int y = 270;
  for (const char* line : lines) {
    if (*line) canvas.draw(text.render(mono, 36, line, p["white"]), 200, y);
    y += 52;
  }
  const Canvas prompt = text.render(mono, 36, "Press any key to continue _", p["white"]);
  canvas.draw(prompt, (window_width - prompt.width()) / 2, y + 40);
  return canvas;
}

Canvas closing_screen(const ArtSources& art, const PictureList& out) {
  const Palette& p = art.palette;
  Canvas canvas = outdoors(art, out, mix(p["sky"], p["keyword"], 0.6));
  // Confetti in the game's colours.
  const char* confetti[] = {"gold", "blob", "flag", "variable", "keyword_light", "white"};
  for (int i = 0; i < 90; ++i) {
    const int x = static_cast<int>(noise::hash(i, 0, 77) % art_width);
    const int y = static_cast<int>(noise::hash(i, 1, 77) % 150);
    canvas.fill_rect(x, y, 2, 1 + static_cast<int>(noise::hash(i, 2, 77) % 2), p[confetti[i % 6]]);
  }
  const Canvas headline = art.font.outlined("YOU FIXED EVERY LEVEL!", p["gold_light"], p["ink"], 3);
  canvas.draw(headline, (art_width - headline.width()) / 2, 28);
  const Canvas thanks = art.font.outlined("THANKS FOR PLAYING", p["white"], p["ink"], 2);
  canvas.draw(thanks, (art_width - thanks.width()) / 2, 70);
  const Canvas prompt = art.font.outlined("PRESS ANY KEY", p["paper"], p["ink"]);
  canvas.draw(prompt, (art_width - prompt.width()) / 2, 100);
  canvas.draw(made(out, blob::folder / asset_names::blob::jump).enlarged(2), 168, art_height - 32 - 64);
  canvas.draw(made(out, terrain::folder / asset_names::terrain::door), 280, art_height - 64);
  canvas.draw(made(out, terrain::folder / asset_names::terrain::coin), 100, art_height - 80);
  return canvas;
}

}  // namespace

const Canvas& made(const PictureList& out, const std::filesystem::path& path) {
  for (const MadePicture& picture : out)
    if (picture.path == path) return picture.canvas;
  throw std::runtime_error("picture " + path.string() + " is not made yet");
}

void make(const ArtSources& art, TtfText& text, const HelpText& help, PictureList& out) {
  const Palette& p = art.palette;
  const auto add = [&](std::string_view name, Canvas canvas) {
    out.push_back({misc_folder / name, std::move(canvas)});
  };
  add(asset_names::misc::main_screen, title_screen(art, out));
  add(asset_names::misc::start_button, plate(art, 64, 32, "START", {p["flag"], p["flag_dark"], p["flag_light"]}, 2));
  add(asset_names::misc::help_button,
      plate(art, 64, 32, "HELP", {p["variable"], p["variable_dark"], p["variable_light"]}, 2));
  add(asset_names::misc::quit_button,
      plate(art, 64, 32, "QUIT", {p["danger"], p["danger_dark"], p["danger_light"]}, 2));
  add(asset_names::misc::studio_logo, studio_logo(art));
  add(asset_names::misc::close_button, close_button(art));
  help_pages::make(art, text, help, out);
  add(asset_names::misc::crash_screen, crash_screen(art, text));
  add(asset_names::misc::closing_screen, closing_screen(art, out));
}

}  // namespace screens
