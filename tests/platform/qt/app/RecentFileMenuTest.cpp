// The recent-file list through the application: what opening adds, what
// leaves the list, what the settings file keeps and the File menu shows.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QMenu>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/CCmdUI.h"
#include "platform/core/CDocument.h"
#include "platform/core/CFrameWnd.h"
#include "platform/core/CMenu.h"
#include "platform/core/CSingleDocTemplate.h"
#include "platform/core/CView.h"
#include "platform/core/CWinApp.h"
#include "platform/qt/windows/MenuItems.h"
#include "platform/qt/windows/QtMessageBox.h"
#include "tests/platform/qt/PaintingTestApp.h"
#include "tests/platform/qt/app/WinAppFixture.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/TempDir.h"

// A failed open from the menu must drop the entry from both the list in memory and the settings
// file, and leave the open document alone.
TEST_F(WinAppTest, ARecentFileThatNoLongerOpensLeavesTheList) {
  StartApp();
  app->OnFileNew();
  std::string a = files.write("a", ""), b = files.write("b", ""), c = files.write("c", "");
  for (const std::string& p : {a, b, c}) app->OpenDocumentFile(p.c_str());
  // The newest comes first, so the three opens in the order a, b, c read back reversed.
  EXPECT_EQ(RecentFiles(), (Names{c, b, a}));

  std::filesystem::remove(b);
  RecordingMessageBox boxes;
  // The second menu command stands for index 1 of the list, which is b, the file just removed from
  // disk.
  ASSERT_TRUE(app->OnCmdMsg(ID_FILE_MRU_FILE2, CN_COMMAND, nullptr, nullptr));
  EXPECT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(RecentFiles(), (Names{c, a}));
  EXPECT_EQ(StoredRecentFiles(), (Names{c, a}));
  EXPECT_EQ(Document()->GetPathName(), CString(c));

  // One that opens moves to the top.
  ASSERT_TRUE(app->OnCmdMsg(ID_FILE_MRU_FILE2, CN_COMMAND, nullptr, nullptr));
  // With b gone the list was c, a, so the same command now means a, and opening it swaps the two.
  EXPECT_EQ(RecentFiles(), (Names{a, c}));
  EXPECT_EQ(MainTitle(), "a - Orlix");
}

TEST_F(WinAppTest, TheListHoldsFourAndComesBackInTheNextRun) {
  StartApp();
  app->OnFileNew();
  std::vector<std::string> paths;
  for (const char* name : {"1", "2", "3", "4", "5"}) {
    paths.push_back(files.write(name, ""));
    app->OpenDocumentFile(paths.back().c_str());
  }
  // StartApp asks for four entries, so the fifth open pushes out the oldest, "1".
  Names expected{paths[4], paths[3], paths[2], paths[1]};
  EXPECT_EQ(RecentFiles(), expected);
  EXPECT_TRUE(std::filesystem::exists(config.file("Quorvel/Orlix.conf")));

  app->CloseAllDocuments(TRUE);
  // The old application goes before the next one is built; a plain assignment would construct the
  // new object while the old one still existed.
  app.reset();
  app = std::make_unique<CProbeApp>();
  StartApp();
  EXPECT_EQ(RecentFiles(), expected);
}

TEST_F(WinAppTest, HandEditedSettingsNeverGiveABadMenuEntry) {
  std::filesystem::create_directories(config.file("Quorvel"));
  // The settings must be in place before StartApp, which is what loads the list. Of these entries
  // only File4 is expected to survive; File5 lies beyond the four that StartApp asks for.
  config.write("Quorvel/Orlix.conf",
               "[Recent%20File%20List]\n"
               "File1=\n"
               "File2=/home/me/a,b\n"
               "File3=@ByteArray(\\x1\\x2)\n"
               "File4=/home/me/ok\n"
               "File5=/home/me/fifth\n"
               "\n[Recent File List]\nFile1=\"/home/me/tab\\there\"\n"
               "garbage without equals\n\x01\x02\xff\n");
  StartApp();
  for (const std::string& name : RecentFiles()) EXPECT_TRUE(CRecentFileList::IsAcceptablePath(name.c_str())) << name;
  EXPECT_EQ(RecentFiles(), Names{"/home/me/ok"});

  // The next change writes a clean list.
  std::string path = files.write("new", "");
  app->OnFileNew();
  app->OpenDocumentFile(path.c_str());
  EXPECT_EQ(StoredRecentFiles(), (Names{path, "/home/me/ok"}));
}

