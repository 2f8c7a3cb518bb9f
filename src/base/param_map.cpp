#include "base/param_map.hpp"

#include <cctype>
#include <charconv>

namespace {

std::string value_text(const ParamMap::Value& value) {
  if (const auto* integer = std::get_if<std::int32_t>(&value)) return std::to_string(*integer);
  if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "True" : "False";
  return to_text(*std::get<ParamMap::NestedMap>(value));
}

// A small reader of the text form, for the command-line tools.
class MapReader {
 public:
  explicit MapReader(std::string_view text) : text_(text) {}

  std::optional<ParamMap> read_whole(bool nested_allowed) {
    auto map = read_map(nested_allowed);
    skip_space();
    if (!map || pos_ != text_.size()) return std::nullopt;
    return map;
  }

  const std::string& problem() const { return problem_; }

 private:
  std::optional<ParamMap> read_map(bool nested_allowed) {
    ParamMap map;
    if (!take('{')) return std::nullopt;
    if (take('}')) return map;
    do {
      auto key = read_key();
      if (!key || !take(':')) return std::nullopt;
      skip_space();
      if (nested_allowed && *key == "on_death" && peek() == '{') {
        auto nested = read_map(false);
        if (!nested) return std::nullopt;
        map.set_on_death(std::move(*nested));
      } else {
        auto scalar = read_scalar();
        if (!scalar) return std::nullopt;
        map.set(*key, *scalar);
      }
    } while (take(','));
    if (!take('}')) return std::nullopt;
    return map;
  }

  std::optional<std::string> read_key() {
    if (!take('\'')) return std::nullopt;
    std::string key;
    while (pos_ < text_.size() && text_[pos_] != '\'') {
      const unsigned char c = static_cast<unsigned char>(text_[pos_]);
      if (!(std::islower(c) || std::isdigit(c) || c == '_')) return std::nullopt;
      key.push_back(text_[pos_++]);
    }
    if (key.empty() || pos_ >= text_.size()) return std::nullopt;
    ++pos_;
    return key;
  }

  std::optional<ScalarValue> read_scalar() {
    skip_space();
    for (auto [word, value] : {std::pair{"True", true}, std::pair{"False", false}}) {
      if (text_.substr(pos_).starts_with(word)) {
        pos_ += std::string_view(word).size();
        return ScalarValue{value};
      }
    }
    std::int64_t integer = 0;
    const char* begin = text_.data() + pos_;
    const char* end = text_.data() + text_.size();
    auto [stop, error] = std::from_chars(begin, end, integer);
    if (error == std::errc::result_out_of_range || (error == std::errc() && (integer < smallest_map_integer ||
                                                                            integer > largest_map_integer))) {
      problem_ = "the value " + std::string(begin, stop) + " is outside " + std::to_string(smallest_map_integer) +
                 " to " + std::to_string(largest_map_integer);
      return std::nullopt;
    }
    if (error != std::errc() || stop == begin) return std::nullopt;
    pos_ += static_cast<std::size_t>(stop - begin);
    return ScalarValue{static_cast<std::int32_t>(integer)};
  }

  void skip_space() {
    while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) ++pos_;
  }
  char peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }
  bool take(char expected) {
    skip_space();
    if (peek() != expected) return false;
    ++pos_;
    return true;
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  std::string problem_ = "it is not a map in the form {'name': value, ...}";
};

ParamMap::Value widen(ScalarValue value) {
  return std::visit([](auto v) { return ParamMap::Value{v}; }, value);
}

}  // namespace

void ParamMap::set_value(std::string_view key, Value value) {
  for (auto& [name, stored] : entries_) {
    if (name == key) {
      stored = std::move(value);
      return;
    }
  }
  entries_.emplace_back(std::string(key), std::move(value));
}

void ParamMap::set(std::string_view key, ScalarValue value) { set_value(key, widen(value)); }

void ParamMap::set_on_death(ParamMap nested) {
  set_value("on_death", Value{std::make_shared<const ParamMap>(std::move(nested))});
}

void ParamMap::merge(const ParamMap& other) {
  for (const auto& [key, value] : other.entries_) set_value(key, value);
}

const ParamMap::Value* ParamMap::find(std::string_view key) const {
  for (const auto& [name, value] : entries_) {
    if (name == key) return &value;
  }
  return nullptr;
}

std::int64_t ParamMap::number_or(std::string_view key, std::int64_t fallback) const {
  const Value* value = find(key);
  if (value == nullptr) return fallback;
  if (const auto* integer = std::get_if<std::int32_t>(value)) return *integer;
  if (const auto* flag = std::get_if<bool>(value)) return *flag ? 1 : 0;
  return fallback;
}

bool operator==(const ParamMap& a, const ParamMap& b) {
  if (a.entries_.size() != b.entries_.size()) return false;
  for (std::size_t i = 0; i < a.entries_.size(); ++i) {
    const auto& [key_a, value_a] = a.entries_[i];
    const auto& [key_b, value_b] = b.entries_[i];
    if (key_a != key_b || value_a.index() != value_b.index()) return false;
    if (const auto* nested = std::get_if<ParamMap::NestedMap>(&value_a)) {
      if (!(**nested == *std::get<ParamMap::NestedMap>(value_b))) return false;
    } else if (value_a != value_b) {
      return false;
    }
  }
  return true;
}

std::int64_t run_factor(const ParamMap& map) { return map.number_or("vel", 1); }
std::int64_t jump_factor(const ParamMap& map) { return map.number_or("jump", 1); }

std::string factors_text(const ParamMap& map) {
  return "jump " + std::to_string(jump_factor(map)) + " \u00b7 vel " + std::to_string(run_factor(map));
}

std::string to_text(const ParamMap& map) {
  std::string text = "{";
  bool first = true;
  for (const auto& [key, value] : map.entries()) {
    if (!first) text += ", ";
    first = false;
    text += "'" + key + "': " + value_text(value);
  }
  return text + "}";
}

std::string to_text(const ScalarValue& value) { return value_text(widen(value)); }

std::optional<ParamMap> parse_param_map(std::string_view text, std::string* problem) {
  MapReader reader(text);
  std::optional<ParamMap> map = reader.read_whole(true);
  if (!map && problem != nullptr) *problem = reader.problem();
  return map;
}
