// SPDX-License-Identifier: GPL-3.0-or-later
#include "board_keys.hpp"

#include <algorithm>
#include <charconv>
#include <ostream>
#include <string>
#include <utility>

#include "base/actions.hpp"
#include "base/excerpt.hpp"

namespace {

// A key the board does not map: it only resets the avatar's idle count.
constexpr SDL_Keycode unmapped_key = SDLK_q;

// The keys of developer mode, by the names SDL gives them ("W", "Up", "Space"): every key of
// an action the board reads from its key code, in the actions table's order, then the unmapped Q.
const std::vector<std::pair<std::string, SDL_Keycode>>& key_names() {
  static const std::vector<std::pair<std::string, SDL_Keycode>> names = [] {
    std::vector<std::pair<std::string, SDL_Keycode>> found;
    for (const ActionBinding& row : actions::table()) {
      if (!row.is_pressed_in(PadUse::Board)) continue;
      if (row.action == Action::BackToMenu) continue;  // ESC leaves the board for the menu, in the game only
      for (SDL_Keycode key : row.keys) found.emplace_back(SDL_GetKeyName(key), key);
    }
    found.emplace_back(SDL_GetKeyName(unmapped_key), unmapped_key);
    return found;
  }();
  return names;
}

std::string names_in_a_row() {
  std::string text;
  for (const auto& [name, key] : key_names()) text += (text.empty() ? "" : " ") + name;
  return text;
}

// A minute of holding is far beyond any use; the bound keeps a typo from running for ever.
constexpr int most_held_frames = 3600;

SDL_Keycode key_named(std::string_view name) {
  const auto found = std::ranges::find(key_names(), name, [](const auto& entry) { return std::string_view(entry.first); });
  if (found == key_names().end()) throw BadKeyName("unknown key \"" + excerpt(name) + "\"; keys are " + names_in_a_row());
  return found->second;
}

KeyPress key_press(std::string_view text) {
  const std::size_t star = text.find('*');
  KeyPress press{key_named(text.substr(0, star))};
  if (star == std::string_view::npos) return press;
  const std::string_view count = text.substr(star + 1);
  const auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), press.frames);
  if (error != std::errc{} || end != count.data() + count.size() || press.frames < 1 || press.frames > most_held_frames)
    throw BadKeyName("\"" + excerpt(text) + "\": a key is held for 1 to " + std::to_string(most_held_frames) +
                     " frames, written KEY*FRAMES");
  return press;
}

}  // namespace

std::vector<KeyPress> parse_key_list(std::string_view list) {
  std::vector<KeyPress> presses;
  if (list.empty()) return presses;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = list.find(',', start);
    presses.push_back(key_press(list.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start)));
    if (comma == std::string_view::npos) return presses;
    start = comma + 1;
  }
}

std::string key_name(SDL_Keycode key) {
  const auto found = std::ranges::find(key_names(), key, [](const auto& entry) { return entry.second; });
  if (found == key_names().end()) throw BadKeyName("no name for key code " + std::to_string(key));
  return found->first;
}

std::string key_list_text(const std::vector<SDL_Keycode>& keys) {
  std::string text;
  for (SDL_Keycode key : keys) {
    if (!text.empty()) text += ',';
    text += key_name(key);
  }
  return text;
}

void press_keys(dev_mode::DevScene& scene, const std::vector<KeyPress>& presses, std::ostream& report) {
  for (const KeyPress& press : presses) {
    Input held;
    held.hold(press.key);
    scene.update(press.key, held, report);
    for (int frame = 1; frame < press.frames; ++frame) scene.update(0, held, report);
  }
}
