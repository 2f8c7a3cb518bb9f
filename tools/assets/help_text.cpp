#include "help_text.hpp"

#include <fstream>
#include <stdexcept>
#include <string_view>

namespace {

constexpr std::string_view white_space = " \t\r";

std::string_view trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(white_space);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(white_space) - first + 1);
}

// One entry: its keyword and the words after it.
struct Entry {
  std::string_view keyword;
  std::string_view words;
};

Entry entry_of(std::string_view line) {
  const auto end = line.find_first_of(white_space);
  if (end == std::string_view::npos) return {line, {}};
  return {line.substr(0, end), trimmed(line.substr(end))};
}

void add_entry(std::vector<HelpPageText>& pages, const Entry& entry) {
  if (entry.keyword == "page") {
    if (entry.words.empty()) throw std::runtime_error("a page needs a title");
    pages.push_back({std::string(entry.words), {}, {}});
    return;
  }
  if (pages.empty()) throw std::runtime_error("\"" + std::string(entry.keyword) + "\" before the first page");
  HelpPageText& page = pages.back();
  if (entry.keyword == "heading") page.lines.push_back({std::string(entry.words), true});
  else if (entry.keyword == "text") page.lines.push_back({std::string(entry.words)});
  else if (entry.keyword == "gap") page.lines.push_back({});
  else if (entry.keyword == "caption") page.captions.emplace_back(entry.words);
  else if (entry.keyword == "key") {
    const auto bar = entry.words.find('|');
    if (bar == std::string_view::npos) throw std::runtime_error("a key line needs \"|\" between the keys and what they do");
    page.lines.push_back({std::string(trimmed(entry.words.substr(0, bar))) + '\t' +
                          std::string(trimmed(entry.words.substr(bar + 1)))});
  } else {
    throw std::runtime_error("unknown entry \"" + std::string(entry.keyword) + "\"");
  }
}

}  // namespace

std::vector<HelpPageText> parse_help_pages(const std::filesystem::path& path) {
  std::ifstream file(path);
  if (!file) throw std::runtime_error("cannot read " + path.string());
  std::vector<HelpPageText> pages;
  std::string line;
  int number = 0;
  while (std::getline(file, line)) {
    ++number;
    const std::string_view content = trimmed(line);
    if (content.empty() || content.front() == '#') continue;
    try {
      add_entry(pages, entry_of(content));
    } catch (const std::runtime_error& error) {
      throw std::runtime_error(path.string() + ":" + std::to_string(number) + ": " + error.what());
    }
  }
  if (pages.empty()) throw std::runtime_error(path.string() + ": no pages");
  return pages;
}
