// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/standard_output.hpp"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// In a child whose standard output is closed: after the mend, number 1 is /dev/null, and the
// next file opened gets a number of its own.
TEST(StandardOutput, AClosedStandardOutputIsOpenedOnDevNullBeforeAnyFileTakesItsNumber) {
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(STDOUT_FILENO);
    standard_output::open_missing_standard_streams();
    struct stat out {}, null {};
    const bool on_null = ::fstat(STDOUT_FILENO, &out) == 0 && ::stat("/dev/null", &null) == 0 && out.st_rdev == null.st_rdev;
    const int next = ::open("/dev/zero", O_RDONLY);
    ::_exit(on_null && next > STDERR_FILENO ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

}  // namespace
