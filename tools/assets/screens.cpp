#include "screens.hpp"

#include <cmath>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "noise.hpp"
#include "plates.hpp"

namespace screens {
namespace {

const std::filesystem::path misc = "Textures/Misc";
const std::filesystem::path tiles = "Textures/Adventure/blocks";
const std::filesystem::path blob = "Textures/Adventure/characters";
const std::filesystem::path dev_blocks = "Textures/Dev/blocks";
const std::filesystem::path dev_characters = "Textures/Dev/characters";

// A vertical blend from `top` to `bottom`, dithered in a 2 x 2 pattern so the bands stay crisp.
void gradient(Canvas& canvas, int x, int y, int width, int height, Rgba top, Rgba bottom, int steps = 6) {
  constexpr double dither[2][2] = {{0.0, 0.5}, {0.75, 0.25}};
  for (int row = 0; row < height; ++row) {
    const double level = row * double(steps) / height;
    for (int column = 0; column < width; ++column) {
      const int band = static_cast<int>(level + dither[row % 2][column % 2] * 0.999);
      canvas.set(x + column, y + row, mix(top, bottom, std::min(band, steps) / double(steps)));
    }
  }
}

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
  for (auto [name, x, y] : {std::tuple{"cloud2.png", 10, 20}, {"cloud1.png", 300, 8}, {"cloud3.png", 250, 88},
                            {"cloud2.png", 350, 70}, {"cloud3.png", 40, 95}})
    canvas.draw(made(out, tiles / name), x, y);
  const Canvas& dirt = made(out, tiles / "dirt_block.png");
  const Canvas& grass = made(out, tiles / "grass.png");
  const Canvas& tuft = made(out, tiles / "short_grass.png");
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
  canvas.draw(made(out, tiles / "gbush.png"), 60, art_height - 64);
  canvas.draw(made(out, tiles / "rock.png"), 250, art_height - 64);
  canvas.draw(made(out, tiles / "door.png"), 300, art_height - 64);
  // Kept clear of the button row (art x 80 to 320, y 112 to 152) and the logo's corner.
  canvas.draw(made(out, tiles / "Coin.png"), 336, 104);
  canvas.draw(made(out, blob / "Rozi.png").enlarged(2), 4, art_height - 32 - 64);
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

// --- help pages --------------------------------------------------------------------------

// A help page: a dark header band with the title, a panel, and lines of text at the left;
// the illustration is drawn by the caller into the right half.
class HelpPage {
 public:
  static constexpr int heading_size = 40, body_size = 30;

  HelpPage(const ArtSources& art, TtfText& text, std::string_view title) : art_(art), text_(text) {
    const Palette& p = art.palette;
    Canvas backdrop(art_width, art_height);
    gradient(backdrop, 0, 0, art_width, art_height, p["board_tile"], p["board"], 5);
    backdrop.fill_rect(0, 0, art_width, 24, p["ink"]);
    backdrop.fill_rect(0, 24, art_width, 1, p["gold_dark"]);
    for (int x = 0; x < art_width; x += 8) backdrop.set(x + (x / 8 % 2) * 4, 200 + (x / 8 % 3), p["board_tile_lit"]);
    canvas_ = backdrop.enlarged(art_scale);
    const Canvas heading = text_.render(heading_family, 56, title, p["gold_light"]);
    canvas_.draw(heading, (window_width - heading.width()) / 2, (24 * art_scale - heading.height()) / 2);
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
      if (right - x > width_limit) throw std::runtime_error("help text too wide: \"" + line.text + "\"");
      y += rendered.height() + (line.heading ? 6 : 4);
    }
  }

  // A picture enlarged by `scale`, with its top-left corner at window pixel (x, y).
  void picture(const Canvas& source, int x, int y, int scale = art_scale) { canvas_.draw(source.enlarged(scale), x, y); }

  void caption(int centre_x, int y, std::string_view words) {
    const Canvas rendered = text_.render(text_family, 26, words, art_.palette["grey_light"]);
    canvas_.draw(rendered, centre_x - rendered.width() / 2, y);
  }

