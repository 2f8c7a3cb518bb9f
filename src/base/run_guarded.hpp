#pragma once
#include <functional>

// Runs an entry point; a FatalError (or any other exception) is reported on standard error as
// "hotfix: <message>" and turns into exit status 1; memory running out says so. A SIGTERM or
// SIGINT that stopped start-up ends it quietly with 128 + the signal's number.
int run_guarded(const std::function<int()>& program);
