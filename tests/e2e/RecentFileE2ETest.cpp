// The recent-file list across runs of the real program: a file whose name is
// no UTF-8 (any bytes are a name on Linux) is found again by its exact name.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/e2e/PictureE2E.h"
#include "tests/e2e/harness/AppUnderTest.h"
#include "tests/support/TempDir.h"

namespace {

using e2e::AppUnderTest;
using e2e::Millis;

class RecentFileE2E : public ::testing::TestWithParam<e2e::Desktop> {};

TEST_P(RecentFileE2E, AFileNamedInBytesThatAreNoUtf8ReopensFromFileOneAfterARestart) {
  const std::string program = e2e::envOr("ORLIX_E2E_PROGRAM", ORLIX_E2E_PROGRAM);
  const std::string missing = AppUnderTest::missingPrerequisite(program);
  ASSERT_TRUE(missing.empty()) << missing;
  TempDir home;
  TempDir files;
  const std::string path = files.write("sc\xe8ne\xff", "");
  // The title shows each byte that is no UTF-8 as U+FFFD.
  const std::string title = "sc\xef\xbf\xbdne\xef\xbf\xbd - Orlix";

  std::string error;
  {
    auto first =
        AppUnderTest::launch(program, "Orlix", error, {.args = {path}, .homeDir = home.path(), .desktop = GetParam()});
    ASSERT_NE(first, nullptr) << error;
    EXPECT_TRUE(first->waitForWindowTitle(title, Millis(10000))) << first->windowTitle() << "\n" << first->programLog();
  }
  auto second = AppUnderTest::launch(program, "Orlix", error, {.homeDir = home.path(), .desktop = GetParam()});
  ASSERT_NE(second, nullptr) << error;
  ASSERT_TRUE(second->waitForWindowTitle("Untitled - Orlix", Millis(10000))) << second->windowTitle();
  ASSERT_TRUE(second->focus(300, 300));
  ASSERT_TRUE(second->pressKeys("alt+f"));
  ASSERT_TRUE(second->pressKeys("1"));
  EXPECT_TRUE(second->waitForWindowTitle(title, Millis(10000))) << second->windowTitle() << "\nprogram output:\n"
                                                                << second->programLog();
  EXPECT_TRUE(second->otherWindowRects().empty()) << "a message box or menu stays open";
}

// An odd spelling of an entry's name beside the list (another spelling of
// File1 to QSettings) costs the list nothing through two starts, and other
// programs' entries, lists among them, stay as their writer wrote them.
TEST_P(RecentFileE2E, AnOddEntryNameBesideTheListLosesNoFileThroughTwoStarts) {
  const std::string program = e2e::envOr("ORLIX_E2E_PROGRAM", ORLIX_E2E_PROGRAM);
  const std::string missing = AppUnderTest::missingPrerequisite(program);
  ASSERT_TRUE(missing.empty()) << missing;
  const std::string others = "[Other%20Program]\nat%20list=@@a, b\nquoted%20list=a, \"b,c\", \" d\"\n";
  const char* odd[] = {"\\File1=junk\n", "File1\\=junk\n", "/File1=junk\n", "%2FFile1=junk\n",
                       "\n[Recent File List/]\nFile1=junk\n"};
  for (const char* pszOdd : odd) {
    SCOPED_TRACE(pszOdd);
    TempDir home;
    TempDir files;
    const std::string one = files.write("one.orx", "");
    const std::string two = files.write("two.orx", "");
    std::filesystem::create_directories(home.file("home/.config/Quorvel"));
    const std::string settings =
        home.write("home/.config/Quorvel/Orlix.conf", others + "\n[Recent File List]\nFile1=" + one + "\n" + pszOdd);

    std::string error;
    {
      auto first =
          AppUnderTest::launch(program, "Orlix", error, {.args = {two}, .homeDir = home.path(), .desktop = GetParam()});
      ASSERT_NE(first, nullptr) << error;
      EXPECT_TRUE(first->waitForWindowTitle("two.orx - Orlix", Millis(10000))) << first->windowTitle();
    }
    const std::string text = TempDir::read(settings);
    EXPECT_NE(text.find("[Recent File List]\nFile1=" + two + "\nFile2=" + one + "\n"), std::string::npos) << text;
    EXPECT_NE(text.find(others), std::string::npos) << text;

    auto second = AppUnderTest::launch(program, "Orlix", error, {.homeDir = home.path(), .desktop = GetParam()});
    ASSERT_NE(second, nullptr) << error;
    ASSERT_TRUE(second->waitForWindowTitle("Untitled - Orlix", Millis(10000))) << second->windowTitle();
    ASSERT_TRUE(second->focus(300, 300));
    ASSERT_TRUE(second->pressKeys("alt+f"));
    ASSERT_TRUE(second->pressKeys("2"));
    EXPECT_TRUE(second->waitForWindowTitle("one.orx - Orlix", Millis(10000)))
        << second->windowTitle() << "\nprogram output:\n"
        << second->programLog();
  }
}

INSTANTIATE_TEST_SUITE_P(Desktop, RecentFileE2E, e2e::eachDesktop(), testing::PrintToStringParamName());

}  // namespace
