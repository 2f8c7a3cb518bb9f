#pragma once
#include <functional>

// Runs an entry point; a FatalError (or any other exception) is reported on standard error as
// "hotfix: <message>" and turns into exit status 1.
int run_guarded(const std::function<int()>& program);
