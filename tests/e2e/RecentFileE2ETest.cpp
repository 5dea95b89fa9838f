// The recent-file list across runs of the real program: a file whose name is
// no UTF-8 (any bytes are a name on Linux) is found again by its exact name.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "tests/e2e/PictureE2E.h"
#include "tests/e2e/harness/AppUnderTest.h"
#include "tests/support/TempDir.h"

namespace {

using e2e::AppUnderTest;
using e2e::Millis;

class RecentFileE2E : public ::testing::TestWithParam<e2e::Desktop> {
protected:
  void SetUp() override {
    const std::string missing = AppUnderTest::missingPrerequisite(m_program);
    ASSERT_TRUE(missing.empty()) << missing;
  }

  // Starts the program on the file named, under the home given, and waits
  // until its window bears title.
  void StartOn(const std::string& home, const std::string& path, const std::string& title) {
    std::string error;
    auto app =
        AppUnderTest::launch(m_program, "Orlix", error, {.args = {path}, .homeDir = home, .desktop = GetParam()});
    ASSERT_NE(app, nullptr) << error;
    EXPECT_TRUE(app->waitForWindowTitle(title, Millis(10000))) << app->windowTitle() << "\n" << app->programLog();
  }

  // Starts the program with no file under the home given, chooses entry
  // number nEntry of the File menu, and waits until the window bears title.
  void ReopenFromFileMenu(const std::string& home, int nEntry, const std::string& title,
                          std::unique_ptr<AppUnderTest>& app) {
    std::string error;
    app = AppUnderTest::launch(m_program, "Orlix", error, {.homeDir = home, .desktop = GetParam()});
    ASSERT_NE(app, nullptr) << error;
    ASSERT_TRUE(app->waitForWindowTitle("Untitled - Orlix", Millis(10000))) << app->windowTitle();
    ASSERT_TRUE(app->focus(300, 300));
    ASSERT_TRUE(app->pressKeys("alt+f"));
    ASSERT_TRUE(app->pressKeys(std::to_string(nEntry)));
    EXPECT_TRUE(app->waitForWindowTitle(title, Millis(10000))) << app->windowTitle() << "\nprogram output:\n"
                                                               << app->programLog();
  }

  const std::string m_program = e2e::envOr("ORLIX_E2E_PROGRAM", ORLIX_E2E_PROGRAM);
};

TEST_P(RecentFileE2E, AFileNamedInBytesThatAreNoUtf8ReopensFromFileOneAfterARestart) {
  TempDir home;
  TempDir files;
  const std::string path = files.write("sc\xe8ne\xff", "");
  // The title shows each byte that is no UTF-8 as U+FFFD.
  const std::string title = "sc\xef\xbf\xbdne\xef\xbf\xbd - Orlix";

  ASSERT_NO_FATAL_FAILURE(StartOn(home.path(), path, title));
  std::unique_ptr<AppUnderTest> second;
  ASSERT_NO_FATAL_FAILURE(ReopenFromFileMenu(home.path(), 1, title, second));
  EXPECT_TRUE(second->otherWindowRects().empty()) << "a message box or menu stays open";
}

// An odd spelling of an entry's name beside the list (another spelling of
// File1 to QSettings) costs the list nothing through two starts, and other
// programs' entries, lists among them, stay as their writer wrote them.
TEST_P(RecentFileE2E, AnOddEntryNameBesideTheListLosesNoFileThroughTwoStarts) {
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

    ASSERT_NO_FATAL_FAILURE(StartOn(home.path(), two, "two.orx - Orlix"));
    const std::string text = TempDir::read(settings);
    EXPECT_NE(text.find("[Recent File List]\nFile1=" + two + "\nFile2=" + one + "\n"), std::string::npos) << text;
    EXPECT_NE(text.find(others), std::string::npos) << text;

    std::unique_ptr<AppUnderTest> second;
    ASSERT_NO_FATAL_FAILURE(ReopenFromFileMenu(home.path(), 2, "one.orx - Orlix", second));
  }
}

INSTANTIATE_TEST_SUITE_P(Desktop, RecentFileE2E, e2e::eachDesktop(), testing::PrintToStringParamName());

}  // namespace
