// SPDX-License-Identifier: GPL-3.0-or-later
#include "board_keys.hpp"

#include <algorithm>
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

}  // namespace

std::vector<SDL_Keycode> parse_key_list(std::string_view list) {
  std::vector<SDL_Keycode> keys;
  if (list.empty()) return keys;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = list.find(',', start);
    const std::string_view name = list.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
    const auto found = std::ranges::find(key_names(), name, [](const auto& entry) { return std::string_view(entry.first); });
    if (found == key_names().end())
      throw BadKeyName("unknown key \"" + excerpt(name) + "\"; keys are " + names_in_a_row());
    keys.push_back(found->second);
    if (comma == std::string_view::npos) return keys;
    start = comma + 1;
  }
}

std::string key_list_text(const std::vector<SDL_Keycode>& keys) {
  std::string text;
  for (SDL_Keycode key : keys) {
    const auto found = std::ranges::find(key_names(), key, [](const auto& entry) { return entry.second; });
    if (found == key_names().end()) throw BadKeyName("no name for key code " + std::to_string(key));
    if (!text.empty()) text += ',';
    text += found->first;
  }
  return text;
}
