// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one loop of the game: each frame the current scene updates, the loop acts on the scene
// event, the same scene draws; then the frame is shown, the clock waits, and the input events
// are collected for the next frame.
#include <SDL.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/scenes.hpp"
#include "base/display.hpp"
#include "base/input.hpp"
#include "base/notice.hpp"
#include "base/param_map.hpp"
#include "base/scene.hpp"

class MainLoop {
 public:
  // The loop over the run's scenes, the menu current.
  MainLoop(Scenes& scenes, int width, int height);

  // The current scene's update, the loop's answer to its event, then that scene's draw;
  // finally the key code is cleared. When the window holds the last frame drawn
  // (holds_last_frame) and this one would look the same (the same scene, unchanged by its
  // update, the same notice), nothing is drawn. Returns whether the frame was drawn.
  bool update_and_draw(SDL_Surface& window, bool holds_last_frame = false);

  // Quit ends the loop after this frame; ESC goes back to the menu from any other scene;
  // F11 toggles full screen; M mutes or unmutes the sound, said briefly on screen; every
  // press (repeats aside) becomes the next frame's key code.
  void handle_events(const std::vector<InputEvent>& events);

  // The gamepads' meaning in the current scene, after the keyboard's events and the snapshot
  // of this frame: their presses go the way key presses go, their pointer motion and button
  // join the snapshot (what they hold the scenes read from the snapshot's pad).
  void apply_gamepad();

  Scenes& scenes;
  int width;
  int height;
  Scene scene = Scene::MAIN_MENU;
  ParamMap param;
  SDL_Keycode key = 0;
  bool run = true;
  Input input;  // the snapshot the next update reads
  std::function<void()> toggle_fullscreen = [] {};
  std::function<void(int, int)> move_pointer = [](int, int) {};  // to a point of the frame
  Notice notice;  // drawn over every scene for a moment

 private:
  PadState previous_pad;
  // What the last frame drawn showed: its scene (none before the first) and the notice's words
  // (none while hidden).
  std::optional<Scene> drawn_scene_;
  std::optional<std::string> drawn_notice_;
  // The scene's update and whether it changed what the scene shows; the scene's draw.
  bool update_scene(Scene current);
  void draw_scene(Scene current, SDL_Surface& window) const;
  // The level loaded last has not been entered yet: the next Start enters it, with its card.
  bool level_waits_for_play = true;
  void act_on(Scene from, SceneEvent event);
  // The same level afresh, the map kept: after the crash screen and when the player asks (R).
  void restart_level();
  void next_level();
  // Developer mode with its music, its hint aimed at what the level needs.
  void open_developer_mode();
};
