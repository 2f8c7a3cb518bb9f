// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a command-line tool prints must reach its destination: a full disk or a reader that went
// away is a failure to say, never a silent success.
#include <string_view>

namespace standard_output {

// The exit status of a tool whose standard output could not be written.
inline constexpr int exit_cannot_write = 4;

// A closed pipe then fails a write with EPIPE, reported like any other failure, instead of
// killing the process without a word.
void ignore_broken_pipes();

// Standard input, output and error started closed (>&-) are opened on /dev/null: the game's
// first file opened would otherwise take the number, and its report would be written into
// whatever that is (a picture, the display's connection).
void open_missing_standard_streams();

// Flushes and closes standard output and returns status; when anything written to it was lost,
// says "PROGRAM: cannot write standard output: REASON" on standard error and returns
// exit_cannot_write instead. Call it once, last.
int finish(std::string_view program, int status);

}  // namespace standard_output
