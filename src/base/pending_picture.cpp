// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/pending_picture.hpp"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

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

struct PendingPicture::Decoder {
  explicit Decoder(const std::string& bytes) {
    source.bytes = reinterpret_cast<const unsigned char*>(bytes.data());
    source.size = bytes.size();
    png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &source, keep_message, ignore_warning);
    if (png != nullptr) info = png_create_info_struct(png);
    if (png == nullptr || info == nullptr) throw FatalError("cannot start the PNG decoder");
    png_set_read_fn(png, &source, read_from_memory);
  }
  ~Decoder() { png_destroy_read_struct(&png, &info, nullptr); }
  Decoder(const Decoder&) = delete;
  Decoder& operator=(const Decoder&) = delete;

  Source source;
  png_structp png = nullptr;
  png_infop info = nullptr;
  int width = 0;
  int height = 0;
  int rows_to_read = 0;  // every pass's rows
  int rows_read = 0;
  std::size_t row_bytes = 0;
  // 8-bit RGBA, not interlaced and in sRGB: its rows decode straight into the picture, byte
  // for byte what the whole-picture decoder gives.
  bool plain = false;
};

namespace {

// The header, and the rows turned into 8-bit BGRA (ARGB8888's bytes); false on error.
bool start(PendingPicture::Decoder& decoder) {
  png_structp png = decoder.png;
  png_infop info = decoder.info;
  if (setjmp(png_jmpbuf(png))) return false;
  png_read_info(png, info);
  const int depth = png_get_bit_depth(png, info), type = png_get_color_type(png, info);
  const bool srgb_or_no_gamma = png_get_valid(png, info, PNG_INFO_sRGB) != 0 ||
                                png_get_valid(png, info, PNG_INFO_gAMA | PNG_INFO_iCCP | PNG_INFO_cHRM) == 0;
  decoder.plain = depth == 8 && type == PNG_COLOR_TYPE_RGBA && png_get_interlace_type(png, info) == PNG_INTERLACE_NONE &&
                  srgb_or_no_gamma;
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
  if (SDL_BYTEORDER == SDL_LIL_ENDIAN) png_set_bgr(png);
  else png_set_swap_alpha(png);
  const int passes = png_set_interlace_handling(png);
  png_read_update_info(png, info);
  decoder.width = static_cast<int>(png_get_image_width(png, info));
  decoder.height = static_cast<int>(png_get_image_height(png, info));
  decoder.rows_to_read = passes * decoder.height;
  decoder.row_bytes = png_get_rowbytes(png, info);
  return true;
}

// count rows, each into its own row of the picture, or all into one row; false on error.
bool read_rows(PendingPicture::Decoder& decoder, unsigned char* first, std::ptrdiff_t pitch, int count) {
  png_structp png = decoder.png;
  if (setjmp(png_jmpbuf(png))) return false;
  for (int i = 0; i < count; ++i) png_read_row(png, first + i * pitch, nullptr);
  return true;
}

bool finish(PendingPicture::Decoder& decoder) {
  png_structp png = decoder.png;
  if (setjmp(png_jmpbuf(png))) return false;
  png_read_end(png, nullptr);
  return true;
}

}  // namespace

PendingPicture::PendingPicture(const std::filesystem::path& path, picture::PictureSlot slot)
    : path_(path), bytes_(picture::read_png(path, slot)) {
  // The whole file decoded now, each row over the one before.
  Decoder check(bytes_);
  const auto undecodable = [&] { return FatalError("cannot load picture " + path.string() + ": " + check.source.message); };
  if (!start(check)) throw undecodable();
  std::vector<unsigned char> row(check.row_bytes);
  if (!read_rows(check, row.data(), 0, check.rows_to_read) || !finish(check)) throw undecodable();
}

PendingPicture::~PendingPicture() = default;
PendingPicture::PendingPicture(PendingPicture&&) noexcept = default;
PendingPicture& PendingPicture::operator=(PendingPicture&&) noexcept = default;

bool PendingPicture::decode_until(Clock::time_point deadline) {
  if (picture_ && !decoder_) return true;
  if (bytes_.empty()) return false;  // taken
  if (!decoder_) {
    decoder_ = std::make_unique<Decoder>(bytes_);
    if (!start(*decoder_)) throw FatalError("cannot load picture " + path_.string() + ": " + decoder_->source.message);
    if (!decoder_->plain) {
      // A file of another layout is decoded whole, as load_png decodes it.
      decoder_.reset();
      picture_ = picture::decode_png(path_, bytes_);
      return true;
    }
    picture_ = picture::unwritten(decoder_->width, decoder_->height);
  }
  constexpr int rows_at_a_time = 16;
  auto* pixels = static_cast<unsigned char*>(picture_->pixels);
  do {
    const int count = std::min(rows_at_a_time, decoder_->rows_to_read - decoder_->rows_read);
    if (!read_rows(*decoder_, pixels + static_cast<std::ptrdiff_t>(decoder_->rows_read) * picture_->pitch, picture_->pitch, count))
      throw FatalError("cannot load picture " + path_.string() + ": " + decoder_->source.message);
    decoder_->rows_read += count;
  } while (decoder_->rows_read < decoder_->rows_to_read && Clock::now() < deadline);
  if (decoder_->rows_read < decoder_->rows_to_read) return false;
  decoder_.reset();
  picture::settle_blending(*picture_);
  return true;
}

Picture PendingPicture::take() {
  if (!picture_ && bytes_.empty()) return nullptr;  // taken already
  while (!decode_until(Clock::time_point::min())) {
  }
  bytes_.clear();
  bytes_.shrink_to_fit();
  return std::move(picture_);
}
