#pragma once
// ENDING is the closing screen after the last level.
enum class Scene { MAIN_MENU = 1, HELPER, GAME, DEV, BSOD, ENDING };

// What an update tells the main loop ("play", "help", "quit", "exit", "bsod", "next",
// "switch", "restart" (the player asked to start the level again), or nothing); only the loop
// acts on it.
enum class SceneEvent { None, Play, Help, Quit, Exit, Bsod, Next, Switch, Restart };
