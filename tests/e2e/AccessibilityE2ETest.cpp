// What a screen reader reads of the program: a real AT-SPI client (pyatspi)
// reads the running program's tree on the test's own session bus, presses
// keys and reads again. The client's tables say what it must find.
#include <gtest/gtest.h>

#include "tests/e2e/PictureE2E.h"
#include "tests/e2e/harness/AtSpiBus.h"

namespace e2e {
namespace {

TEST(Accessibility, ScreenReaderReadsMenusButtonsViewStatusAndAboutBox) {
  const std::string program = envOr("ORLIX_E2E_PROGRAM", ORLIX_E2E_PROGRAM);
  std::string reason = AppUnderTest::missingPrerequisite(program);
  ASSERT_TRUE(reason.empty()) << reason;
  ASSERT_FALSE(findProgram(ORLIX_E2E_PYTHON).empty()) << ORLIX_E2E_PYTHON << " is missing (package python3)";

  std::string error;
  std::unique_ptr<AtSpiBus> bus = AtSpiBus::start(error);
  ASSERT_NE(bus, nullptr) << error;
  std::unique_ptr<AppUnderTest> app = AppUnderTest::launch(
      program, "Orlix", error,
      {.env = {{"DBUS_SESSION_BUS_ADDRESS", bus->sessionBus()}, {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1"}}});
  ASSERT_NE(app, nullptr) << error;
  // Keys go to the view, as when the user has clicked into the picture.
  auto r = app->windowRect();
  ASSERT_TRUE(r.has_value());
  ASSERT_TRUE(app->focus(r->width / 2, r->height / 2));

  CommandResult read =
      runCommand({ORLIX_E2E_PYTHON, ORLIX_E2E_CLIENT, std::to_string(app->pid())}, app->environment(), Millis(90000));
  ASSERT_TRUE(read.finished) << "the AT-SPI client did not finish in 90 s:\n" << read.output;
  EXPECT_EQ(read.status, 0) << read.output << "\nprogram output:\n" << app->programLog();
  EXPECT_TRUE(app->running()) << app->programLog();
}

}  // namespace
}  // namespace e2e
