// Save As in the real program: the name offered is written as it stands,
// double quote and all, and the user is asked one question at most.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/PictureE2E.h"
#include "tests/e2e/harness/AppUnderTest.h"
#include "tests/support/TempDir.h"

namespace {

using e2e::AppUnderTest;
using e2e::Millis;

// The visible windows whose title is exactly title.
std::vector<std::string> WindowsTitled(const AppUnderTest& app, const std::string& title) {
  const e2e::CommandResult r = e2e::runCommand({"xdotool", "search", "--onlyvisible", "--name", "^" + title + "$"},
                                               app.environment(), Millis(5000));
  std::vector<std::string> ids;
  std::istringstream lines(r.output);
  for (std::string line; std::getline(lines, line);)
    if (!line.empty()) ids.push_back(line);
  return ids;
}

// Waits until count windows bear the title, then gives the last the keyboard.
bool WaitForWindowsTitled(const AppUnderTest& app, const std::string& title, std::size_t count) {
  std::vector<std::string> ids;
  if (!e2e::waitUntil([&] { return (ids = WindowsTitled(app, title)).size() == count; }, Millis(10000))) return false;
  if (count == 0) return true;
  const e2e::CommandResult r = e2e::runCommand({"xdotool", "windowfocus", ids.back()}, app.environment(), Millis(5000));
  return r.finished && r.status == 0;
}

class FileCommandsE2E : public ::testing::Test {
protected:
  void Launch(const std::string& path, const std::string& title) {
    const std::string program = e2e::envOr("ORLIX_E2E_PROGRAM", ORLIX_E2E_PROGRAM);
    const std::string missing = AppUnderTest::missingPrerequisite(program);
    ASSERT_TRUE(missing.empty()) << missing;
    std::string error;
    m_app = AppUnderTest::launch(program, "Orlix", error, {.args = {path}});
    ASSERT_NE(m_app, nullptr) << error;
    ASSERT_TRUE(m_app->waitForWindowTitle(title, Millis(10000))) << m_app->windowTitle() << "\n" << m_app->programLog();
  }

  // File > Save As, then Enter on the name it offers.
  void SaveAsUnderTheOfferedName() {
    ASSERT_TRUE(m_app->focus(300, 300));
    ASSERT_TRUE(m_app->pressKeys("alt+f"));
    ASSERT_TRUE(m_app->pressKeys("a"));
    ASSERT_TRUE(WaitForWindowsTitled(*m_app, "Save As", 1)) << "no Save As dialog\n" << m_app->programLog();
    ASSERT_TRUE(m_app->pressKeys("Return"));
  }

  TempDir m_files;
  std::unique_ptr<AppUnderTest> m_app;
};

// An empty file: the file dialog's own question, and nothing after it.
TEST_F(FileCommandsE2E, SaveAsOverAnEmptyFileWithAQuoteInItsNameAsksOnceAndWritesThatFile) {
  const std::string name = "sp ace 'q\" d.txt";
  const std::string path = m_files.write(name, "");
  Launch(path, name + " - Orlix");
  SaveAsUnderTheOfferedName();
  // The question stands over the file dialog, under the same title.
  ASSERT_TRUE(WaitForWindowsTitled(*m_app, "Save As", 2)) << "no question\n" << m_app->programLog();
  ASSERT_TRUE(m_app->pressKeys("y"));
  ASSERT_TRUE(WaitForWindowsTitled(*m_app, "Save As", 0)) << "the file dialog stays open";
  EXPECT_TRUE(e2e::waitUntil([&] { return m_app->otherWindowRects().empty(); }, Millis(5000)))
      << "another question or message came up\n"
      << m_app->programLog();
  EXPECT_EQ(m_app->windowTitle(), name + " - Orlix");
  // The dialogs close before the save has put its written copy in place.
  const std::set<std::string> saved{name};
  EXPECT_TRUE(e2e::waitUntil([&] { return TempDir::namesIn(m_files.path()) == saved; }, Millis(5000)))
      << "the folder holds more than the saved file";
  EXPECT_EQ(TempDir::namesIn(m_files.path()), saved);
}

// A file that holds data: no question from the file dialog, only the
// document's, which says what is lost.
TEST_F(FileCommandsE2E, SaveAsOverAFileThatHoldsDataAsksOnlyTheDocumentsQuestion) {
  const std::string path = m_files.write("notes", "the user's notes\n");
  Launch(path, "notes - Orlix");
  SaveAsUnderTheOfferedName();
  ASSERT_TRUE(WaitForWindowsTitled(*m_app, "Orlix", 1)) << "no question from the document\n" << m_app->programLog();
  EXPECT_TRUE(WindowsTitled(*m_app, "Save As").empty()) << "the file dialog asked as well, or stays open";
  ASSERT_TRUE(m_app->pressKeys("y"));
  ASSERT_TRUE(WaitForWindowsTitled(*m_app, "Orlix", 0));
  EXPECT_TRUE(e2e::waitUntil([&] { return TempDir::read(path).empty(); }, Millis(5000))) << "the file was not saved";
  EXPECT_TRUE(m_app->otherWindowRects().empty()) << "another question or message came up";
}

}  // namespace