TEST_F(WinAppTest, TheRecentFileItemBecomesTheEntriesAndComesBackGreyedWhenEmpty) {
  StartApp();
  QMenu popup;
  CMenu* pMenu = CMenu::FromHandle(orlix::qt::ToMenuHandle(&popup));
  pMenu->AppendMenu(MF_STRING, ID_FILE_NEW, "&New");
  pMenu->AppendMenu(MF_STRING | MF_GRAYED, ID_FILE_MRU_FILE1, "Recent File");
  pMenu->AppendMenu(MF_SEPARATOR);
  pMenu->AppendMenu(MF_STRING, ID_APP_EXIT, "E&xit");
  // Runs one update pass on the item at position 1, just after "&New", and returns the state so
  // that a case can check what the handler changed. The item count is read anew on each call
  // because the entries make the menu grow and shrink.
  auto update = [&]() {
    CCmdUI state;
    state.m_pMenu = pMenu;
    state.m_nIndex = 1;
    state.m_nID = ID_FILE_MRU_FILE1;
    state.m_nIndexMax = static_cast<UINT>(pMenu->GetMenuItemCount());
    app->OnUpdateRecentFileMenu(&state);
    return state;
  };
  auto texts = [&]() {
    std::vector<std::string> result;
    for (int i = 0; i < pMenu->GetMenuItemCount(); ++i) {
      CString text;
      pMenu->GetMenuString(static_cast<UINT>(i), text, MF_BYPOSITION);
      result.push_back(text.str());
    }
    return result;
  };

  CCmdUI empty = update();
  EXPECT_FALSE(empty.m_bEnabled);
  EXPECT_EQ(texts(), (Names{"&New", "Recent File", "", "E&xit"}));

  // The path holds a lone ampersand, which a menu would take as a shortcut mark; the entry has to
  // show it doubled.
  app->AddToRecentFileList("/x/a & b");
  app->AddToRecentFileList("/x/c");
  CCmdUI filled = update();
  EXPECT_EQ(texts(), (Names{"&New", "&1 /x/c", "&2 /x/a && b", "", "E&xit"}));
  EXPECT_EQ(pMenu->GetMenuItemID(1), static_cast<UINT>(ID_FILE_MRU_FILE1));
  EXPECT_EQ(pMenu->GetMenuItemID(2), static_cast<UINT>(ID_FILE_MRU_FILE2));
  // Two entries replace one placeholder: the index moves from 1 to 2, the last entry, and the
  // count from 4 to 5.
  EXPECT_EQ(filled.m_nIndex, 2u);  // the pass goes on after the entries
  EXPECT_EQ(filled.m_nIndexMax, 5u);

  // Removing index 0 twice empties the list, as the second entry moves up after the first call.
  app->GetRecentFileList()->Remove(0);
  app->GetRecentFileList()->Remove(0);
  CCmdUI again = update();
  EXPECT_FALSE(again.m_bEnabled);
  EXPECT_EQ(texts(), (Names{"&New", "Recent File", "", "E&xit"}));
}

// Any byte string is a file name on Linux: the list keeps the bytes through
// the settings file, shows what cannot be shown as replacement characters and
// opens the real file after a restart.
TEST_F(WinAppTest, ARecentFileReopensByItsExactNameAfterARestart) {
  const struct {
    const char* what;
    std::string name;
    // The expected text as UTF-16. In the case that is not UTF-8, the bytes e8 and ff each become
    // one U+FFFD, while the path itself must keep them.
    const char16_t* shown;
  } cases[] = {
      {"ASCII", "scene", u"scene"},
      {"UTF-8", "sc\xc3\xa8ne \xe6\x97\xa5", u"sc\u00e8ne \u65e5"},
      {"not UTF-8", "sc\xe8ne\xff", u"sc\ufffdne\ufffd"},
      {"a backslash", "back\\slash \\x41", u"back\\slash \\x41"},
      {"= and ;", "a=b;c", u"a=b;c"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = files.write(c.name, "");
    StartApp();
    app->OnFileNew();
    ASSERT_NE(app->OpenDocumentFile(path.c_str()), nullptr);
    app->CloseAllDocuments(TRUE);
    app.reset();

    app = std::make_unique<CProbeApp>();
    StartApp();
    ASSERT_EQ(RecentFiles(), Names{path});
    QMenu popup;
    CMenu* pMenu = CMenu::FromHandle(orlix::qt::ToMenuHandle(&popup));
    pMenu->AppendMenu(MF_STRING | MF_GRAYED, ID_FILE_MRU_FILE1, "Recent File");
    CCmdUI state;
    state.m_pMenu = pMenu;
    state.m_nID = ID_FILE_MRU_FILE1;
    state.m_nIndexMax = 1;
    app->OnUpdateRecentFileMenu(&state);
    // Only the end is compared, since the entry's text starts with its number and may hold the
    // folder too.
    EXPECT_TRUE(popup.actions().front()->text().endsWith(QString::fromStdU16String(c.shown)))
        << popup.actions().front()->text().toStdString();

    RecordingMessageBox boxes;
    ASSERT_TRUE(app->OnCmdMsg(ID_FILE_MRU_FILE1, CN_COMMAND, nullptr, nullptr));
    // The streamed text is evaluated only when the check fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(boxes.boxes.empty()) << boxes.boxes.front().text.GetString();
    ASSERT_NE(Document(), nullptr);
    EXPECT_EQ(Document()->GetPathName().str(), path);
    EXPECT_EQ(QString::fromUtf8(MainTitle().GetString()), QString::fromStdU16String(c.shown) + " - Orlix");
    EXPECT_EQ(RecentFiles(), Names{path});
    app->CloseAllDocuments(TRUE);
    app.reset();
    app = std::make_unique<CProbeApp>();
    // Each pass expects its own path as the sole entry, so the stored list is deleted before the
    // next StartApp can load it. The fresh application above serves that pass or, after the last
    // one, TearDown, which uses it without a null check.
    std::filesystem::remove(config.file("Quorvel/Orlix.conf"));
  }
}
