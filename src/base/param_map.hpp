#pragma once
// The parameter map: what developer mode hands to the platform game. Keys keep the order in
// which they were first written; writing a key again replaces its value in place.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

// An integer or a truth value: what a statement on the board can compute.
using ScalarValue = std::variant<std::int32_t, bool>;

class ParamMap {
 public:
  // A value is a scalar or, under "on_death" only, a nested map of scalars.
  using NestedMap = std::shared_ptr<const ParamMap>;
  using Value = std::variant<std::int32_t, bool, NestedMap>;
  using Entry = std::pair<std::string, Value>;

  // Appends a new key at the end, or replaces an existing key's value where it stands.
  void set(std::string_view key, ScalarValue value);
  // The one nested entry, "on_death", by the same rule.
  void set_on_death(ParamMap nested);

  // Writes every entry of other, in other's order, by the rule of set(); nested maps are
  // replaced as a whole.
  void merge(const ParamMap& other);

  const Value* find(std::string_view key) const;

  // The entry as a number: an integer as itself, true as 1, false as 0; fallback when the key
  // is missing or holds a nested map.
  std::int64_t number_or(std::string_view key, std::int64_t fallback) const;

  const std::vector<Entry>& entries() const { return entries_; }
  bool empty() const { return entries_.empty(); }
  std::size_t size() const { return entries_.size(); }

  friend bool operator==(const ParamMap& a, const ParamMap& b);

 private:
  void set_value(std::string_view key, Value value);

  std::vector<Entry> entries_;
};

// The two entries the platform game reads: the run factor under "vel" and the jump factor
// under "jump", each 1 when the map does not set it.
std::int64_t run_factor(const ParamMap& map);
std::int64_t jump_factor(const ParamMap& map);
// "jump 2 · vel 1": the factors in force, as the screens show them.
std::string factors_text(const ParamMap& map);

// "{'vel': 2, 'coin_enable': True, 'on_death': {'gate_open': False}}"
std::string to_text(const ParamMap& map);
std::string to_text(const ScalarValue& value);

// The board's language never leaves this range, and no value of a map may.
inline constexpr std::int32_t smallest_map_integer = -9'999'999;
inline constexpr std::int32_t largest_map_integer = 99'999'999;

// Reads the text form back; nullopt when the text is not a map in that form or holds an
// integer outside the range, and then, when problem is given, why ("the value 100000000 is
// outside -9999999 to 99999999").
std::optional<ParamMap> parse_param_map(std::string_view text, std::string* problem = nullptr);