  Canvas& canvas() { return canvas_; }

 private:
  const ArtSources& art_;
  TtfText& text_;
  Canvas canvas_;
};

// A little stretch of level made from the game's own tiles: rows of "A G S C D P" letters.
Canvas level_strip(const PictureList& out, const std::vector<std::string>& rows) {
  Canvas strip(static_cast<int>(rows.front().size()) * 32, static_cast<int>(rows.size()) * 32);
  const auto tile = [&](const char* name) -> const Canvas& { return made(out, tiles / name); };
  for (std::size_t y = 0; y < rows.size(); ++y) {
    for (std::size_t x = 0; x < rows[y].size(); ++x) {
      const int px = static_cast<int>(x) * 32, py = static_cast<int>(y) * 32;
      strip.draw(tile("air.png"), px, py);
      const char kind = rows[y][x];
      const bool ground_below = y + 1 < rows.size() && rows[y + 1][x] == 'G';
      switch (kind) {
        case 'G':
          strip.draw(tile("dirt_block.png"), px, py);
          if (y == 0 || rows[y - 1][x] != 'G') strip.draw(tile("grass.png"), px, py);
          break;
        case 'S': strip.draw(tile("spikes.png"), px, py); break;
        case 'C': strip.draw(tile("Coin.png"), px, py); break;
        case 'D': strip.draw(tile("door.png"), px, py); break;
        case 'P': strip.draw(tile("platform.png"), px, py); break;
        case 'c': strip.draw(tile("cloud1.png"), px, py); break;
        default: break;
      }
      if (kind != 'G' && kind != 'S' && kind != 'D' && ground_below) strip.draw(tile("short_grass.png"), px, py);
    }
  }
  return strip;
}

// A row of code blocks by file stem ("if", "one", "-" for floor, ">" for the arrow).
Canvas block_rows(const PictureList& out, const std::vector<std::vector<std::string>>& rows) {
  Canvas board(static_cast<int>(rows.front().size()) * 32, static_cast<int>(rows.size()) * 32);
  for (std::size_t y = 0; y < rows.size(); ++y) {
    for (std::size_t x = 0; x < rows[y].size(); ++x) {
      const std::string& name = rows[y][x];
      const std::string file = name == "-" ? "dev_block.png" : name == ">" ? "arrow_right.png" : name + "_block.png";
      board.draw(made(out, dev_blocks / file), static_cast<int>(x) * 32, static_cast<int>(y) * 32);
    }
  }
  return board;
}

// The caption'th caption of the page's words; throws naming the page when it has too few.
const std::string& caption(const HelpPageText& words, std::size_t index) {
  if (index >= words.captions.size())
    throw std::runtime_error("help page \"" + words.title + "\" needs " + std::to_string(index + 1) + " captions");
  return words.captions[index];
}

Canvas help_goal(const ArtSources& art, TtfText& text, const PictureList& out, const HelpPageText& words) {
  HelpPage page(art, text, words.title);
  page.lines(70, 130, words.lines);
  const Canvas strip = level_strip(out, {"AcAAAA", "AAACAA", "AAAPPD", "GGSGGG"});
  page.picture(strip, 880, 190, 3);
  page.picture(made(out, blob / "rozi_right.png"), 880 + 96, 190 + 2 * 96, 3);
  page.caption(880 + strip.width() * 3 / 2, 190 + strip.height() * 3 + 16, caption(words, 0));
  return page.canvas();
}

Canvas help_developer(const ArtSources& art, TtfText& text, const PictureList& out, const HelpPageText& words) {
  HelpPage page(art, text, words.title);
  page.lines(70, 130, words.lines);
  const Canvas board = block_rows(out, {{"-", "-", "-", "-"}, {"-", "-", "jump", "-"}, {"-", "-", "-", "equal"}});
  Canvas scene = board;
  scene.draw(made(out, dev_characters / "nurd_right.png"), 32, 32);
  scene.draw(made(out, dev_blocks / "selected_overlay.png"), 64, 32);
  scene.draw(made(out, dev_blocks / "locked_overlay.png"), 96, 64);
  page.picture(scene, 930, 200, 4);
  page.caption(930 + 256, 200 + 384 + 16, caption(words, 0));
  return page.canvas();
}

Canvas help_statements(const ArtSources& art, TtfText& text, const PictureList& out, const HelpPageText& words) {
  HelpPage page(art, text, words.title);
  page.lines(70, 130, words.lines);
  const Canvas assignment = block_rows(out, {{"speed", "equal", "two"}});
  page.picture(assignment, 980, 140, 3);
  const Canvas example = block_rows(out, {{"if", "one", "equal", "one"}, {">", "jump", "equal", "two"}});
  page.picture(example, 920, 350, 3);
  page.caption(920 + 192, 350 + 192 + 14, caption(words, 0));
  return page.canvas();
}

Canvas help_tips(const ArtSources& art, TtfText& text, const PictureList& out, const HelpPageText& words) {
  HelpPage page(art, text, words.title);
  page.lines(70, 130, words.lines, 880);
  page.picture(block_rows(out, {{"speed", "equal", "minus", "one"}}), 1010, 150, 3);
  page.caption(1010 + 192, 150 + 96 + 12, caption(words, 0));
  page.picture(block_rows(out, {{"jump", "equal", "zero"}}), 1058, 330, 3);
  page.caption(1058 + 144, 330 + 96 + 12, caption(words, 1));
  page.picture(made(out, blob / "rozi_short.png"), 1280, 620, 6);
  return page.canvas();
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
  canvas.draw(made(out, blob / "rozi_long.png").enlarged(2), 168, art_height - 32 - 64);
  canvas.draw(made(out, tiles / "door.png"), 280, art_height - 64);
  canvas.draw(made(out, tiles / "Coin.png"), 100, art_height - 80);
  return canvas;
}

}  // namespace

