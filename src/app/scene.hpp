#pragma once
#include <string_view>

// ENDING is the closing screen after the last level.
enum class Scene { MAIN_MENU = 1, HELPER, GAME, DEV, BSOD, ENDING };

// What an update tells the main loop; only the loop acts on it.
enum class SceneEvent { None, Play, Help, Quit, Exit, Bsod, Next, Switch };

// The event's own word: "play", "help", ..., "" for none.
constexpr std::string_view event_name(SceneEvent event) {
  switch (event) {
    case SceneEvent::Play: return "play";
    case SceneEvent::Help: return "help";
    case SceneEvent::Quit: return "quit";
    case SceneEvent::Exit: return "exit";
    case SceneEvent::Bsod: return "bsod";
    case SceneEvent::Next: return "next";
    case SceneEvent::Switch: return "switch";
    case SceneEvent::None: break;
  }
  return "";
}
