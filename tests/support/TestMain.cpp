// The tests' main: the process gets its own home, settings and no print
// service, session bus or display before any test runs.
#include <gtest/gtest.h>

#include "tests/support/IsolatedProcess.h"

int main(int argc, char** argv) {
  if (IsolateTestProcess().empty()) return 1;
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
