#include "base/run_guarded.hpp"

#include <exception>
#include <iostream>
#include <new>

#include "base/termination.hpp"

int run_guarded(const std::function<int()>& program) {
  try {
    return program();
  } catch (const termination::Interrupted& interrupted) {
    return termination::exit_status(interrupted);
  } catch (const std::bad_alloc&) {
    std::cerr << "hotfix: out of memory\n";
    return 1;
  } catch (const std::exception& error) {
    std::cerr << "hotfix: " << error.what() << '\n';
    return 1;
  }
}
