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
  if (ready()) return true;
  if (bytes_.empty()) return false;  // taken
  if (!decoder_) {
    decoder_ = std::make_unique<PngRows>(path_, bytes_);
    if (!decoder_->plain()) {
      // A file of another layout is decoded whole, as load_png decodes it.
      decoder_.reset();
      picture_ = picture::decode_png(path_, bytes_);
      return true;
    }
    rows_.emplace(decoder_->width(), decoder_->height(), picture::pixel_format);
  }
  constexpr int rows_between_clock_reads = 16;
  do {
    rows_->add_from(*decoder_, std::min(rows_between_clock_reads, decoder_->rows_left()));
  } while (decoder_->rows_left() > 0 && Clock::now() < deadline);
  if (decoder_->rows_left() > 0) return false;
  decoder_.reset();
  runs_ = std::move(*rows_).smaller_form();
  rows_.reset();
  // Runs that save too little, or a picture that lets what is below show through: decoded
  // again, whole.
  if (!runs_) picture_ = picture::decode_png(path_, bytes_);
  return true;
}

PendingPicture::Made PendingPicture::take() {
  if (bytes_.empty()) return {};  // taken already
  while (!decode_until(Clock::time_point::min())) {
  }
  bytes_.clear();
  bytes_.shrink_to_fit();
  Made made{std::move(runs_), std::move(picture_)};
  runs_.reset();
  return made;
}