const Canvas& made(const PictureList& out, const std::filesystem::path& path) {
  for (const MadePicture& picture : out)
    if (picture.path == path) return picture.canvas;
  throw std::runtime_error("picture " + path.string() + " is not made yet");
}

void make(const ArtSources& art, TtfText& text, const std::vector<HelpPageText>& help, PictureList& out) {
  const Palette& p = art.palette;
  const auto add = [&](const char* name, Canvas canvas) { out.push_back({misc / name, std::move(canvas)}); };
  add("main_screen.png", title_screen(art, out));
  add("start_button.png", plate(art, 64, 32, "START", {p["flag"], p["flag_dark"], p["flag_light"]}, 2));
  add("help_button.png", plate(art, 64, 32, "HELP", {p["variable"], p["variable_dark"], p["variable_light"]}, 2));
  add("quit_button.png", plate(art, 64, 32, "QUIT", {p["danger"], p["danger_dark"], p["danger_light"]}, 2));
  add("studio_logo.png", studio_logo(art));
  add("X.png", close_button(art));
  // Each help page's picture, in the order of the pages in the help text.
  using DrawPage = Canvas (*)(const ArtSources&, TtfText&, const PictureList&, const HelpPageText&);
  const std::pair<const char*, DrawPage> pages[] = {{"help_screen.png", help_goal},
                                                    {"help_screen2.png", help_developer},
                                                    {"help_screen3.png", help_statements},
                                                    {"help_screen4.png", help_tips}};
  if (help.size() != std::size(pages))
    throw std::runtime_error("the help text has " + std::to_string(help.size()) + " pages; the game shows " +
                             std::to_string(std::size(pages)));
  for (std::size_t index = 0; index < help.size(); ++index)
    add(pages[index].first, pages[index].second(art, text, out, help[index]));
  add("bluescreen_unknown.png", crash_screen(art, text));
  add("the_end.png", closing_screen(art, out));
}

}  // namespace screens
