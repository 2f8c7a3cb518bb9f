#pragma once
// The straightforward drawing that the game's faster drawing must match to the pixel: every
// picture blended by its alpha, whatever it was found to be.
#include <SDL.h>
#include <gtest/gtest.h>

namespace reference {

// Draws source onto target at (x, y), blended, clipped to the target.
void draw_blended(SDL_Surface& target, const SDL_Surface& source, int x, int y);

// Same size and every pixel the same, colour and alpha; else where the first difference is.
testing::AssertionResult same_pixels(const SDL_Surface& expected, const SDL_Surface& actual);

// Whether every fully covered pixel of shown shows, in its colour, at (x, y) of window.
bool shows_at(const SDL_Surface& window, const SDL_Surface& shown, int x, int y);

}  // namespace reference
