// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/standard_output.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

namespace standard_output {

void ignore_broken_pipes() { std::signal(SIGPIPE, SIG_IGN); }

void open_missing_standard_streams() {
  for (int stream = STDIN_FILENO; stream <= STDERR_FILENO; ++stream) {
    if (::fcntl(stream, F_GETFD) >= 0 || errno != EBADF) continue;
    // The lowest free number is the one missing.
    const int opened = ::open("/dev/null", O_RDWR);
    if (opened >= 0 && opened != stream) ::close(opened);
  }
}

int finish(std::string_view program, int status) {
  // std::cout writes through stdio (the streams are kept in step), so stdio's error flag also
  // holds the stream's failures; the last flush and the close show what a buffered write kept
  // for the end.
  errno = 0;
  std::cout.flush();
  bool lost = std::cout.fail() || std::ferror(stdout) != 0;
  int reason = errno;
  if (std::fflush(stdout) != 0) {
    lost = true;
    reason = errno;
  }
  // The failed write's own reason is gone when stdio dropped the buffer it could not write and
  // later calls reset errno; one more byte, where the lost output ends, brings it back.
  if (lost && reason == 0 && ::write(STDOUT_FILENO, "\n", 1) < 0) reason = errno;
  // A standard output closed from the start (>&-) to which nothing was written lost nothing.
  if (std::fclose(stdout) != 0 && !lost && errno != EBADF) {
    lost = true;
    reason = errno;
  }
  if (!lost) return status;
  const std::string why = reason != 0 ? std::strerror(reason) : "part of it was lost";
  std::cerr << program << ": cannot write standard output: " << why << '\n';
  return exit_cannot_write;
}

}  // namespace standard_output
