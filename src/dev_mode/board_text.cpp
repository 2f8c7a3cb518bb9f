#include "dev_mode/board_text.hpp"

#include <algorithm>
#include <sstream>

#include "base/excerpt.hpp"
#include "base/file_reader.hpp"

namespace dev_mode {
namespace {

constexpr std::string_view floor_mark = ".";
constexpr std::string_view avatar_mark = "@";
constexpr char lock_mark = '*';

std::vector<std::string> words_of(const std::string& line) {
  std::istringstream stream(line);
  std::vector<std::string> words;
  for (std::string word; stream >> word;) words.push_back(word);
  return words;
}

Block read_cell(std::string_view word, int line_number) {
  Block cell;
  if (word.ends_with(lock_mark)) {
    cell.locked = true;
    word.remove_suffix(1);
  }
  if (word == floor_mark) return cell;
  if (const auto type = block_named(word)) {
    cell.type = *type;
    return cell;
  }
  throw BoardTextError("line " + std::to_string(line_number) + ": \"" + excerpt(word) +
                       (cell.locked ? "*" : "") + "\" is not a block kind, \".\" or \"@\"");
}

std::string cell_text(const Grid& grid, const DevPlayer& player, int x, int y) {
  if (player.x == x && player.y == y) return std::string(avatar_mark);
  const Block& cell = grid.block_at(x, y);
  std::string text(cell.type == BlockType::Empty ? floor_mark : block_name(cell.type));
  if (cell.locked) text += lock_mark;
  return text;
}

}  // namespace

BoardLayout parse_board(std::string_view text) {
  text = file_reader::without_byte_order_mark(text);
  BoardLayout layout;
  if (const int line = file_reader::line_with_nul_byte(text))
    throw BoardTextError("line " + std::to_string(line) + " holds a NUL byte; a board file is text");
  int line_number = 0;
  for (std::string_view line : file_reader::text_lines(text)) {
    ++line_number;
    const std::vector<std::string> words = words_of(std::string(line));
    if (words.empty()) continue;
    if (layout.rows.empty()) layout.width = static_cast<int>(words.size());
    if (static_cast<int>(words.size()) != layout.width)
      throw BoardTextError("line " + std::to_string(line_number) + " has " + std::to_string(words.size()) +
                           " cells, the first row " + std::to_string(layout.width));
    std::vector<Block> row;
    for (const std::string& word : words) {
      if (word == avatar_mark) {
        if (layout.avatar)
          throw BoardTextError("line " + std::to_string(line_number) + ": a second \"@\"; the avatar stands on one cell");
        layout.avatar = Cell{static_cast<int>(row.size()), static_cast<int>(layout.rows.size())};
        row.emplace_back();
      } else {
        row.push_back(read_cell(word, line_number));
      }
    }
    layout.rows.push_back(std::move(row));
  }
  layout.height = static_cast<int>(layout.rows.size());
  if (layout.height == 0) throw BoardTextError("the board has no rows");
  return layout;
}

void lay_out(const BoardLayout& layout, Grid& grid, DevPlayer& player) {
  if (layout.width != grid.width || layout.height != grid.height)
    throw BoardTextError("the board is " + std::to_string(layout.width) + " x " + std::to_string(layout.height) +
                         " cells, not " + std::to_string(grid.width) + " x " + std::to_string(grid.height));
  for (int y = 0; y < layout.height; ++y) {
    for (int x = 0; x < layout.width; ++x)
      grid.block_at(x, y) = layout.rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
  }
  if (layout.avatar) {
    player.x = layout.avatar->x;
    player.y = layout.avatar->y;
  }
}

std::string board_text(const Grid& grid, const DevPlayer& player) {
  std::vector<std::size_t> column_width(static_cast<std::size_t>(grid.width), 0);
  for (int y = 0; y < grid.height; ++y) {
    for (int x = 0; x < grid.width; ++x)
      column_width[static_cast<std::size_t>(x)] =
          std::max(column_width[static_cast<std::size_t>(x)], cell_text(grid, player, x, y).size());
  }
  std::string text;
  for (int y = 0; y < grid.height; ++y) {
    std::string line;
    for (int x = 0; x < grid.width; ++x) {
      const std::string cell = cell_text(grid, player, x, y);
      line += cell;
      if (x + 1 < grid.width) line += std::string(column_width[static_cast<std::size_t>(x)] - cell.size() + 1, ' ');
    }
    text += line + "\n";
  }
  return text;
}

}  // namespace dev_mode
