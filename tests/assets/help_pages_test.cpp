// The help pictures: the words of the help text drawn onto the slides the game loads, and a
// help text that does not fit its pictures stopped with the line to change.
#include "help_pages.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "avatar.hpp"
#include "blob.hpp"
#include "code_blocks.hpp"
#include "screens.hpp"
#include "support/media_fixture.hpp"
#include "terrain.hpp"

namespace {

const std::filesystem::path sources = HOTFIX_ASSET_SOURCES;

// The committed help text, its key sequences named by absolute path, so that a copy of it in
// any folder draws the same pages.
std::string committed_pages() {
  std::ifstream file(sources / "help" / "pages.txt");
  std::string text, line;
  while (std::getline(file, line)) {
    if (line.starts_with("presses "))
      line = "presses " + (sources / "help" / line.substr(8)).lexically_normal().string();
    text += line + "\n";
  }
  return text;
}

// The tiles, blocks and characters the help pictures are made of, made once.
const PictureList& cell_pictures() {
  static const PictureList pictures = [] {
    const ArtSources art = ArtSources::load(sources / "art");
    PictureList made;
    terrain::make(art, made);
    blob::make(art, made);
    code_blocks::make(art, made);
    avatar::make(art, made);
    return made;
  }();
  return pictures;
}

PictureList help_pictures(const std::filesystem::path& pages_file) {
  const ArtSources art = ArtSources::load(sources / "art");
  TtfText text;
  PictureList out = cell_pictures();
  const std::size_t before = out.size();
  help_pages::make(art, text, parse_help_pages(pages_file), out);
  return {out.begin() + static_cast<std::ptrdiff_t>(before), out.end()};
}

// The 1-based number of the line of `text` that holds `marker`.
int line_of(const std::string& text, const std::string& marker) {
  const auto at = text.find(marker);
  EXPECT_NE(at, std::string::npos) << marker;
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
}

}  // namespace

TEST(HelpPages, TheCommittedTextMakesTheFourSlidesTheGameLoads) {
  TempDir dir;
  const PictureList pictures = help_pictures(dir.write("pages.txt", committed_pages()));
  std::vector<std::string> names;
  for (const MadePicture& picture : pictures) {
    names.push_back(picture.path.string());
    EXPECT_EQ(picture.canvas.width(), screens::window_width);
    EXPECT_EQ(picture.canvas.height(), screens::window_height);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"Textures/Misc/help_screen.png", "Textures/Misc/help_screen2.png",
                                             "Textures/Misc/help_screen3.png", "Textures/Misc/help_screen4.png"}));
}

struct BrokenText {
  const char* name;
  std::string from, to;  // the change to the committed text
  std::string marker;    // text on the line the message must name
  std::string message;
};

TEST(HelpPages, AHelpTextThatDoesNotFitNamesTheLineToChange) {
  const std::string committed = committed_pages();
  const std::string too_long(60, 'W');
  const BrokenText cases[] = {
      {"a rule without a picture", "example JUMP = 2 ", "example JUMP = 3 ", "example JUMP = 3",
       "no picture for \"JUMP = 3\""},
      {"an example of three lines", "| as hard: over walls too tall.", "| as hard: | over walls too tall.",
       "example JUMP = 2", "room for 2 lines"},
      {"a line too wide", "text Locked blocks never move.", "text " + too_long, too_long, "too wide"},
      {"a name too wide", "| FLOAT ", "| FLOATING AND FLOATING ", "FLOATING", "too wide"},
      {"a caption missing", "caption spikes, a coin, a platform and the door\n", "", "page THE PLATFORM GAME",
       "has 0 captions; its pictures take 1"},
      {"a fifth page", "caption gold: with the rule   grey: without\n",
       "caption gold: with the rule   grey: without\npage MORE\n", "page MORE", "5 pages; the game shows 4"},
      {"text on the examples page", "page JUMP AND VEL\n", "page JUMP AND VEL\ntext more words\n", "text more words",
       "no room for lines of text"},
      {"an example on a page of text", "caption holding JUMP; the = is locked\n",
       "caption holding JUMP; the = is locked\nexample VEL = 2 | FAST | quick\n", "example VEL = 2 | FAST",
       "no room for examples"},
      {"too few boards", "board 2  | D, then \u2193 | takes hold of JUMP\nboard 4  | W W: JUMP goes up | beside the locked =\n", "",
       "page YOUR FIRST RULE",
       "shows 4 or 5 boards, not 3"},
      {"a last board before the last press", "board 18 |", "board 17 |", "board 17 |",
       "the last board shows the board after all 18 presses"},
      {"a rule the presses do not make", "makes {'jump': 2}", "makes {'jump': 3}", "makes {'jump': 3}",
       "the presses make {'jump': 2}, not {'jump': 3}"},
      {"a caption too wide", "| JUMP lies below the IF", "| JUMP lies below the IF, left of the two =", "JUMP lies below",
       "too wide"},
  };
  for (const BrokenText& broken : cases) {
    SCOPED_TRACE(broken.name);
    std::string text = committed;
    const auto at = text.find(broken.from);
    ASSERT_NE(at, std::string::npos) << broken.from;
    text.replace(at, broken.from.size(), broken.to);
    TempDir dir;
    const std::filesystem::path file = dir.write("pages.txt", text);
    try {
      help_pictures(file);
      ADD_FAILURE() << "drawn";
    } catch (const std::runtime_error& error) {
      const std::string where = file.string() + ":" + std::to_string(line_of(text, broken.marker)) + ": ";
      EXPECT_EQ(std::string(error.what()).rfind(where, 0), 0u) << error.what() << "\nexpected to start " << where;
      EXPECT_NE(std::string(error.what()).find(broken.message), std::string::npos) << error.what();
    }
  }
}
