// SPDX-License-Identifier: GPL-3.0-or-later
// Replays fuzz inputs without libFuzzer: every file named on the command line, and every file
// in every folder named there (in name order), goes once through the target. A sanitizer
// report or a broken rule stops it; otherwise it says how many inputs ran.
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "base/file_reader.hpp"
#include "fuzz_target.hpp"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  // Far beyond any input libFuzzer writes (it stops at a few KiB unless told otherwise).
  constexpr std::size_t largest_input = 16 * 1024 * 1024;
  std::vector<fs::path> inputs;
  for (int i = 1; i < argc; ++i) {
    const fs::path named = argv[i];
    if (!fs::is_directory(named)) {
      inputs.push_back(named);
      continue;
    }
    std::vector<fs::path> in_folder;
    for (const auto& entry : fs::directory_iterator(named)) {
      if (entry.is_regular_file()) in_folder.push_back(entry.path());
    }
    std::sort(in_folder.begin(), in_folder.end());
    inputs.insert(inputs.end(), in_folder.begin(), in_folder.end());
  }
  try {
    for (const fs::path& input : inputs) {
      const std::string bytes = file_reader::read_file(input, largest_input, "a fuzz input");
      LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    }
  } catch (const FatalError& error) {
    std::cerr << "replay: " << error.what() << '\n';
    return 1;
  }
  std::cout << "replayed " << inputs.size() << " inputs\n";
  return inputs.empty() ? 1 : 0;
}
