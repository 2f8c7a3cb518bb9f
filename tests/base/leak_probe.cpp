// SPDX-License-Identifier: GPL-3.0-or-later
// A program of the game's own that loses memory on purpose: the sanitizer build's leak checker
// must still report it, whatever it passes over in the system libraries.
#include <cstdio>
#include <string>

namespace {
std::string* volatile last_made;
}  // namespace

int main() {
  for (int i = 0; i < 8; ++i) last_made = new std::string(64, 'x');
  last_made = nullptr;
  std::puts("eight strings lost");
  return 0;
}
