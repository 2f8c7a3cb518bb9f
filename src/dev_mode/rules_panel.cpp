#include "dev_mode/rules_panel.hpp"

#include <algorithm>
#include <cctype>

#include "dev_mode/safeeval.hpp"

namespace dev_mode {
namespace {

// One condition or action needs this many blocks before it can say anything.
constexpr std::size_t statement_blocks = 3;

bool is_digit_name(const std::string& name) { return name.size() == 5 && name.starts_with("Num_"); }

bool is_operator(const std::string& word) { return word == "=" || word == "+" || word == "-" || word == "NOT"; }

std::string word_of(const std::string& name) {
  if (is_digit_name(name)) return name.substr(4);
  if (name == "Equal") return "=";
  if (name == "Plus") return "+";
  if (name == "Minus") return "-";
  std::string word = name;
  std::ranges::transform(word, word.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return word;
}

std::string assignment_line(const Statement& statement) {
  const std::string words = spoken(statement.row);
  if (!statement.result.empty()) return words;
  if (statement.row.size() < statement_blocks || statement.row[1] != "Equal")
    return words + ": needs = and a value";
  return words + ": no value, nothing changes";
}

std::string if_line(const Statement& statement) {
  const std::string condition = statement.condition.empty() ? "IF" : "IF " + spoken(statement.condition);
  if (statement.result.find("on_death") != nullptr)
    return condition + " THEN " + spoken(statement.row) + ": kept for a death";
  if (statement.condition.size() < statement_blocks) return condition + ": a condition needs 3 blocks";
  if (!statement.condition_value) return condition + ": the condition has no value";
  if (statement.row.empty()) return condition + ": nothing in the row below";
  const std::string whole = condition + " THEN " + spoken(statement.row);
  if (truthy(*statement.condition_value))
    return statement.result.empty() ? whole + ": gives nothing" : whole;
  return whole + ": not true";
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
    operand_expected = is_operator(word);
  }
  return text;
}

RulesPanel rules_panel(const BoardReading& reading) {
  RulesPanel panel;
  for (const Statement& statement : reading.statements) {
    switch (statement.kind) {
      case Statement::Kind::Assignment: panel.statements.push_back(assignment_line(statement)); break;
      case Statement::Kind::Flag: panel.statements.push_back(spoken(statement.row)); break;
      case Statement::Kind::If: panel.statements.push_back(if_line(statement)); break;
    }
  }
  panel.factors = factors_text(reading.result);
  return panel;
}

}  // namespace dev_mode
