#pragma once
// Paths that name no readable regular file of a sane size: every loader must refuse each at
// once (never waiting on the FIFO, never reading the device to its end), naming the path.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "support/media_fixture.hpp"

struct OddFile {
  std::string what;
  std::filesystem::path path;
};

// A missing file, a folder, a FIFO, a device, a link to a device, a file the kernel cannot
// read, two links that lead to each other, and a (sparse) file larger than any size limit; made inside dir.
std::vector<OddFile> odd_files(const TempDir& dir);

// What `action` said when it stopped with a FatalError; empty when it did not stop.
std::string fatal_message(const std::function<void()>& action);

// Gtest's name for an OddFile.
void PrintTo(const OddFile& file, std::ostream* out);
