// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/file_reader.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include "base/termination.hpp"

namespace file_reader {
namespace {

// Closes the descriptor on every way out.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  int release() { return std::exchange(fd_, -1); }

 private:
  int fd_;
};

std::string not_a_file_reason(mode_t mode) {
  if (S_ISDIR(mode)) return "it is a folder, not a file";
  if (S_ISFIFO(mode)) return "it is a FIFO, not a regular file";
  if (S_ISSOCK(mode)) return "it is a socket, not a regular file";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "it is a device, not a regular file";
  return "it is not a regular file";
}

// The system's own words for ELOOP, "too many levels of symbolic links", hide that the links
// lead back to themselves.
constexpr const char* loop_reason = "it is a loop of symbolic links";

std::string too_large_reason(std::size_t limit, std::string_view kind) {
  return "it is larger than " + size_text(limit) + ", the most " + std::string(kind) + " may hold";
}

}  // namespace

ReadError::ReadError(const std::filesystem::path& file, const std::string& why)
    : FatalError("cannot read " + file.string() + ": " + why), path(file), reason(why) {}

std::string size_text(std::size_t bytes) {
  constexpr std::size_t kib = 1024;
  if (bytes >= kib * kib && bytes % (kib * kib) == 0) return std::to_string(bytes / (kib * kib)) + " MiB";
  if (bytes >= kib && bytes % kib == 0) return std::to_string(bytes / kib) + " KiB";
  return std::to_string(bytes) + " bytes";
}

namespace {

// Opens the file and checks that it is a regular file within the limit; the size it declares.
std::size_t open_checked(const Descriptor& file, const std::filesystem::path& path, std::size_t limit,
                         std::string_view kind) {
  if (file.get() < 0) throw ReadError(path, errno == ELOOP ? loop_reason : std::strerror(errno));
  struct stat status {};
  if (::fstat(file.get(), &status) != 0) throw ReadError(path, std::strerror(errno));
  if (!S_ISREG(status.st_mode)) throw ReadError(path, not_a_file_reason(status.st_mode));
  if (static_cast<std::uintmax_t>(status.st_size) > limit) throw ReadError(path, too_large_reason(limit, kind));
  return static_cast<std::size_t>(status.st_size);
}

// Non-blocking, so that opening a FIFO returns at once instead of waiting for a writer; the
// type check then refuses it.
int open_without_waiting(const std::filesystem::path& path) {
  // The moment between two loads where a game asked to end during start-up stops.
  termination::stop_if_requested();
  return ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
}

}  // namespace

OpenFile open_file(const std::filesystem::path& path, std::size_t limit, std::string_view kind) {
  Descriptor file(open_without_waiting(path));
  const std::size_t size = open_checked(file, path, limit, kind);
  return OpenFile{file.release(), size};
}

std::string read_file(const std::filesystem::path& path, std::size_t limit, std::string_view kind) {
  const Descriptor file(open_without_waiting(path));
  const std::size_t declared_size = open_checked(file, path, limit, kind);

  // The first buffer holds the size the file declares and a byte more, for the read that finds
  // the end; a larger one would only be zeroed for nothing, on fresh memory (most of the time
  // spent reading the game's small pictures). Files under /proc say they are empty and are not:
  // the buffer doubles until the end, one byte past the limit at most.
  constexpr std::size_t smallest_buffer = 4 * 1024;
  std::string text(std::min(limit + 1, std::max(declared_size + 1, smallest_buffer)), '\0');
  std::size_t filled = 0;
  while (true) {
    if (filled == text.size()) {
      if (filled > limit) break;
      text.resize(std::min(limit + 1, text.size() * 2));
    }
    const ssize_t got = ::read(file.get(), text.data() + filled, text.size() - filled);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throw ReadError(path, std::strerror(errno));
    if (got == 0) break;
    filled += static_cast<std::size_t>(got);
  }
  if (filled > limit) throw ReadError(path, too_large_reason(limit, kind));
  text.resize(filled);
  return text;
}

std::string_view trimmed(std::string_view line) {
  const std::size_t first = line.find_first_not_of(line_white_space);
  if (first == std::string_view::npos) return {};
  return line.substr(first, line.find_last_not_of(line_white_space) - first + 1);
}

std::vector<std::string_view> text_lines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\n' && text[i] != '\r') continue;
    lines.push_back(text.substr(start, i - start));
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

int line_with_nul_byte(std::string_view text) {
  const std::size_t nul = text.find('\0');
  if (nul == std::string_view::npos) return 0;
  return static_cast<int>(text_lines(text.substr(0, nul + 1)).size());
}

std::string_view without_byte_order_mark(std::string_view text) {
  constexpr std::string_view utf8_byte_order_mark = "\xEF\xBB\xBF";
  if (text.starts_with(utf8_byte_order_mark)) text.remove_prefix(utf8_byte_order_mark.size());
  return text;
}

}  // namespace file_reader
