// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture checked at start-up and made later. Its file is read and decoded through to its
// last row at once, so a missing or broken file stops the game at start-up naming it, but the
// rows are decoded into the room of one row and nothing is kept but the file's bytes. The
// picture itself is decoded again later, a few rows at a time, on the one thread, straight into
// runs (RunPicture) where they are worth keeping: full-window pictures (the help pages) are
// ready a few frames after the window opens without making the first frame wait for their
// memory, and their pixels are never held whole.
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "base/picture.hpp"
#include "base/png_rows.hpp"
#include "base/run_picture.hpp"

class PendingPicture {
 public:
  using Clock = std::chrono::steady_clock;

  // Throws FatalError naming the path, as picture::load_png would for the same file.
  PendingPicture(const std::filesystem::path& path, picture::PictureSlot slot);
  ~PendingPicture();
  PendingPicture(PendingPicture&&) noexcept;
  PendingPicture& operator=(PendingPicture&&) noexcept;

  // Decodes rows until the deadline has passed (at least one row); true once the picture is
  // whole.
  bool decode_until(Clock::time_point deadline);
  bool ready() const { return !decoder_ && (picture_ || runs_); }
  // The picture as runs where they are worth keeping (RunPicture::smaller_form), else whole.
  struct Made {
    std::optional<RunPicture> runs;
    Picture picture;  // none when made as runs
  };
  // The picture made, what is left of it decoded first; the pending picture is empty after.
  Made take();

 private:
  std::filesystem::path path_;
  std::string bytes_;
  std::unique_ptr<PngRows> decoder_;  // between the first rows and the last
  std::optional<RunPicture::Rows> rows_;
  std::optional<RunPicture> runs_;
  Picture picture_;
};
