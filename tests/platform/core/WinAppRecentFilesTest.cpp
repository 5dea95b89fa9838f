// The settings and the recent-file list through the application, on a store
// in memory: what a run reads and keeps, what it says when the store fails,
// and the File menu's entries.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/CCmdUI.h"
#include "tests/platform/core/FakeWindowSystem.h"
#include "tests/platform/core/WinAppFixture.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/TempDir.h"

TEST_F(WinAppCoreTest, TheListComesFromTheOrganisationsStoreAndIsKeptThereForTheNextRun) {
  settings.entries = {{"Recent File List/File1", "/home/me/old"}, {"Recent File List/File2", "relative/skipped"}};
  Start();
  EXPECT_EQ(host->strRegistryKey, "Quorvel");
  EXPECT_EQ(RecentFiles(), Names{"/home/me/old"});

  for (const char* pszPath : {"/tmp/1", "/tmp/2", "/tmp/3", "/tmp/4"}) app->OpenDocumentFile(pszPath);
  const Names expected{"/tmp/4", "/tmp/3", "/tmp/2", "/tmp/1"};
  EXPECT_EQ(RecentFiles(), expected);
  // Each change is on disk at once, not only at the end of the run.
  EXPECT_EQ(settings.entries.at("Recent File List/File1"), "/tmp/4");
  EXPECT_EQ(settings.nFlushes, 4);

  EXPECT_EQ(app->ExitInstance(), 0);
  Restart();
  Start();
  EXPECT_EQ(RecentFiles(), expected);
}

TEST_F(WinAppCoreTest, TheListsSizeIsTheOneAskedForUpToSixteenAndNoneForZero) {
  const struct {
    UINT nMaxMRU;
    int nKept;
  } cases[] = {{0, 0}, {1, 1}, {4, 4}, {16, 16}, {40, 16}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nMaxMRU);
    Restart();
    app->LoadStdProfileSettings(c.nMaxMRU);
    for (int i = 0; i < 20; ++i) app->AddToRecentFileList(("/tmp/" + std::to_string(i)).c_str());
    EXPECT_EQ(static_cast<int>(RecentFiles().size()), c.nKept);
  }
  // Without SetRegistryKey the application's own store holds the settings.
  EXPECT_EQ(host->strRegistryKey, "");
}

TEST_F(WinAppCoreTest, ASettingsStoreThatCannotBeWrittenIsReportedOnceAndTheListStillWorks) {
  Start();
  settings.bFailWrites = true;
  testing::internal::CaptureStderr();
  app->OpenDocumentFile("/tmp/a");
  app->OpenDocumentFile("/tmp/b");
  EXPECT_EQ(app->ExitInstance(), 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "orlix: the recent-file list could not be saved in the settings.\n");
  EXPECT_EQ(RecentFiles(), (Names{"/tmp/b", "/tmp/a"}));
}

// An entry whose file is gone leaves the list; one the user declined to
// open (the current document kept) stays.
TEST_F(WinAppCoreTest, ReopeningAnEntryDropsItOnlyWhenTheFileItselfCannotBeOpened) {
  TempDir files;
  const std::string kept = files.write("kept", ""), gone = files.write("gone", "");
  Start();
  app->OpenDocumentFile(kept.c_str());
  app->OpenDocumentFile(gone.c_str());
  app->CloseAllDocuments(FALSE);
  std::filesystem::remove(gone);
  states.front().bOpens = false;
  RecordingMessageBox boxes;

  EXPECT_TRUE(app->OnCmdMsg(ID_FILE_MRU_FILE2, CN_COMMAND, nullptr, nullptr));
  EXPECT_EQ(RecentFiles(), (Names{gone, kept}));
  EXPECT_TRUE(app->OnCmdMsg(ID_FILE_MRU_FILE1, CN_COMMAND, nullptr, nullptr));
  EXPECT_EQ(RecentFiles(), Names{kept});
  EXPECT_EQ(settings.entries.count("Recent File List/File2"), 0u);
  // A number past the list's end opens nothing.
  calls.clear();
  EXPECT_TRUE(app->OnCmdMsg(ID_FILE_MRU_FILE3, CN_COMMAND, nullptr, nullptr));
  EXPECT_TRUE(calls.empty());
}

// The entries stand in the placeholder's place, and the placeholder, greyed,
// comes back when the list is empty.
TEST_F(WinAppCoreTest, TheFileMenuShowsTheEntriesInThePlaceholdersPlace) {
  Start();
  FakeWindowSystem menus;
  CMenu file;
  ASSERT_TRUE(file.CreatePopupMenu());
  std::vector<FakeMenuItem>& items = FakeMenuItems(file);
  items = {{ID_FILE_OPEN, "&Open", 0}, {ID_FILE_MRU_FILE1, "Recent File", 0}, {ID_APP_EXIT, "E&xit", 0}};
  auto update = [&] {
    CCmdUI state;
    state.m_pMenu = &file;
    state.m_nID = ID_FILE_MRU_FILE1;
    state.m_nIndex = 1;
    app->OnUpdateRecentFileMenu(&state);
    return state;
  };
  CCmdUI state = update();
  EXPECT_EQ(items[1], (FakeMenuItem{ID_FILE_MRU_FILE1, "Recent File", MF_STRING | MF_GRAYED}));
  EXPECT_FALSE(state.m_bEnabled);
  EXPECT_EQ(state.m_nIndexMax, 3u);

  app->AddToRecentFileList("/nowhere/a&b");
  app->AddToRecentFileList("/nowhere/c");
  state = update();
  const std::vector<FakeMenuItem> shown{{ID_FILE_OPEN, "&Open", 0},
                                        {ID_FILE_MRU_FILE1, "&1 /nowhere/c", MF_STRING},
                                        {ID_FILE_MRU_FILE2, "&2 /nowhere/a&&b", MF_STRING},
                                        {ID_APP_EXIT, "E&xit", 0}};
  EXPECT_EQ(items, shown);
  EXPECT_EQ(state.m_nIndex, 2u);  // the pass goes on after the last entry
  EXPECT_EQ(state.m_nIndexMax, 4u);

  app->GetRecentFileList()->Remove(0);
  app->GetRecentFileList()->Remove(0);
  update();
  EXPECT_EQ(items.size(), 3u);
  EXPECT_EQ(items[1], (FakeMenuItem{ID_FILE_MRU_FILE1, "Recent File", MF_STRING | MF_GRAYED}));

  // A tool-bar button or other item without a menu is enabled by the list.
  CCmdUI button;
  app->OnUpdateRecentFileMenu(&button);
  EXPECT_FALSE(button.m_bEnabled);
  app->AddToRecentFileList("/nowhere/c");
  app->OnUpdateRecentFileMenu(&button);
  EXPECT_TRUE(button.m_bEnabled);
}
