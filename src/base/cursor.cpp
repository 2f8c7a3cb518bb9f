#include "base/cursor.hpp"

#include <SDL.h>

#include <initializer_list>

namespace cursor {
namespace {

CursorShape requested = CursorShape::Arrow;
SDL_Cursor* arrow = nullptr;
SDL_Cursor* hand = nullptr;

SDL_Cursor* system_cursor(CursorShape shape) {
  SDL_Cursor*& slot = shape == CursorShape::Hand ? hand : arrow;
  if (slot == nullptr && SDL_WasInit(SDL_INIT_VIDEO) != 0)
    slot = SDL_CreateSystemCursor(shape == CursorShape::Hand ? SDL_SYSTEM_CURSOR_HAND : SDL_SYSTEM_CURSOR_ARROW);
  return slot;
}

}  // namespace

void set(CursorShape shape) {
  requested = shape;
  if (SDL_Cursor* system = system_cursor(shape)) SDL_SetCursor(system);
}

CursorShape current() { return requested; }

void release() {
  for (SDL_Cursor** slot : {&arrow, &hand}) {
    if (*slot != nullptr) SDL_FreeCursor(*slot);
    *slot = nullptr;
  }
}

}  // namespace cursor
