// SPDX-License-Identifier: GPL-3.0-or-later
// Every test binary starts the media libraries once, on SDL's dummy drivers (set by CTest).
#include <gtest/gtest.h>

#include "support/media_fixture.hpp"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  testing::AddGlobalTestEnvironment(new MediaEnvironment);
  return RUN_ALL_TESTS();
}
