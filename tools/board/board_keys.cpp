#include "board_keys.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <ostream>
#include <utility>

#include "base/excerpt.hpp"

namespace {

constexpr std::array<std::pair<std::string_view, SDL_Keycode>, 15> key_names = {{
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
    {"R", SDLK_r},
    {"H", SDLK_h},
    {"Q", SDLK_q},
}};

// A minute of holding is far beyond any use; the bound keeps a typo from running for ever.
constexpr int most_held_frames = 3600;

SDL_Keycode key_named(std::string_view name) {
  const auto* found = std::find_if(key_names.begin(), key_names.end(), [&](const auto& entry) { return entry.first == name; });
  if (found == key_names.end())
    throw BadKeyName("unknown key \"" + excerpt(name) + "\"; keys are W A S D E Up Down Left Right Space Backspace Tab R H Q");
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
  const auto* found = std::find_if(key_names.begin(), key_names.end(), [&](const auto& entry) { return entry.second == key; });
  if (found == key_names.end()) throw BadKeyName("no name for key code " + std::to_string(key));
  return std::string(found->first);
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
