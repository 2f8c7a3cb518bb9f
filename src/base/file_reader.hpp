// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one way the game and its tools read a file: it must be a regular file (a folder, a FIFO
// or a device is refused, and opening never waits on a FIFO's writer), no larger than the limit
// its kind allows, and every failure is a ReadError naming the file.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/fatal_error.hpp"

namespace file_reader {

// what() is "cannot read PATH: REASON".
class ReadError : public FatalError {
 public:
  ReadError(const std::filesystem::path& path, const std::string& reason);
  std::filesystem::path path;
  std::string reason;
};

// The whole file. kind names the file in the too-large reason ("a level file").
std::string read_file(const std::filesystem::path& path, std::size_t limit, std::string_view kind);

// The file opened for reading as it goes (a music track played as it is read), after the same
// checks: a regular file within the limit. The caller owns the descriptor.
struct OpenFile {
  int descriptor;
  std::size_t size;  // as the file declares it
};
OpenFile open_file(const std::filesystem::path& path, std::size_t limit, std::string_view kind);

// A text file's words without the invisible UTF-8 byte-order mark some editors put first.
std::string_view without_byte_order_mark(std::string_view text);

// A text file's lines, whatever its line ends: "\n", "\r\n" or a lone "\r" (old Mac
// editors) each end one, so lines are counted as an editor shows them. No empty line follows
// a last line end.
std::vector<std::string_view> text_lines(std::string_view text);

// The blanks a line of a text file may carry around its words.
constexpr std::string_view line_white_space = " \t\v\f\r";

// A line without the blanks before and after its words.
std::string_view trimmed(std::string_view line);

// The number (from 1) of the first line holding a NUL byte, 0 when none does: a text file
// holds none, and a message quoting the line would be cut at it.
int line_with_nul_byte(std::string_view text);

// "1 MiB", "64 KiB", "100 bytes": the limits as messages show them.
std::string size_text(std::size_t bytes);

}  // namespace file_reader
