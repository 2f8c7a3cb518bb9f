// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/file_reader.hpp"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "support/media_fixture.hpp"
#include "support/odd_files.hpp"

namespace {

constexpr std::size_t limit = 64 * 1024 * 1024;

TEST(FileReader, ReadsARegularFileWhole) {
  TempDir dir;
  const std::string text("a\0b\r\nc", 6);
  EXPECT_EQ(file_reader::read_file(dir.write("text", text), limit, "a test file"), text);
  EXPECT_EQ(file_reader::read_file(dir.write("empty", ""), limit, "a test file"), "");
}

TEST(FileReader, ReadsEverySizeWholeAroundItsFirstBuffer) {
  // The first buffer holds the declared size and a byte more, and never less than 4 KiB.
  TempDir dir;
  for (const std::size_t size : {std::size_t{1}, std::size_t{4095}, std::size_t{4096}, std::size_t{4097},
                                 std::size_t{65536}, std::size_t{300'000}}) {
    std::string text(size, 'x');
    for (std::size_t i = 0; i < size; i += 97) text[i] = static_cast<char>('a' + i % 26);
    EXPECT_EQ(file_reader::read_file(dir.write("sized", text), limit, "a test file"), text) << size << " bytes";
  }
}

TEST(FileReader, ReadsFilesThatClaimToBeEmpty) {
  // /proc reports a size of 0 for files that hold text, some of them longer than a first buffer.
  EXPECT_NE(file_reader::read_file("/proc/self/status", limit, "a test file").find("Name:"), std::string::npos);
  const std::string maps = file_reader::read_file("/proc/self/maps", limit, "a test file");
  EXPECT_GT(maps.size(), 8192u);
  EXPECT_EQ(maps.back(), '\n');
}

TEST(FileReader, TheLimitItselfIsAcceptedOneByteMoreIsNot) {
  TempDir dir;
  const auto file = dir.write("ten", "0123456789");
  EXPECT_EQ(file_reader::read_file(file, 10, "a test file").size(), 10U);
  try {
    file_reader::read_file(file, 9, "a test file");
    FAIL() << "read past the limit";
  } catch (const file_reader::ReadError& error) {
    EXPECT_EQ(error.reason, "it is larger than 9 bytes, the most a test file may hold");
  }
}

TEST(FileReader, SizesReadAsPeopleSayThem) {
  EXPECT_EQ(file_reader::size_text(1024 * 1024), "1 MiB");
  EXPECT_EQ(file_reader::size_text(64 * 1024), "64 KiB");
  EXPECT_EQ(file_reader::size_text(1000), "1000 bytes");
}

TEST(FileReader, OddFilesAreRefusedAtOnceNamingThePathAndWhy) {
  const std::map<std::string, std::string> reasons{
      {"missing", "No such file or directory"},
      {"folder", "it is a folder, not a file"},
      {"fifo", "it is a FIFO, not a regular file"},
      {"device", "it is a device, not a regular file"},
      {"link_to_a_device", "it is a device, not a regular file"},
      {"read_error", "Input/output error"},
      {"link_loop", "it is a loop of symbolic links"},
      {"too_large", "it is larger than 64 MiB, the most a test file may hold"}};
  TempDir dir;
  for (const OddFile& odd : odd_files(dir)) {
    try {
      file_reader::read_file(odd.path, limit, "a test file");
      ADD_FAILURE() << "read " << odd.path;
    } catch (const file_reader::ReadError& error) {
      EXPECT_EQ(std::string(error.what()), "cannot read " + odd.path.string() + ": " + reasons.at(odd.what));
    }
  }
}

TEST(FileReader, LinesEndAtAnyLineEnd) {
  using Lines = std::vector<std::string_view>;
  EXPECT_EQ(file_reader::text_lines("a\nb\n"), (Lines{"a", "b"}));
  EXPECT_EQ(file_reader::text_lines("a\r\nb\r\n"), (Lines{"a", "b"}));
  EXPECT_EQ(file_reader::text_lines("a\rb\r"), (Lines{"a", "b"}));
  EXPECT_EQ(file_reader::text_lines("a\r\rb"), (Lines{"a", "", "b"}));
  EXPECT_EQ(file_reader::text_lines("a"), (Lines{"a"}));
  EXPECT_EQ(file_reader::text_lines(""), Lines{});
}

TEST(FileReader, TheLineOfTheFirstNulByte) {
  using namespace std::string_view_literals;
  EXPECT_EQ(file_reader::line_with_nul_byte("a\nb\n"), 0);
  EXPECT_EQ(file_reader::line_with_nul_byte("\0"sv), 1);
  EXPECT_EQ(file_reader::line_with_nul_byte("a\rb\r\nc\0d\n\0"sv), 3);
}

}  // namespace
