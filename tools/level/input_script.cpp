#include "input_script.hpp"

#include <charconv>
#include <string>

#include "base/excerpt.hpp"
#include "platformer/world_rect.hpp"

using platformer::saturating_add;

namespace {

constexpr std::string_view white_space = " \t\v\f\r";

std::string_view trimmed(std::string_view line) {
  const std::size_t first = line.find_first_not_of(white_space);
  if (first == std::string_view::npos) return {};
  return line.substr(first, line.find_last_not_of(white_space) - first + 1);
}

KeyRun parse_entry(std::string_view entry, int line_number) {
  const auto fail = [&](const std::string& why) {
    return std::invalid_argument("line " + std::to_string(line_number) + ": " + why + " in \"" + excerpt(entry) + "\"");
  };
  KeyRun run;
  const std::size_t star = entry.find('*');
  const std::string_view keys = trimmed(entry.substr(0, star));
  if (keys.empty()) throw fail("no keys (use - for none)");
  if (keys != "-") {
    for (char key : keys) {
      if (key == 'L') run.keys.left = true;
      else if (key == 'R') run.keys.right = true;
      else if (key == 'J') run.keys.jump = true;
      else throw fail(std::string("unknown key '") + key + "' (keys are L, R, J or -)");
    }
  }
  if (star == std::string_view::npos) return run;
  const std::string_view count = trimmed(entry.substr(star + 1));
  const char* end = count.data() + count.size();
  const auto [stop, error] = std::from_chars(count.data(), end, run.frames);
  if (count.empty() || error != std::errc{} || stop != end || run.frames < 1)
    throw fail("the frame count must be a whole number of at least 1");
  return run;
}

}  // namespace

InputScript InputScript::parse(std::string_view text) {
  InputScript script;
  int line_number = 0;
  while (!text.empty()) {
    ++line_number;
    const std::size_t end = text.find('\n');
    const std::string_view entry = trimmed(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    if (entry.empty() || entry.front() == '#') continue;
    script.runs_.push_back(parse_entry(entry, line_number));
    script.frames_ = saturating_add(script.frames_, script.runs_.back().frames);
  }
  return script;
}

HeldKeys InputScript::keys_at(std::int64_t frame) const {
  std::int64_t first_of_run = 1;
  for (const KeyRun& run : runs_) {
    if (frame < saturating_add(first_of_run, run.frames)) return frame >= first_of_run ? run.keys : HeldKeys{};
    first_of_run = saturating_add(first_of_run, run.frames);
  }
  return {};
}

Input as_input(const HeldKeys& keys) {
  Input input;
  input.hold(SDLK_LEFT, keys.left);
  input.hold(SDLK_RIGHT, keys.right);
  input.hold(SDLK_UP, keys.jump);
  return input;
}
