// SPDX-License-Identifier: GPL-3.0-or-later
#include "dev_mode/row_explanations.hpp"

#include <algorithm>
#include <cctype>
#include <set>
#include <utility>

#include "dev_mode/safeeval.hpp"

namespace dev_mode {
namespace {

// A condition, or an assignment, needs this many blocks before it can say anything.
constexpr std::size_t statement_blocks = 3;

bool is_digit_name(const std::string& name) { return name.size() == 5 && name.starts_with("Num_"); }

bool is_operator_name(const std::string& name) {
  return name == "Equal" || name == "Plus" || name == "Minus" || name == "Not";
}

std::string word_of(const std::string& name) {
  if (is_digit_name(name)) return name.substr(4);
  if (name == "Equal") return "=";
  if (name == "Plus") return "+";
  if (name == "Minus") return "-";
  std::string word = name;
  std::ranges::transform(word, word.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return word;
}

bool is_operator_word(const std::string& word) { return word == "=" || word == "+" || word == "-" || word == "NOT"; }

using Names = std::vector<std::string>;

bool starts_assignment(const Names& row) { return row.front() == "Vel" || row.front() == "Jump"; }

// What ends a row that starts at `start` and holds `length` blocks.
std::string row_end(const Grid& grid, Cell start, std::size_t length) {
  const int end = start.x + static_cast<int>(length);
  if (end >= grid.width) return "the board's edge ends this row";
  if (grid.get_block(end, start.y) == BlockType::No) return "the hole ends this row";
  return {};
}

// "2 1 reads as 21", for the first number made of more than one digit block; else nothing.
std::string digits_note(const Names& names) {
  for (std::size_t first = 0; first < names.size(); ++first) {
    std::size_t last = first;
    while (last < names.size() && is_digit_name(names[last])) ++last;
    if (last - first >= 2) {
      const Names digits(names.begin() + static_cast<std::ptrdiff_t>(first), names.begin() + static_cast<std::ptrdiff_t>(last));
      std::string apart;
      for (const std::string& digit : digits) {
        if (!apart.empty()) apart += ' ';
        apart += word_of(digit);
      }
      return apart + " reads as " + spoken(digits);
    }
    first = last;
  }
  return {};
}

// Why the blocks of a value give no value.
std::string no_value_reason(const Names& value) {
  for (const std::string& name : value)
    if (!is_digit_name(name) && !is_operator_name(name)) return word_of(name) + " cannot be part of a value";
  for (std::size_t i = 0; i + 1 < value.size(); ++i)
    if (value[i] == "Num_0" && is_digit_name(value[i + 1]) && (i == 0 || !is_digit_name(value[i - 1])))
      return "a number cannot start with 0";
  if (is_operator_name(value.back())) return "nothing follows the " + word_of(value.back());
  return spoken(value) + " is no value";
}

// Why the blocks right of an If make no condition. A condition is numbers only ("1 = 1"); a
// rule there ("JUMP = 2") counts on its own, as its own line says, but is no condition.
std::string no_condition_reason(const Names& condition) {
  if (starts_assignment(condition))
    return "a condition holds numbers only, and " + spoken(condition) + " is a rule of its own, so the row below does nothing";
  const auto name = std::ranges::find_if(condition, [](const std::string& n) { return !is_digit_name(n) && !is_operator_name(n); });
  if (name != condition.end()) return "a condition holds numbers only, not " + word_of(*name) + ", so this row does nothing";
  return no_value_reason(condition) + ", so this row does nothing";
}

// Joins a statement's words and the reasons, the first after ": ", the others after "; ".
std::string with_reasons(const std::string& words, const std::vector<std::string>& reasons) {
  std::string line = words;
  bool first = true;
  for (const std::string& reason : reasons) {
    if (reason.empty()) continue;
    line += (first ? ": " : "; ") + reason;
    first = false;
  }
  return line;
}

// An assignment's line: "JUMP = 2", "JUMP = 21: 2 1 reads as 21", "JUMP = needs a value".
std::string assignment_line(const Names& row, bool wrote, const std::string& end) {
  const std::string words = spoken(row);
  if (wrote) return with_reasons(words, {digits_note(row)});
  if (row.size() == 1) return with_reasons(words, {"needs = and a value", end});
  if (row[1] != "Equal") return with_reasons(words, {"= must come right after " + word_of(row[0])});
  if (row.size() < statement_blocks) return words + " needs a value" + (end.empty() ? "" : "; " + end);
  const Names value(row.begin() + 2, row.end());
  const bool unfinished = is_operator_name(value.back());
  return with_reasons(words, {no_value_reason(value) + ", so nothing changes", unfinished ? end : ""});
}

// Why the action row of a true If sets no rule of the game.
std::string empty_action_reason(const Names& actions, const std::string& end) {
  if (!starts_assignment(actions)) return "the row below starts with no JUMP or VEL";
  const std::string line = assignment_line(actions, false, end);
  // The action's own words are already in the If's line: keep only its reasons.
  const std::string words = spoken(actions);
  if (line.starts_with(words + ": ")) return line.substr(words.size() + 2);
  return line.substr(words.size() + 1);  // "needs a value..."
}

std::string if_line(const Grid& grid, const Statement& statement) {
  const Cell condition_start{statement.at.x + 1, statement.at.y};
  const Cell action_start{statement.at.x + 1, statement.at.y + 1};
  const std::string condition = statement.condition.empty() ? "?" : spoken(statement.condition);
  const std::string whole =
      "IF " + condition + " THEN " + (statement.row.empty() ? "?" : spoken(statement.row));
  if (statement.result.find("on_death") != nullptr)
    return whole + ": kept for the blob's death, which nothing in these levels reads";
  if (statement.condition.size() < statement_blocks)
    return with_reasons(whole, {"the condition needs 3 blocks, so this row does nothing",
                                row_end(grid, condition_start, statement.condition.size())});
  if (!statement.condition_value) return with_reasons(whole, {no_condition_reason(statement.condition)});
  if (statement.row.empty()) return whole + ": nothing in the row below";
  if (!truthy(*statement.condition_value)) return whole + ": " + condition + " is not true, so this row does nothing";
  if (statement.result.empty() || !starts_assignment(statement.row))
    return with_reasons(whole, {empty_action_reason(statement.row, row_end(grid, action_start, statement.row.size()))});
  return with_reasons(whole, {digits_note(statement.row)});
}

// The cells a statement takes: its own, an assignment's row, an If's condition and action rows.
void mark_taken(const Statement& statement, std::set<std::pair<int, int>>& taken) {
  const auto take_row = [&](int x, int y, std::size_t length) {
    for (std::size_t i = 0; i < length; ++i) taken.insert({x + static_cast<int>(i), y});
  };
  if (statement.kind == Statement::Kind::If) {
    taken.insert({statement.at.x, statement.at.y});
    take_row(statement.at.x + 1, statement.at.y, statement.condition.size());
    take_row(statement.at.x + 1, statement.at.y + 1, statement.row.size());
  } else {
    take_row(statement.at.x, statement.at.y, statement.row.size());
  }
}

}  // namespace

std::string spoken(const std::vector<std::string>& names) {
  std::string text;
  bool after_digit = false;  // the last word was a digit
  bool after_sign = false;   // the last word was a + or - that starts a number
  bool operand_expected = true;
  for (const std::string& name : names) {
    const std::string word = word_of(name);
    const bool digit = is_digit_name(name);
    // Digits run together into one number, and a sign sticks to the number it starts.
    const bool joins = digit && (after_digit || after_sign);
    if (!text.empty() && !joins) text += ' ';
    text += word;
    after_sign = (word == "-" || word == "+") && operand_expected;
    after_digit = digit;
    operand_expected = is_operator_word(word);
  }
  return text;
}

std::vector<std::string> explain_rows(const Grid& grid, const BoardReading& reading) {
  std::vector<std::string> lines;
  std::set<std::pair<int, int>> taken;
  for (const Statement& statement : reading.statements) {
    mark_taken(statement, taken);
    switch (statement.kind) {
      case Statement::Kind::Assignment:
        lines.push_back(assignment_line(statement.row, !statement.result.empty(),
                                        row_end(grid, statement.at, statement.row.size())));
        break;
      case Statement::Kind::Flag: lines.push_back(spoken(statement.row) + ": nothing in these levels reads it"); break;
      case Statement::Kind::If: lines.push_back(if_line(grid, statement)); break;
    }
  }
  // The rest, row by row: runs the scan passed over beyond an action row that ran off the
  // board's edge, and loose blocks.
  const std::set<std::pair<int, int>> passed_over = [&] {
    std::set<std::pair<int, int>> cells;
    for (const Cell& cell : reading.passed_over) cells.insert({cell.x, cell.y});
    return cells;
  }();
  std::vector<std::string> loose;
  for (int y = 0; y < grid.height; ++y) {
    for (int x = 0; x < grid.width;) {
      const BlockType type = grid.get_block(x, y);
      if (type == BlockType::Empty || type == BlockType::No || taken.contains({x, y})) {
        ++x;
        continue;
      }
      const bool skipped = passed_over.contains({x, y});
      Names run;
      for (; x < grid.width && grid.get_block(x, y) != BlockType::Empty && grid.get_block(x, y) != BlockType::No &&
             !taken.contains({x, y}) && passed_over.contains({x, y}) == skipped;
           ++x)
        run.emplace_back(block_name(grid.get_block(x, y)));
      if (skipped) lines.push_back(spoken(run) + ": passed over, the row above runs on past the board's edge");
      else loose.push_back(spoken(run));
    }
  }
  if (!loose.empty()) {
    std::string line;
    for (const std::string& run : loose) line += (line.empty() ? "" : ", ") + run;
    lines.push_back(line + ": in no rule; a rule starts with JUMP, VEL or IF");
  }
  return lines;
}

}  // namespace dev_mode
