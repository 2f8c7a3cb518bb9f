#include "dev_mode/grid_processor.hpp"

#include <algorithm>
#include <cctype>
#include <optional>

#include "dev_mode/safeeval.hpp"

namespace dev_mode {
namespace {

bool is_terminator(BlockType type) { return type == BlockType::Empty || type == BlockType::No; }

std::string lower_case(std::string_view name) {
  std::string lowered(name);
  std::ranges::transform(lowered, lowered.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lowered;
}

std::string expression_text(std::vector<std::string>::const_iterator first, std::vector<std::string>::const_iterator last) {
  std::string text;
  for (const std::string& token : GridProcessor::convert_to_val({first, last})) text += token;
  return text;
}

}  // namespace

std::string names_text(const std::vector<std::string>& names) {
  std::string text = "[";
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) text += ", ";
    text += "'" + names[i] + "'";
  }
  return text + "]";
}

std::vector<std::string> GridProcessor::convert_to_val(const std::vector<std::string>& names) {
  std::vector<std::string> tokens;
  tokens.reserve(names.size());
  for (const std::string& name : names) {
    if (name.size() == 5 && name.starts_with("Num_") && std::isdigit(static_cast<unsigned char>(name[4])))
      tokens.push_back(name.substr(4));
    else if (name == "Plus")
      tokens.emplace_back("+");
    else if (name == "Minus")
      tokens.emplace_back("-");
    else if (name == "Equal")
      tokens.emplace_back("==");
    else if (name == "Not")
      tokens.emplace_back(" not ");
    else
      tokens.push_back(name);
  }
  return tokens;
}

ParamMap GridProcessor::execute_order(const std::vector<std::string>& names) {
  ParamMap result;
  for (const std::string& name : names) {
    if (name == "Coin") result.set("coin_enable", ScalarValue{true});
    else if (name == "Open") result.set("gate_open", ScalarValue{true});
    else if (name == "Close") result.set("gate_open", ScalarValue{false});
  }
  if (names.size() >= 3 && names[1] == "Equal") {
    if (const auto value = safeeval(expression_text(names.begin() + 2, names.end())))
      result.set(lower_case(names[0]), *value);
  }
  return result;
}

std::vector<std::string> GridProcessor::collect_row(int x, int y) const {
  std::vector<std::string> names;
  for (; !is_terminator(grid.get_block(x, y)); ++x) names.emplace_back(block_name(grid.get_block(x, y)));
  return names;
}

ParamMap GridProcessor::if_chain(int x, int y, std::ostream& report) const { return run_if(x, y, report, nullptr); }

ParamMap GridProcessor::run_if(int x, int y, std::ostream& report, std::vector<Statement>* statements) const {
  const std::vector<std::string> condition = collect_row(x, y);
  const std::vector<std::string> actions = collect_row(x, y + 1);
  // One or two blocks never make a condition, however truthy they would read.
  const std::optional<ScalarValue> value =
      condition.size() >= 3 ? safeeval(expression_text(condition.begin(), condition.end())) : std::nullopt;

  ParamMap result;
  if (!actions.empty()) {
    if (value && truthy(*value)) {
      result = execute_order(actions);
    } else if (std::ranges::find(condition, "Death") != condition.end()) {
      // A failed condition with a Death block in it keeps its actions for the player's death.
      result.set_on_death(execute_order(actions));
    }
  }
  report << "Executed: " << (value ? to_text(*value) : "False") << " : " << names_text(actions) << "\n---\n";
  if (statements != nullptr) statements->push_back({Statement::Kind::If, actions, condition, value, result, {x - 1, y}});
  return result;
}

ParamMap GridProcessor::eval_grid(std::ostream& report) const {
  const ParamMap result = scan(report, nullptr);
  // Sent out at once: the report is read while the game runs, not when it ends.
  report << to_text(result) << std::endl;
  return result;
}

BoardReading GridProcessor::read_board() const {
  std::ostream silent(nullptr);  // without a buffer every write is dropped
  BoardReading reading;
  reading.result = scan(silent, &reading);
  return reading;
}

ParamMap GridProcessor::scan(std::ostream& report, BoardReading* reading) const {
  std::vector<Statement>* statements = reading != nullptr ? &reading->statements : nullptr;
  // Runs one row as an action list, noting it as a statement of the given kind.
  const auto run_row = [statements](Statement::Kind kind, std::vector<std::string> names, Cell at) {
    ParamMap written = execute_order(names);
    if (statements != nullptr) statements->push_back({kind, std::move(names), {}, std::nullopt, written, at});
    return written;
  };
  ParamMap result;
  // Set on the first action cell of an If, it skips the rest of the action row (which the If
  // runs itself) up to the next floor or wall, across the row's end if need be.
  bool under_if = false;
  for (int y = 0; y < grid.height; ++y) {
    for (int x = 0; x < grid.width; ++x) {
      const BlockType type = grid.get_block(x, y);
      if (is_terminator(type)) {
        under_if = false;
        continue;
      }
      if (under_if) {
        if (reading != nullptr) reading->passed_over.push_back({x, y});
        continue;
      }
      const bool first_action_cell = grid.get_block(x - 1, y - 1) == BlockType::If;
      switch (type) {
        case BlockType::If:
          result.merge(run_if(x + 1, y, report, statements));
          break;
        case BlockType::Coin:
        case BlockType::Open:
        case BlockType::Close:
          result.merge(run_row(Statement::Kind::Flag, {std::string(block_name(type))}, {x, y}));
          break;
        case BlockType::Vel:
        case BlockType::Jump:
          if (!first_action_cell) result.merge(run_row(Statement::Kind::Assignment, collect_row(x, y), {x, y}));
          break;
        default:
          break;
      }
      if (first_action_cell) under_if = true;
    }
  }
  return result;
}

}  // namespace dev_mode
