// Ending the program from outside: a logout (SIGHUP), a kill (SIGTERM) or
// Ctrl+C in its terminal (SIGINT) goes through the program's normal exit.
#include <gtest/gtest.h>

#include <signal.h>

#include <filesystem>
#include <string>
#include <thread>

#include "tests/e2e/PictureE2E.h"
#include "tests/e2e/harness/AppUnderTest.h"
#include "tests/support/TempDir.h"

namespace {

using e2e::AppUnderTest;
using e2e::Millis;

bool WaitForFile(const std::string& path, Millis timeout) {
  return e2e::waitUntil([&] { return std::filesystem::exists(path); }, timeout);
}

TEST(SignalE2E, AnEndSignalEndsTheProgramThroughItsExitWithTheSettingsKept) {
  struct Case {
    int nSignal;
    const char* pszName;
    int nExpectedStatus;  // 128 + n: ended by signal n
    int nExpectedSignal;
  };
  const Case cases[] = {
      {SIGTERM, "SIGTERM", 0, 0},
      {SIGHUP, "SIGHUP", 0, 0},
      // The shell must see an interrupted program.
      {SIGINT, "SIGINT", 128 + SIGINT, SIGINT},
  };
  const std::string program = e2e::envOr("ORLIX_E2E_PROGRAM", ORLIX_E2E_PROGRAM);
  const std::string missing = AppUnderTest::missingPrerequisite(program);
  ASSERT_TRUE(missing.empty()) << missing;
  for (const Case& c : cases) {
    TempDir docs;
    const std::string scene = docs.write("scene", "");
    std::string error;
    auto app = AppUnderTest::launch(program, "Orlix", error, {.args = {scene}});
    ASSERT_NE(app, nullptr) << c.pszName << ": " << error;

    // Opening the file wrote the recent-file list. The exit writes it again,
    // which leaves the file as it is when nothing changed: it must come
    // through the signal whole.
    const std::string settings = app->home() + "/.config/Quorvel/Orlix.conf";
    ASSERT_TRUE(WaitForFile(settings, Millis(10000))) << c.pszName << ": no settings file written on opening";
    // A save, perhaps still under way when the signal comes.
    ASSERT_TRUE(app->pressKeys("ctrl+s")) << c.pszName;

    ASSERT_EQ(::kill(app->pid(), c.nSignal), 0) << c.pszName;
    const std::optional<int> status = app->process().waitFor(Millis(20000));
    ASSERT_TRUE(status.has_value()) << c.pszName << ": still running 20 s after the signal";
    EXPECT_EQ(*status, c.nExpectedStatus) << c.pszName << "; output:\n" << app->programLog();
    EXPECT_EQ(app->process().endingSignal(), c.nExpectedSignal) << c.pszName;

    ASSERT_TRUE(std::filesystem::exists(settings)) << c.pszName << ": the settings are gone after the exit";
    EXPECT_NE(TempDir::read(settings).find("File1=" + scene), std::string::npos)
        << c.pszName << ": " << TempDir::read(settings);
    for (const auto& entry : std::filesystem::directory_iterator(docs.path()))
      EXPECT_EQ(entry.path().filename(), "scene") << c.pszName << ": left behind";
    EXPECT_EQ(TempDir::read(scene), "") << c.pszName;
  }
}

}  // namespace
