// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/excerpt.hpp"

std::string excerpt(std::string_view text) {
  if (text.size() <= excerpt_length) return std::string(text);
  std::size_t cut = excerpt_length;
  // Back up to the first byte of the character the cut falls in.
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return std::string(text.substr(0, cut)) + "...";
}
