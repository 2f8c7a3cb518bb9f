#include "board_keys.hpp"

#include <algorithm>
#include <array>
#include <utility>

#include "base/excerpt.hpp"

namespace {

constexpr std::array<std::pair<std::string_view, SDL_Keycode>, 13> key_names = {{
    {"W", SDLK_w},
    {"A", SDLK_a},
    {"S", SDLK_s},
    {"D", SDLK_d},
    {"E", SDLK_e},
    {"Up", SDLK_UP},
    {"Down", SDLK_DOWN},
    {"Left", SDLK_LEFT},
    {"Right", SDLK_RIGHT},
    {"Space", SDLK_SPACE},
    {"Backspace", SDLK_BACKSPACE},
    {"Tab", SDLK_TAB},
    {"Q", SDLK_q},
}};

}  // namespace

std::vector<SDL_Keycode> parse_key_list(std::string_view list) {
  std::vector<SDL_Keycode> keys;
  if (list.empty()) return keys;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = list.find(',', start);
    const std::string_view name = list.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
    const auto* found = std::find_if(key_names.begin(), key_names.end(), [&](const auto& entry) { return entry.first == name; });
    if (found == key_names.end())
      throw BadKeyName("unknown key \"" + excerpt(name) + "\"; keys are W A S D E Up Down Left Right Space Backspace Tab Q");
    keys.push_back(found->second);
    if (comma == std::string_view::npos) return keys;
    start = comma + 1;
  }
}

std::string key_list_text(const std::vector<SDL_Keycode>& keys) {
  std::string text;
  for (SDL_Keycode key : keys) {
    const auto* found = std::find_if(key_names.begin(), key_names.end(), [&](const auto& entry) { return entry.second == key; });
    if (found == key_names.end()) throw BadKeyName("no name for key code " + std::to_string(key));
    if (!text.empty()) text += ',';
    text += found->first;
  }
  return text;
}
