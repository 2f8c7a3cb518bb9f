#include "platformer/level_file.hpp"

#include <algorithm>
#include <charconv>
#include <optional>
#include <utility>

#include "base/excerpt.hpp"
#include "base/fatal_error.hpp"
#include "base/file_reader.hpp"
#include "base/location_helper.hpp"

namespace platformer {

namespace {

constexpr std::string_view white_space = " \t\v\f";

// Where the text starts once leading white space is skipped, and the trimmed text.
struct Trimmed {
  std::size_t offset = 0;
  std::string_view text;
};

Trimmed trimmed(std::string_view line) {
  const std::size_t first = line.find_first_not_of(white_space);
  if (first == std::string_view::npos) return {line.size(), {}};
  const std::size_t last = line.find_last_not_of(white_space);
  return {first, line.substr(first, last - first + 1)};
}

// An optional sign and decimal digits, nothing else.
std::optional<std::int64_t> whole_number(std::string_view text, int line, int column, std::string_view what) {
  std::string_view digits = text;
  if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) digits.remove_prefix(1);
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
  // from_chars takes a minus sign but not a plus sign.
  const std::string_view number = text.front() == '-' ? text : digits;
  std::int64_t value = 0;
  if (std::from_chars(number.data(), number.data() + number.size(), value).ec != std::errc{})
    throw LevelFileError(line, column, "the " + std::string(what) + " " + excerpt(text) + " is too large to hold");
  return value;
}

std::int64_t header_number(std::string_view line, std::size_t begin, std::size_t end, std::string_view what) {
  const Trimmed field = trimmed(line.substr(begin, end - begin));
  const int column = static_cast<int>(begin + field.offset) + 1;
  const std::optional<std::int64_t> value = whole_number(field.text, 1, column, what);
  if (!value)
    throw LevelFileError(1, column,
                         "the " + std::string(what) + " \"" + excerpt(field.text) + "\" is not a whole number");
  return *value;
}

bool within_limit(std::int64_t side) { return side >= -max_level_cells && side <= max_level_cells; }

}  // namespace

LevelFileError::LevelFileError(int line_number, int column_number, const std::string& what)
    : std::runtime_error(what), line(line_number), column(column_number), problem(what) {}

LevelLayout read_level_text(std::string_view text) {
  text = file_reader::without_byte_order_mark(text);  // not part of the header
  const std::vector<std::string_view> lines = file_reader::text_lines(text);
  if (lines.empty()) throw LevelFileError(1, 0, "the file is empty; it must start with the header \"W;H\"");

  const std::string_view header = lines.front();
  const std::size_t first_separator = header.find(';');
  if (first_separator == std::string_view::npos)
    throw LevelFileError(1, 0, "the header must give the width and height as \"W;H\"");
  const std::size_t second_separator = std::min(header.find(';', first_separator + 1), header.size());
  const std::int64_t width = header_number(header, 0, first_separator, "width");
  const std::int64_t height = header_number(header, first_separator + 1, second_separator, "height");
  if (!within_limit(width) || !within_limit(height) ||
      (width > 0 && height > 0 && width * height > max_level_cells))
    throw LevelFileError(1, 0,
                         "a level of " + std::to_string(width) + " x " + std::to_string(height) +
                             " cells cannot be held; a level holds at most " + std::to_string(max_level_cells) +
                             " cells");

  LevelLayout layout{static_cast<int>(width), static_cast<int>(height), {}};
  std::optional<std::pair<std::size_t, std::size_t>> start;  // column and row of the start mark
  for (std::size_t k = 0; k + 1 < lines.size(); ++k) {
    const int line_number = static_cast<int>(k) + 2;
    const Trimmed column = trimmed(lines[k + 1]);
    if (static_cast<std::int64_t>(k) >= width) {
      if (column.text.empty()) continue;
      throw LevelFileError(line_number, 0,
                           "a column line beyond the level's width of " + std::to_string(width) + " columns");
    }
    const auto cells = static_cast<std::int64_t>(column.text.size());
    if (cells > 0 && cells > height) {
      const std::int64_t first_extra_cell = static_cast<std::int64_t>(column.offset) + std::max<std::int64_t>(height, 0);
      throw LevelFileError(line_number, static_cast<int>(first_extra_cell) + 1,
                           "the column holds " + std::to_string(column.text.size()) +
                               " cells, more than the level's height of " + std::to_string(height));
    }
    for (std::size_t row = column.text.find(start_mark); row != std::string_view::npos;
         row = column.text.find(start_mark, row + 1)) {
      if (start)
        throw LevelFileError(line_number, static_cast<int>(column.offset + row) + 1,
                             std::string("a second start \"") + start_mark + "\": the blob already starts in column " +
                                 std::to_string(start->first) + ", row " + std::to_string(start->second));
      start = {k, row};
    }
    layout.columns.emplace_back(column.text);
  }
  return layout;
}

std::string level_problem_report(const std::string& file, const LevelFileError& error) {
  std::string report = file;
  report.append(":").append(std::to_string(error.line));
  if (error.column > 0) report.append(":").append(std::to_string(error.column));
  return report.append(": ").append(error.problem);
}

std::string read_level_file(const std::filesystem::path& filename) {
  return file_reader::read_file(filename, max_level_file_bytes, "a level file");
}

LevelLayout read_level(const std::filesystem::path& filename) {
  try {
    return read_level_text(read_level_file(filename));
  } catch (const LevelFileError& error) {
    throw FatalError(level_problem_report(filename.string(), error));
  }
}

void load_grid_file(const std::filesystem::path& filename, Grid& grid) { lay_out_level(read_level(filename), grid); }

void lay_out_level(const LevelLayout& layout, Grid& grid) {
  grid.regenerate(layout.width, layout.height);
  for (std::size_t x = 0; x < layout.columns.size(); ++x) {
    const std::string& column = layout.columns[x];
    for (std::size_t y = 0; y < column.size(); ++y) {
      if (column[y] == start_mark) {
        grid.start_column = static_cast<int>(x);
        grid.start_row = static_cast<int>(y);
      }
      const auto kind = grid_legend.find(column[y]);
      grid.set_block(static_cast<int>(x), static_cast<int>(y),
                     kind == grid_legend.end() ? BlockType::AIR : kind->second);
    }
  }
  grid.bake_textures();
}

bool level_file_present(const std::filesystem::path& filename) {
  std::error_code ignored;
  return std::filesystem::exists(std::filesystem::symlink_status(filename, ignored));
}

std::string level_file_name(int level) { return "Level" + std::to_string(level) + ".grid"; }

std::filesystem::path level_file_path(int level) { return location_helper::level_folder() / level_file_name(level); }

void load_level(int level, Grid& grid) { load_grid_file(level_file_path(level), grid); }

}  // namespace platformer
