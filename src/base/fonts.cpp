// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/fonts.hpp"

#include <fontconfig/fontconfig.h>

#include <cctype>
#include <map>
#include <memory>
#include <utility>

#include "base/fatal_error.hpp"

namespace fonts {
namespace {

struct PatternDeleter {
  void operator()(FcPattern* pattern) const noexcept { FcPatternDestroy(pattern); }
};
struct ObjectSetDeleter {
  void operator()(FcObjectSet* set) const noexcept { FcObjectSetDestroy(set); }
};
struct FontSetDeleter {
  void operator()(FcFontSet* set) const noexcept { FcFontSetDestroy(set); }
};

bool family_matches(FcPattern* font, const std::string& wanted) {
  FcChar8* name = nullptr;
  for (int index = 0; FcPatternGetString(font, FC_FAMILY, index, &name) == FcResultMatch; ++index) {
    if (family_key(reinterpret_cast<const char*>(name)) == wanted) return true;
  }
  return false;
}

}  // namespace

std::string family_key(std::string_view family) {
  std::string key;
  for (unsigned char c : family) {
    if (std::isalnum(c)) key.push_back(static_cast<char>(std::tolower(c)));
  }
  return key;
}

namespace {

using FontList = std::unique_ptr<FcFontSet, FontSetDeleter>;

// Every installed face with the fields the choice reads; empty when fontconfig cannot start.
FontList installed_faces() {
  if (FcInit() == FcFalse) return nullptr;
  std::unique_ptr<FcPattern, PatternDeleter> any(FcPatternCreate());
  std::unique_ptr<FcObjectSet, ObjectSetDeleter> fields(
      FcObjectSetBuild(FC_FAMILY, FC_WEIGHT, FC_SLANT, FC_FILE, nullptr));
  return FontList(FcFontList(nullptr, any.get(), fields.get()));
}

std::filesystem::path heaviest_face(const FcFontSet& installed, std::string_view family) {
  const std::string wanted = family_key(family);
  std::filesystem::path best;
  int best_weight = -1;
  for (int i = 0; i < installed.nfont; ++i) {
    FcPattern* font = installed.fonts[i];
    if (!family_matches(font, wanted)) continue;
    int slant = FC_SLANT_ROMAN;
    FcPatternGetInteger(font, FC_SLANT, 0, &slant);
    if (slant != FC_SLANT_ROMAN) continue;
    int weight = FC_WEIGHT_REGULAR;
    FcPatternGetInteger(font, FC_WEIGHT, 0, &weight);
    FcChar8* file = nullptr;
    if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch) continue;
    // The heaviest upright face, and among equals the first file name for a stable choice.
    const std::filesystem::path candidate(reinterpret_cast<const char*>(file));
    if (weight > best_weight || (weight == best_weight && candidate < best)) {
      best_weight = weight;
      best = candidate;
    }
  }
  return best;
}

}  // namespace

std::filesystem::path find_family(std::string_view family) {
  const FontList installed = installed_faces();
  return installed ? heaviest_face(*installed, family) : std::filesystem::path{};
}

std::filesystem::path any_face(std::string_view family) {
  if (FcInit() == FcFalse) return {};
  std::unique_ptr<FcPattern, PatternDeleter> wanted(FcPatternCreate());
  FcPatternAddString(wanted.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(std::string(family).c_str()));
  FcPatternAddBool(wanted.get(), FC_SCALABLE, FcTrue);
  FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
  FcDefaultSubstitute(wanted.get());
  FcResult result = FcResultNoMatch;
  std::unique_ptr<FcPattern, PatternDeleter> match(FcFontMatch(nullptr, wanted.get(), &result));
  FcChar8* file = nullptr;
  if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) return {};
  return reinterpret_cast<const char*>(file);
}

std::filesystem::path font_file(std::string_view family) {
  // One listing of the installed faces serves both choices.
  const FontList installed = installed_faces();
  std::filesystem::path file;
  if (installed) file = heaviest_face(*installed, family);
  if (installed && file.empty()) file = heaviest_face(*installed, stand_in_family);
  if (file.empty()) file = any_face(family);
  if (file.empty())
    throw FatalError("no font to write \"" + std::string(family) +
                     "\" with: fontconfig finds no font installed (Debian's fonts-lato gives the game its usual face)");
  return file;
}

Font open_font(std::string_view family, int size) {
  const std::filesystem::path file = font_file(family);
  // A face at a size is opened once and shared while anyone holds it: every opening parses the
  // file anew and renders each letter afresh, the slowest part of writing a line the first time.
  static std::map<std::pair<std::filesystem::path, int>, std::weak_ptr<TTF_Font>> open_faces;
  std::weak_ptr<TTF_Font>& shared = open_faces[{file, size}];
  if (Font held = shared.lock()) return held;
  TTF_Font* font = TTF_OpenFont(file.c_str(), size);
  if (font == nullptr) throw FatalError("cannot open font " + file.string() + ": " + TTF_GetError());
  Font opened(font, FontDeleter{});
  shared = opened;
  return opened;
}

namespace {

Picture rendered_picture(SDL_Surface* rendered, const std::string& line) {
  if (rendered == nullptr) throw FatalError("cannot render text \"" + line + "\": " + TTF_GetError());
  Picture raw(rendered);
  return picture::to_display_format(*raw);
}

}  // namespace

Picture render_text(TTF_Font& font, std::string_view text, Colour colour) {
  const std::string line(text);
  return rendered_picture(TTF_RenderUTF8_Blended(&font, line.c_str(), SDL_Color{colour.r, colour.g, colour.b, 255}),
                          line);
}

Picture render_wrapped(TTF_Font& font, std::string_view text, Colour colour, int width) {
  const std::string line(text);
  return rendered_picture(TTF_RenderUTF8_Blended_Wrapped(&font, line.c_str(), SDL_Color{colour.r, colour.g, colour.b, 255},
                                                         static_cast<Uint32>(width)),
                          line);
}

}  // namespace fonts
