#include "support/odd_files.hpp"

#include <sys/stat.h>

#include <ostream>

#include "base/fatal_error.hpp"

std::vector<OddFile> odd_files(const TempDir& dir) {
  namespace fs = std::filesystem;
  const fs::path folder = dir.path() / "a_folder";
  fs::create_directories(folder);
  const fs::path fifo = dir.path() / "a_fifo";
  ::mkfifo(fifo.c_str(), 0600);
  const fs::path link = dir.path() / "link_to_zero";
  fs::create_symlink("/dev/zero", link);
  // Two links that lead to each other.
  const fs::path loop = dir.path() / "loop_a";
  fs::create_symlink(dir.path() / "loop_b", loop);
  fs::create_symlink(loop, dir.path() / "loop_b");
  const fs::path huge = dir.write("huge", "");
  fs::resize_file(huge, 65 * 1024 * 1024);
  return {{"missing", dir.path() / "missing"},
          {"folder", folder},
          {"fifo", fifo},
          {"device", "/dev/zero"},
          {"link_to_a_device", link},
          {"read_error", "/proc/self/mem"},
          {"link_loop", loop},
          {"too_large", huge}};
}

std::string fatal_message(const std::function<void()>& action) {
  try {
    action();
  } catch (const FatalError& error) {
    return error.what();
  }
  return "";
}

void PrintTo(const OddFile& file, std::ostream* out) { *out << file.what << " (" << file.path.string() << ")"; }
