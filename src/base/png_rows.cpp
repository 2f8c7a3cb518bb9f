// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/png_rows.hpp"

#include <SDL.h>
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <string>

#include "base/fatal_error.hpp"

namespace {

// Where libpng reads the file from, and the message of the error it met. libpng reports an
// error by jumping back to the setjmp of the call that met it, so every libpng call below is
// made from a function that has nothing to destroy.
struct Source {
  const unsigned char* bytes = nullptr;
  std::size_t size = 0;
  std::size_t offset = 0;
  char message[256] = "";
};

void read_from_memory(png_structp png, png_bytep out, png_size_t count) {
  auto* source = static_cast<Source*>(png_get_io_ptr(png));
  if (count > source->size - source->offset) png_error(png, "the file ends early");
  std::memcpy(out, source->bytes + source->offset, count);
  source->offset += count;
}

[[noreturn]] void keep_message(png_structp png, png_const_charp message) {
  auto* source = static_cast<Source*>(png_get_error_ptr(png));
  std::snprintf(source->message, sizeof source->message, "%s", message);
  png_longjmp(png, 1);
}

void ignore_warning(png_structp, png_const_charp) {}

}  // namespace

struct PngRows::State {
  explicit State(std::string_view bytes) {
    source.bytes = reinterpret_cast<const unsigned char*>(bytes.data());
    source.size = bytes.size();
    png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &source, keep_message, ignore_warning);
    if (png != nullptr) info = png_create_info_struct(png);
  }
  ~State() { png_destroy_read_struct(&png, &info, nullptr); }
  State(const State&) = delete;
  State& operator=(const State&) = delete;

  Source source;
  png_structp png = nullptr;
  png_infop info = nullptr;
  int width = 0;
  int height = 0;
  int rows_to_read = 0;  // every pass's rows
  int rows_read = 0;
  std::size_t row_bytes = 0;
  bool plain = false;
};

namespace {

// The header, and the rows turned into 8-bit BGRA (ARGB8888's bytes); false on error.
bool start(PngRows::State& state) {
  png_structp png = state.png;
  png_infop info = state.info;
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_read_fn(png, &state.source, read_from_memory);
  // Every chunk's CRC is still checked, the image data's too, so a damaged file is still
  // refused; the zlib stream's own checksum over the decoded bytes would cost a pass over
  // every pixel (a sixth of decoding a help page) to catch nothing more.
  png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
  png_read_info(png, info);
  const int depth = png_get_bit_depth(png, info), type = png_get_color_type(png, info);
  const bool srgb_or_no_gamma = png_get_valid(png, info, PNG_INFO_sRGB) != 0 ||
                                png_get_valid(png, info, PNG_INFO_gAMA | PNG_INFO_iCCP | PNG_INFO_cHRM) == 0;
  state.plain = depth == 8 && type == PNG_COLOR_TYPE_RGBA && png_get_interlace_type(png, info) == PNG_INTERLACE_NONE &&
                srgb_or_no_gamma;
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
  if (SDL_BYTEORDER == SDL_LIL_ENDIAN) png_set_bgr(png);
  else png_set_swap_alpha(png);
  const int passes = png_set_interlace_handling(png);
  png_read_update_info(png, info);
  state.width = static_cast<int>(png_get_image_width(png, info));
  state.height = static_cast<int>(png_get_image_height(png, info));
  state.rows_to_read = passes * state.height;
  state.row_bytes = png_get_rowbytes(png, info);
  return true;
}

bool read_rows(PngRows::State& state, unsigned char* first, std::ptrdiff_t pitch, int count) {
  png_structp png = state.png;
  if (setjmp(png_jmpbuf(png))) return false;
  for (int i = 0; i < count; ++i) png_read_row(png, first + i * pitch, nullptr);
  return true;
}

bool read_end(PngRows::State& state) {
  png_structp png = state.png;
  if (setjmp(png_jmpbuf(png))) return false;
  png_read_end(png, nullptr);
  return true;
}

}  // namespace

PngRows::PngRows(const std::filesystem::path& path, std::string_view bytes)
    : path_(path), state_(std::make_unique<State>(bytes)) {
  if (state_->png == nullptr || state_->info == nullptr) throw FatalError("cannot start the PNG decoder");
  if (!start(*state_)) throw FatalError("cannot load picture " + path_.string() + ": " + state_->source.message);
}

PngRows::~PngRows() = default;
PngRows::PngRows(PngRows&&) noexcept = default;
PngRows& PngRows::operator=(PngRows&&) noexcept = default;

int PngRows::width() const { return state_->width; }
int PngRows::height() const { return state_->height; }
bool PngRows::plain() const { return state_->plain; }
int PngRows::rows_left() const { return state_->rows_to_read - state_->rows_read; }
std::size_t PngRows::row_bytes() const { return state_->row_bytes; }

void PngRows::read(unsigned char* first, std::ptrdiff_t pitch, int count) {
  if (count > rows_left()) throw FatalError("cannot load picture " + path_.string() + ": no rows left to read");
  if (!read_rows(*state_, first, pitch, count))
    throw FatalError("cannot load picture " + path_.string() + ": " + state_->source.message);
  state_->rows_read += count;
}

void PngRows::finish() {
  if (!read_end(*state_)) throw FatalError("cannot load picture " + path_.string() + ": " + state_->source.message);
}
