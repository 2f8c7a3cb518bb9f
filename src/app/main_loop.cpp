// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/main_loop.hpp"

#include <algorithm>
#include <utility>

#include "base/actions.hpp"
#include "base/audio.hpp"
#include "base/cursor.hpp"
#include "base/music.hpp"
#include "screens/bsod.hpp"
#include "screens/ending.hpp"

MainLoop::MainLoop(Scenes& run_scenes, int window_width, int window_height)
    : scenes(run_scenes), width(window_width), height(window_height) {}

bool MainLoop::update_and_draw(SDL_Surface& window, bool holds_last_frame) {
  notice.tick();
  const Scene current = scene;
  const bool scene_changed = update_scene(current);
  std::optional<std::string> notice_shown;
  if (notice.showing()) notice_shown = notice.text();
  const bool same_frame = holds_last_frame && current == drawn_scene_ && !scene_changed && notice_shown == drawn_notice_;
  if (!same_frame) {
    draw_scene(current, window);
    notice.draw(window);
    drawn_scene_ = current;
    drawn_notice_ = std::move(notice_shown);
  }
  key = 0;
  return !same_frame;
}

bool MainLoop::update_scene(Scene current) {
  switch (current) {
    case Scene::MAIN_MENU:
      act_on(current, scenes.menu.update(input));
      return scenes.menu.frame_changed();
    case Scene::HELPER:
      act_on(current, scenes.help.update(input, width));
      return scenes.help.frame_changed();
    case Scene::GAME:
      act_on(current, scenes.game.update(key, width, param, input));
      return true;  // the level lives on every frame
    case Scene::DEV:
      act_on(current, scenes.dev.update(key, input));
      return scenes.dev.frame_changed();
    case Scene::BSOD:
      act_on(current, bsod::update(scenes.crash, key));
      return false;  // one picture, all the time it shows
    case Scene::ENDING:
      act_on(current, ending::update(scenes.closing, key));
      return false;
  }
  return true;
}

void MainLoop::draw_scene(Scene current, SDL_Surface& window) const {
  switch (current) {
    case Scene::MAIN_MENU: scenes.menu.draw(window); break;
    case Scene::HELPER: scenes.help.draw(window); break;
    case Scene::GAME: scenes.game.draw(window); break;
    case Scene::DEV: scenes.dev.draw_game(window); break;
    case Scene::BSOD: scenes.crash.draw(window); break;
    case Scene::ENDING: scenes.closing.draw(window); break;
  }
}

void MainLoop::act_on(Scene from, SceneEvent event) {
  switch (from) {
    case Scene::MAIN_MENU:
      if (event == SceneEvent::Play) {
        cursor::set(CursorShape::Arrow);
        music::change(Track::Platformer, music::platformer_volume);
        scene = Scene::GAME;
        if (level_waits_for_play) scenes.game.enter_level();
        level_waits_for_play = false;
      } else if (event == SceneEvent::Help) {
        scene = Scene::HELPER;
      } else if (event == SceneEvent::Quit) {
        run = false;
      }
      break;
    case Scene::HELPER:
      if (event == SceneEvent::Exit) scene = Scene::MAIN_MENU;
      break;
    case Scene::GAME:
      if (event == SceneEvent::Bsod) {
        scenes.crash.ticker = 0;
        scene = Scene::BSOD;
      } else if (event == SceneEvent::Next) {
        next_level();
      } else if (event == SceneEvent::Switch) {
        open_developer_mode();
      } else if (event == SceneEvent::Restart) {
        restart_level();
      }
      break;
    case Scene::DEV:
      if (event == SceneEvent::Switch) {
        scene = Scene::GAME;
        music::change(Track::Platformer, music::platformer_volume);
        param = scenes.dev.processor().eval_grid(scenes.dev.report);
      }
      break;
    case Scene::BSOD:
      if (event == SceneEvent::Exit) {
        restart_level();
        scene = Scene::GAME;
      } else if (event == SceneEvent::Switch) {
        // Restarted first, so that leaving the board with TAB returns to a fresh level under
        // the new rules, even when the old ones kill the blob within a frame.
        restart_level();
        open_developer_mode();
      }
      break;
    case Scene::ENDING:
      if (event == SceneEvent::Exit) scene = Scene::MAIN_MENU;
      break;
  }
}

void MainLoop::restart_level() { scenes.game.initialize(width, height); }

void MainLoop::open_developer_mode() {
  music::change(Track::Developer, music::developer_volume);
  scenes.dev.set_hint_goal(scenes.game.teaching.needed_maps, param);
  scene = Scene::DEV;
}

void MainLoop::next_level() {
  ++scenes.game.level;
  if (platformer::level_exists(scenes.game.level)) {
    scenes.game.initialize(width, height);
    scenes.game.enter_level();
    return;
  }
  // The last level is done: the closing screen, then the menu, where Start begins again at level 1.
  scenes.game.level = platformer::first_level;
  scenes.game.initialize(width, height);
  level_waits_for_play = true;
  music::change(Track::Menu, music::menu_volume);
  scenes.closing.ticker = 0;
  scene = Scene::ENDING;
}

void MainLoop::handle_events(const std::vector<InputEvent>& events) {
  for (const InputEvent& event : events) {
    if (event.kind == InputEvent::Kind::Quit) {
      run = false;
      continue;
    }
    if (event.repeat) continue;
    if (actions::pressed(event.key, Action::BackToMenu) && scene != Scene::MAIN_MENU) {
      music::change(Track::Menu, music::menu_volume);
      scene = Scene::MAIN_MENU;
    }
    if (actions::pressed(event.key, Action::FullScreen)) toggle_fullscreen();
    if (actions::pressed(event.key, Action::Mute)) {
      audio::set_muted(!audio::muted());
      notice.show(audio::muted() ? "SOUND OFF (M)" : "SOUND ON");
    }
    key = event.key;
  }
}

namespace {

PadUse pad_use_in(Scene scene) {
  switch (scene) {
    case Scene::GAME: return PadUse::Run;
    case Scene::DEV: return PadUse::Board;
    case Scene::BSOD:
    case Scene::ENDING: return PadUse::AnyKey;
    case Scene::MAIN_MENU:
    case Scene::HELPER: return PadUse::Pointer;
  }
  return PadUse::Pointer;
}

}  // namespace

void MainLoop::apply_gamepad() {
  const PadMeaning meant = gamepad::meaning(previous_pad, input.pad, pad_use_in(scene));
  previous_pad = input.pad;
  std::vector<InputEvent> presses;
  for (SDL_Keycode key_pressed : meant.presses) presses.push_back({InputEvent::Kind::KeyDown, key_pressed, false});
  handle_events(presses);
  if (meant.left_button) input.left_button = true;
  if (meant.pointer_dx != 0 || meant.pointer_dy != 0) {
    // A pointer outside the picture starts from its middle.
    const bool inside = input.mouse_x >= 0 && input.mouse_x < width && input.mouse_y >= 0 && input.mouse_y < height;
    input.mouse_x = std::clamp((inside ? input.mouse_x : width / 2) + meant.pointer_dx, 0, width - 1);
    input.mouse_y = std::clamp((inside ? input.mouse_y : height / 2) + meant.pointer_dy, 0, height - 1);
    move_pointer(input.mouse_x, input.mouse_y);
  }
}
