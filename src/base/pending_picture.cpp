// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/pending_picture.hpp"

#include <algorithm>
#include <utility>
#include <vector>

PendingPicture::PendingPicture(const std::filesystem::path& path, picture::PictureSlot slot)
    : path_(path), bytes_(picture::read_png(path, slot)) {
  // The whole file decoded now, each row over the one before.
  PngRows check(path, bytes_);
  std::vector<unsigned char> row(check.row_bytes());
  check.read(row.data(), 0, check.rows_left());
  check.finish();
}

PendingPicture::~PendingPicture() = default;
PendingPicture::PendingPicture(PendingPicture&&) noexcept = default;
PendingPicture& PendingPicture::operator=(PendingPicture&&) noexcept = default;

bool PendingPicture::decode_until(Clock::time_point deadline) {
  if (picture_ && !decoder_) return true;
  if (bytes_.empty()) return false;  // taken
  if (!decoder_) {
    decoder_ = std::make_unique<PngRows>(path_, bytes_);
    if (!decoder_->plain()) {
      // A file of another layout is decoded whole, as load_png decodes it.
      decoder_.reset();
      picture_ = picture::decode_png(path_, bytes_);
      return true;
    }
    picture_ = picture::unwritten(decoder_->width(), decoder_->height());
  }
  constexpr int rows_at_a_time = 16;
  auto* pixels = static_cast<unsigned char*>(picture_->pixels);
  do {
    const int row = decoder_->height() - decoder_->rows_left();
    decoder_->read(pixels + static_cast<std::ptrdiff_t>(row) * picture_->pitch, picture_->pitch,
                   std::min(rows_at_a_time, decoder_->rows_left()));
  } while (decoder_->rows_left() > 0 && Clock::now() < deadline);
  if (decoder_->rows_left() > 0) return false;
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
