// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A PNG file's rows, decoded one after another into the display's pixel format (ARGB8888's
// bytes), for a picture made a few rows at a time or straight into another form (runs) without
// its pixels ever being held whole.
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string_view>

class PngRows {
 public:
  // Reads the header. The bytes must outlive the decoder. Errors here and below throw
  // FatalError "cannot load picture PATH: ...".
  PngRows(const std::filesystem::path& path, std::string_view bytes);
  ~PngRows();
  PngRows(PngRows&&) noexcept;
  PngRows& operator=(PngRows&&) noexcept;

  int width() const;
  int height() const;
  // 8-bit RGBA, not interlaced and in sRGB: the rows are byte for byte what decoding the whole
  // picture (picture::decode_png) gives. Rows of other files are only fit for checking them.
  bool plain() const;
  // The rows still to come; an interlaced file gives each pass's rows in turn.
  int rows_left() const;
  std::size_t row_bytes() const;

  // The next count rows (at most rows_left()), row i at first + i * pitch; a pitch of 0 puts
  // every row over the one before.
  void read(unsigned char* first, std::ptrdiff_t pitch, int count);
  // After the last row: what follows the pixels, up to the file's end.
  void finish();

  struct State;  // libpng's, between two calls

 private:
  std::filesystem::path path_;
  std::unique_ptr<State> state_;
};
