#include "base/run_guarded.hpp"

#include <exception>
#include <iostream>

int run_guarded(const std::function<int()>& program) {
  try {
    return program();
  } catch (const std::exception& error) {
    std::cerr << "hotfix: " << error.what() << '\n';
    return 1;
  }
}
