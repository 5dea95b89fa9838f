// The program as its own InitInstance sets it up, in a process of its own:
// the recent-file list it keeps in the File menu and in its settings file.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QMenuBar>

#include <sstream>
#include <string>
#include <vector>

#include "platform/core/CFrameWnd.h"
#include "platform/core/CMenu.h"
#include "platform/core/CWinApp.h"
#include "platform/core/StandardIds.h"
#include "platform/qt/windows/MenuItems.h"
#include "platform/qt/windows/WidgetHandle.h"
#include "tests/support/TempDir.h"

namespace {

void Settle() {
  for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

// The recent-file entries of the File menu as the user sees it opened.
std::vector<std::string> RecentFileItems(CFrameWnd& frame) {
  auto* pBar = qobject_cast<QMenuBar*>(orlix::qt::MenuWidget(*frame.GetMenu()));
  QMenu* pFile = pBar->actions().front()->menu();
  pFile->popup(orlix::qt::WidgetOf(frame)->mapToGlobal(QPoint(0, 0)));
  Settle();
  pFile->hide();
  Settle();
  std::vector<std::string> texts;
  for (QAction* pItem : pFile->actions()) {
    const UINT nID = orlix::qt::MenuItemID(pItem);
    if (nID >= ID_FILE_MRU_FILE1 && nID < ID_FILE_MRU_FILE1 + 16) texts.push_back(pItem->text().toStdString());
  }
  return texts;
}

// The entries of the settings file's recent-file section, as written.
std::vector<std::string> StoredRecentFiles(const std::string& settingsFile) {
  std::vector<std::string> entries;
  std::istringstream lines(TempDir::read(settingsFile));
  bool bInList = false;
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line.front() == '[') {
      bInList = line == "[Recent File List]";
    } else if (bInList && line.rfind("File", 0) == 0 && line.find('=') != std::string::npos) {
      entries.push_back(line.substr(line.find('=') + 1));
    }
  }
  return entries;
}

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

TEST(ProgramRecentFilesTest, FiveOpenedFilesLeaveTheNewestFourInTheFileMenuAndTheSettingsFile) {
  TempDir config;
  TempDir files;
  qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(config.path()));
  CWinApp* pApp = AfxGetApp();
  ASSERT_NE(pApp, nullptr) << "the program's application object is not linked";
  // As the entry point starts it, with no file named on the command line.
  char szProgram[] = "orlix";
  char* argv[] = {szProgram, nullptr};
  pApp->SetCommandLine(1, argv);
  pApp->InitApplicationName();
  ASSERT_TRUE(pApp->InitInstance());
  auto* pFrame = dynamic_cast<CFrameWnd*>(pApp->m_pMainWnd);
  ASSERT_NE(pFrame, nullptr);

  std::vector<std::string> paths;
  for (const char* name : {"first.orx", "second.orx", "third.orx", "fourth.orx", "fifth.orx"}) {
    paths.push_back(files.write(name, ""));
    ASSERT_NE(pApp->OpenDocumentFile(paths.back().c_str()), nullptr) << paths.back();
  }

  const std::vector<std::string> items = RecentFileItems(*pFrame);
  ASSERT_EQ(items.size(), 4u);
  const char* newestFirst[] = {"fifth.orx", "fourth.orx", "third.orx", "second.orx"};
  for (size_t i = 0; i < items.size(); ++i) {
    EXPECT_EQ(items[i].substr(0, 3), "&" + std::to_string(i + 1) + " ") << items[i];
    EXPECT_TRUE(EndsWith(items[i], newestFirst[i])) << items[i];
  }

  const std::vector<std::string> newestFour = {paths[4], paths[3], paths[2], paths[1]};
  EXPECT_EQ(StoredRecentFiles(config.file("Quorvel/Orlix.conf")), newestFour);
}

}  // namespace
