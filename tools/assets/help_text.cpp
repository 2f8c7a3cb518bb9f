#include "help_text.hpp"

#include <stdexcept>
#include <string_view>

#include "base/file_reader.hpp"

namespace {

constexpr std::size_t pages_file_limit = 64 * 1024;
constexpr std::string_view white_space = " \t\r";

std::string_view trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(white_space);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(white_space) - first + 1);
}

// The parts of `words` between the bars, each trimmed.
std::vector<std::string> bar_parts(std::string_view words) {
  std::vector<std::string> parts;
  for (;;) {
    const auto bar = words.find('|');
    parts.emplace_back(trimmed(words.substr(0, bar)));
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
  const auto end = line.find_first_of(white_space);
  if (end == std::string_view::npos) return {line, {}, std::move(where)};
  return {line.substr(0, end), trimmed(line.substr(end)), std::move(where)};
}

void add_entry(HelpText& help, const Entry& entry) {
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
    pages.push_back({words, {}, {}, {}, entry.where});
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
    const std::string_view content = trimmed(rest.substr(0, end));
    rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
    if (content.empty() || content.front() == '#') continue;
    const std::string where = path.string() + ":" + std::to_string(number);
    try {
      add_entry(help, entry_of(content, where));
    } catch (const std::runtime_error& error) {
      throw std::runtime_error(where + ": " + error.what());
    }
  }
  if (help.pages.empty()) throw std::runtime_error(path.string() + ": no pages");
  return help;
}
