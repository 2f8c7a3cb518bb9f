// The help pages' words as text.
#include "help_text.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

#include "support/media_fixture.hpp"

TEST(HelpText, ReadsPagesLinesKeysAndCaptions) {
  TempDir dir;
  const std::vector<HelpPageText> pages = parse_help_pages(dir.write("pages.txt",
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
                                                                     "caption two\n"));
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[0].title, "THE GAME");
  EXPECT_EQ(pages[0].lines, (std::vector<HelpLine>{{"Controls", true},
                                                   {"A D  or  \xE2\x86\x90 \xE2\x86\x92\trun"},
                                                   {"\ton and on"},
                                                   {""},
                                                   {"Coins #1 are a bonus."}}));
  EXPECT_EQ(pages[0].captions, std::vector<std::string>{"a coin"});
  EXPECT_TRUE(pages[1].lines.empty());
  EXPECT_EQ(pages[1].captions, (std::vector<std::string>{"one", "two"}));
}

TEST(HelpText, AMalformedEntryNamesItsLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"text before any page\n", "pages.txt:1: \"text\" before the first page"},
      {"page A\nbold words\n", "pages.txt:2: unknown entry \"bold\""},
      {"page A\n\nkey W jump\n", "pages.txt:3: a key line needs \"|\""},
      {"page\n", "pages.txt:1: a page needs a title"},
      {"# nothing but a comment\n", "pages.txt: no pages"},
  };
  for (const auto& [text, message] : cases) {
    TempDir dir;
    try {
      parse_help_pages(dir.write("pages.txt", text));
      ADD_FAILURE() << "accepted: " << text;
    } catch (const std::runtime_error& error) {
      EXPECT_NE(std::string(error.what()).find(message), std::string::npos) << error.what();
    }
  }
}
