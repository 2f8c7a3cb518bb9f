// SPDX-License-Identifier: GPL-3.0-or-later
#include "platformer/level_teaching.hpp"

#include <algorithm>
#include <optional>

#include "base/excerpt.hpp"
#include "base/fatal_error.hpp"
#include "base/file_reader.hpp"
#include "base/location_helper.hpp"
#include "platformer/level_file.hpp"

namespace platformer {
namespace {

// Characters, not bytes: a "·" or an "…" is one.
std::size_t characters(std::string_view text) {
  std::size_t count = 0;
  for (const char byte : text)
    if ((static_cast<unsigned char>(byte) & 0xC0) != 0x80) ++count;
  return count;
}

std::string words_of(std::string_view kind, std::string_view words, int line) {
  if (words.empty()) throw LevelFileError(line, 0, "\"" + std::string(kind) + "\" needs its words after it");
  if (characters(words) > longest_teaching_words)
    throw LevelFileError(line, 0,
                         "the " + std::string(kind) + " is " + std::to_string(characters(words)) +
                             " characters long; at most " + std::to_string(longest_teaching_words) +
                             " fit the banner");
  return std::string(words);
}

}  // namespace

LevelTeaching read_teaching_text(std::string_view text) {
  LevelTeaching teaching;
  bool titled = false;
  const std::vector<std::string_view> lines = file_reader::text_lines(file_reader::without_byte_order_mark(text));
  for (std::size_t index = 0; index < lines.size(); ++index) {
    const int line = static_cast<int>(index) + 1;
    const std::string_view entry = file_reader::trimmed(lines[index]);
    if (entry.empty() || entry.front() == '#') continue;
    const std::size_t kind_end = std::min(entry.find_first_of(file_reader::line_white_space), entry.size());
    const std::string_view kind = entry.substr(0, kind_end);
    const std::string_view rest = file_reader::trimmed(entry.substr(kind_end));
    if (kind == "title") {
      if (titled) throw LevelFileError(line, 0, "a second title; a level has one");
      teaching.title = words_of(kind, rest, line);
      titled = true;
    } else if (kind == "nudge") {
      if (teaching.nudges.size() == most_nudges)
        throw LevelFileError(line, 0, "a nudge beyond the " + std::to_string(most_nudges) + " a level may have");
      teaching.nudges.push_back(words_of(kind, rest, line));
    } else if (kind == "needs") {
      const std::optional<ParamMap> map = parse_param_map(rest);
      if (!map)
        throw LevelFileError(line, 0,
                             "\"" + excerpt(rest) + "\" is not a map as the board's report writes it, like {'jump': 2}");
      teaching.needed_maps.push_back(*map);
    } else {
      throw LevelFileError(line, 0,
                           "\"" + excerpt(kind) + "\" is not an entry of a teaching file: title, needs or nudge");
    }
  }
  return teaching;
}

std::string teaching_file_name(int level) { return "Level" + std::to_string(level) + ".teach"; }

std::filesystem::path teaching_file_path(int level) { return location_helper::level_folder() / teaching_file_name(level); }

LevelTeaching load_teaching_file(const std::filesystem::path& filename) {
  if (!level_file_present(filename)) return {};
  const std::string text = file_reader::read_file(filename, max_teaching_file_bytes, "a teaching file");
  try {
    return read_teaching_text(text);
  } catch (const LevelFileError& error) {
    throw FatalError(level_problem_report(filename.string(), error));
  }
}

LevelTeaching load_teaching(int level) { return load_teaching_file(teaching_file_path(level)); }

}  // namespace platformer
