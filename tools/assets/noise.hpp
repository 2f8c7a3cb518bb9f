// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Seeded, repeatable pseudo-randomness for the art: the same seed and position always give the
// same value, on every machine, so the generated files never change unless their sources do.
#include <cstdint>

namespace noise {

// A well-mixed 32-bit value for (x, y) under a seed.
inline std::uint32_t hash(int x, int y, std::uint32_t seed) {
  std::uint32_t value = static_cast<std::uint32_t>(x) * 0x8da6b343u ^ static_cast<std::uint32_t>(y) * 0xd8163841u ^
                        seed * 0xcb1ab31fu;
  value ^= value >> 16;
  value *= 0x7feb352du;
  value ^= value >> 15;
  value *= 0x846ca68bu;
  value ^= value >> 16;
  return value;
}

// A value in [0, 1).
inline double unit(int x, int y, std::uint32_t seed) { return (hash(x, y, seed) >> 8) / 16777216.0; }

}  // namespace noise
