// SPDX-License-Identifier: GPL-3.0-or-later
#include "help_text.hpp"

#include <charconv>
#include <stdexcept>
#include <string_view>

#include "base/file_reader.hpp"
#include "board_keys.hpp"

namespace {

constexpr std::size_t pages_file_limit = 64 * 1024;
constexpr std::size_t presses_file_limit = 64 * 1024;
constexpr std::size_t most_caption_lines = 2;
// The parts of `words` between the bars, each trimmed.
std::vector<std::string> bar_parts(std::string_view words) {
  std::vector<std::string> parts;
  for (;;) {
    const auto bar = words.find('|');
    parts.emplace_back(file_reader::trimmed(words.substr(0, bar)));
    if (bar == std::string_view::npos) return parts;
    words.remove_prefix(bar + 1);
  }
}

// One entry: its keyword and the words after it.
struct Entry {
  std::string_view keyword;
  std::string_view words;
  std::string where;
};

Entry entry_of(std::string_view line, std::string where) {
  const auto end = line.find_first_of(file_reader::line_white_space);
  if (end == std::string_view::npos) return {line, {}, std::move(where)};
  return {line.substr(0, end), file_reader::trimmed(line.substr(end)), std::move(where)};
}

std::vector<SDL_Keycode> read_presses(const std::filesystem::path& file) {
  try {
    // One line, as hotfix-board --solve writes it.
    const std::string keys = file_reader::read_file(file, presses_file_limit, "a key sequence");
    std::vector<SDL_Keycode> presses;
    for (const KeyPress& press : parse_key_list(file_reader::trimmed(std::string_view(keys).substr(0, keys.find('\n')))))
      presses.push_back(press.key);
    return presses;
  } catch (const BadKeyName& error) {
    throw std::runtime_error(file.string() + ": " + error.what());
  }
}

void add_entry(HelpText& help, const Entry& entry, const std::filesystem::path& folder) {
  const std::string words(entry.words);
  std::vector<HelpPageText>& pages = help.pages;
  if (entry.keyword == "hint") {
    if (!help.hint.empty()) throw std::runtime_error("a second hint");
    if (words.empty()) throw std::runtime_error("a hint needs words");
    help.hint = words;
    return;
  }
  if (entry.keyword == "page") {
    if (words.empty()) throw std::runtime_error("a page needs a title");
    pages.push_back({words, {}, {}, {}, entry.where, std::nullopt, {}});
    return;
  }
  if (pages.empty()) throw std::runtime_error("\"" + std::string(entry.keyword) + "\" before the first page");
  HelpPageText& page = pages.back();
  if (entry.keyword == "heading") {
    page.lines.push_back({words, true, entry.where});
  } else if (entry.keyword == "text") {
    page.lines.push_back({words, false, entry.where});
  } else if (entry.keyword == "gap") {
    page.lines.push_back({"", false, entry.where});
  } else if (entry.keyword == "caption") {
    page.captions.push_back(words);
  } else if (entry.keyword == "key") {
    const std::vector<std::string> parts = bar_parts(words);
    if (parts.size() != 2)
      throw std::runtime_error("a key line needs one \"|\" between the keys and what they do");
    page.lines.push_back({parts[0] + '\t' + parts[1], false, entry.where});
  } else if (entry.keyword == "example") {
    std::vector<std::string> parts = bar_parts(words);
    if (parts.size() < 3 || parts[0].empty() || parts[1].empty())
      throw std::runtime_error("an example needs a statement, a name and a line, split by \"|\"");
    page.examples.push_back({parts[0], parts[1], {parts.begin() + 2, parts.end()}, entry.where});
  } else if (entry.keyword == "presses") {
    if (page.presses) throw std::runtime_error("a second key sequence on one page");
    if (words.empty()) throw std::runtime_error("\"presses\" needs the key sequence's file");
    page.presses = HelpPresses{read_presses((folder / words).lexically_normal()), entry.where, std::nullopt, {}};
  } else if (entry.keyword == "makes") {
    if (!page.presses) throw std::runtime_error("\"makes\" before the page's \"presses\"");
    page.presses->makes = parse_param_map(words);
    if (!page.presses->makes) throw std::runtime_error("\"" + words + "\" is not a map like {'jump': 2}");
    page.presses->makes_where = entry.where;
  } else if (entry.keyword == "board") {
    if (!page.presses) throw std::runtime_error("a board before the page's \"presses\"");
    std::vector<std::string> parts = bar_parts(words);
    std::size_t count = 0;
    const auto [end, error] = std::from_chars(parts[0].data(), parts[0].data() + parts[0].size(), count);
    if (error != std::errc{} || end != parts[0].data() + parts[0].size())
      throw std::runtime_error("a board needs the number of presses first, not \"" + parts[0] + "\"");
    if (count > page.presses->keys.size())
      throw std::runtime_error("a board after " + std::to_string(count) + " presses; the key sequence has " +
                               std::to_string(page.presses->keys.size()));
    if (parts.size() < 2 || parts.size() > 1 + most_caption_lines)
      throw std::runtime_error("a board needs one or two caption lines after its number, split by \"|\"");
    page.boards.push_back({count, {parts.begin() + 1, parts.end()}, entry.where});
  } else {
    throw std::runtime_error("unknown entry \"" + std::string(entry.keyword) + "\"");
  }
}

}  // namespace

HelpText parse_help_pages(const std::filesystem::path& path) {
  const std::string text = file_reader::read_file(path, pages_file_limit, "a help pages file");
  HelpText help{path.string(), {}, {}};
  std::string_view rest = text;
  for (int number = 1; !rest.empty(); ++number) {
    const auto end = rest.find('\n');
    const std::string_view content = file_reader::trimmed(rest.substr(0, end));
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    if (content.empty() || content.front() == '#') continue;
    const std::string where = path.string() + ":" + std::to_string(number);
    try {
      add_entry(help, entry_of(content, where), path.parent_path());
    } catch (const std::runtime_error& error) {
      throw std::runtime_error(where + ": " + error.what());
    }
  }
  if (help.pages.empty()) throw std::runtime_error(path.string() + ": no pages");
  return help;
}
