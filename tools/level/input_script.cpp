// SPDX-License-Identifier: GPL-3.0-or-later
#include "input_script.hpp"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>

#include "base/actions.hpp"
#include "base/excerpt.hpp"
#include "base/file_reader.hpp"
#include "platformer/world_rect.hpp"

using platformer::saturating_add;

namespace {

std::invalid_argument entry_error(int line_number, std::string_view entry, const std::string& why) {
  return std::invalid_argument("line " + std::to_string(line_number) + ": " + why + " in \"" + excerpt(entry) + "\"");
}

KeyRun parse_keys(std::string_view entry, int line_number) {
  KeyRun run;
  const std::size_t star = entry.find('*');
  const std::string_view keys = file_reader::trimmed(entry.substr(0, star));
  if (keys.empty()) throw entry_error(line_number, entry, "no keys (use - for none)");
  if (keys != "-") {
    for (char key : keys) {
      if (key == 'L') run.keys.left = true;
      else if (key == 'R') run.keys.right = true;
      else if (key == 'J') run.keys.jump = true;
      else throw entry_error(line_number, entry, std::string("unknown key '") + key + "' (keys are L, R, J or -)");
    }
  }
  if (star == std::string_view::npos) return run;
  const std::string_view count = file_reader::trimmed(entry.substr(star + 1));
  const char* end = count.data() + count.size();
  const auto [stop, error] = std::from_chars(count.data(), end, run.frames);
  if (count.empty() || error != std::errc{} || stop != end || run.frames < 1)
    throw entry_error(line_number, entry, "the frame count must be a whole number of at least 1");
  return run;
}

}  // namespace

InputScript InputScript::parse(std::string_view text) {
  text = file_reader::without_byte_order_mark(text);
  if (const int line = file_reader::line_with_nul_byte(text))
    throw std::invalid_argument("line " + std::to_string(line) + " holds a NUL byte; an inputs file is text");
  InputScript script;
  int line_number = 0;
  for (std::string_view line : file_reader::text_lines(text)) {
    ++line_number;
    const std::string_view entry = file_reader::trimmed(line);
    if (entry.empty() || entry.front() == '#') continue;
    if (entry.front() == '=') {
      std::string problem;
      std::optional<ParamMap> map = parse_param_map(entry.substr(1), &problem);
      if (!map) throw entry_error(line_number, entry, "not a parameter map after = (" + problem + ")");
      script.map_changes_.push_back({saturating_add(script.frames_, 1), std::move(*map)});
      continue;
    }
    script.runs_.push_back(parse_keys(entry, line_number));
    script.frames_ = saturating_add(script.frames_, script.runs_.back().frames);
    script.run_ends_.push_back(script.frames_);
  }
  return script;
}

HeldKeys InputScript::keys_at(std::int64_t frame) const {
  if (frame < 1) return {};
  const auto run_end = std::lower_bound(run_ends_.begin(), run_ends_.end(), frame);
  return run_end == run_ends_.end() ? HeldKeys{} : runs_[static_cast<std::size_t>(run_end - run_ends_.begin())].keys;
}

const ParamMap& InputScript::map_at(std::int64_t frame, const ParamMap& start) const {
  const ParamMap* in_force = &start;
  for (const MapChange& change : map_changes_) {
    if (change.first_frame > frame) break;
    in_force = &change.map;
  }
  return *in_force;
}

std::string to_text(const std::vector<KeyRun>& runs) {
  std::string text;
  for (const KeyRun& run : runs) {
    const HeldKeys& keys = run.keys;
    if (keys.left) text += 'L';
    if (keys.right) text += 'R';
    if (keys.jump) text += 'J';
    if (keys == HeldKeys{}) text += '-';
    if (run.frames > 1) text.append("*").append(std::to_string(run.frames));
    text += '\n';
  }
  return text;
}

Input as_input(const HeldKeys& keys) {
  Input input;
  input.hold(actions::key_of(Action::RunLeft), keys.left);
  input.hold(actions::key_of(Action::RunRight), keys.right);
  input.hold(actions::key_of(Action::Jump), keys.jump);
  return input;
}
