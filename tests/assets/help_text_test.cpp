// The help pages' words as text.
#include "help_text.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>

#include "support/media_fixture.hpp"

namespace {

// A line as the page shows it: its text and whether it is a heading.
std::vector<std::pair<std::string, bool>> shown(const std::vector<HelpLine>& lines) {
  std::vector<std::pair<std::string, bool>> result;
  for (const HelpLine& line : lines) result.emplace_back(line.text, line.heading);
  return result;
}

}  // namespace

TEST(HelpText, ReadsPagesLinesKeysCaptionsAndExamples) {
  TempDir dir;
  const std::filesystem::path file = dir.write("pages.txt",
                                               "hint turn the pages\n"
                                               "# the first page\n"
                                               "page THE GAME\n"
                                               "heading Controls\n"
                                               "key A D  or  \xE2\x86\x90 \xE2\x86\x92 | run\n"
                                               "key              | on and on\n"
                                               "  gap\n"
                                               "\n"
                                               "text Coins #1 are a bonus.  \r\n"
                                               "caption a coin\n"
                                               "page TIPS\n"
                                               "caption one\n"
                                               "caption two\n"
                                               "example JUMP = - 1 | UPSIDE DOWN | falls up | and walks on the ceiling\n");
  const HelpText help = parse_help_pages(file);
  EXPECT_EQ(help.file, file.string());
  EXPECT_EQ(help.hint, "turn the pages");
  const std::vector<HelpPageText>& pages = help.pages;
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[0].title, "THE GAME");
  EXPECT_EQ(shown(pages[0].lines), (std::vector<std::pair<std::string, bool>>{
                                       {"Controls", true},
                                       {"A D  or  \xE2\x86\x90 \xE2\x86\x92\trun", false},
                                       {"\ton and on", false},
                                       {"", false},
                                       {"Coins #1 are a bonus.", false}}));
  EXPECT_EQ(pages[0].lines[4].where, file.string() + ":9");
  EXPECT_EQ(pages[0].captions, std::vector<std::string>{"a coin"});
  EXPECT_EQ(pages[1].where, file.string() + ":11");
  EXPECT_TRUE(pages[1].lines.empty());
  EXPECT_EQ(pages[1].captions, (std::vector<std::string>{"one", "two"}));
  ASSERT_EQ(pages[1].examples.size(), 1u);
  const HelpExample& example = pages[1].examples[0];
  EXPECT_EQ(example.statement, "JUMP = - 1");
  EXPECT_EQ(example.name, "UPSIDE DOWN");
  EXPECT_EQ(example.lines, (std::vector<std::string>{"falls up", "and walks on the ceiling"}));
  EXPECT_EQ(example.where, file.string() + ":14");
}

TEST(HelpText, AMalformedEntryNamesItsFileAndLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"text before any page\n", "pages.txt:1: \"text\" before the first page"},
      {"page A\nbold words\n", "pages.txt:2: unknown entry \"bold\""},
      {"page A\n\nkey W jump\n", "pages.txt:3: a key line needs one \"|\""},
      {"page A\nkey W | jump | high\n", "pages.txt:2: a key line needs one \"|\""},
      {"page\n", "pages.txt:1: a page needs a title"},
      {"page A\r\nexample JUMP = 2 | HIGHER\r\n", "pages.txt:2: an example needs a statement, a name and a line"},
      {"page A\nexample | HIGHER | up\n", "pages.txt:2: an example needs a statement"},
      {"hint one\npage A\nhint two\n", "pages.txt:3: a second hint"},
      {"# nothing but a comment\n", "pages.txt: no pages"},
      {"page A\nboard 0 | start\n", "pages.txt:2: a board before the page's \"presses\""},
      {"page A\nmakes {}\n", "pages.txt:2: \"makes\" before the page's \"presses\""},
      {"page A\npresses keys.txt\nboard 3 | end\n", "pages.txt:3: a board after 3 presses; the key sequence has 2"},
      {"page A\npresses keys.txt\nboard two | end\n", "pages.txt:3: a board needs the number of presses first"},
      {"page A\npresses keys.txt\nboard 2\n", "pages.txt:3: a board needs one or two caption lines"},
      {"page A\npresses keys.txt\nmakes jump 2\n", "pages.txt:3: \"jump 2\" is not a map"},
      {"page A\npresses bad_keys.txt\n", "bad_keys.txt: unknown key \"Jump\""},
      {"page A\npresses missing.txt\n", "pages.txt:2: cannot read "},
  };
  for (const auto& [text, message] : cases) {
    TempDir dir;
    dir.write("keys.txt", "D,Down\n");
    dir.write("bad_keys.txt", "D,Jump\n");
    try {
      parse_help_pages(dir.write("pages.txt", text));
      ADD_FAILURE() << "accepted: " << text;
    } catch (const std::runtime_error& error) {
      EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
    }
  }
}

TEST(HelpText, AMissingFileIsNamed) {
  TempDir dir;
  EXPECT_THROW(
      {
        try {
          parse_help_pages(dir.path() / "pages.txt");
        } catch (const std::runtime_error& error) {
          EXPECT_NE(std::string(error.what()).find("cannot read " + (dir.path() / "pages.txt").string()),
                    std::string::npos)
              << error.what();
          throw;
        }
      },
      std::runtime_error);
}
