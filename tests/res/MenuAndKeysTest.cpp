/*
 * Checks the main menu and the accelerator table against tables of what they should contain. The
 * menu test walks the popups and then their items, comparing text, command, state and end mark.
 * The accelerators are checked twice, once as decoded entries and once as raw stored bytes, since
 * the decoded form does not show the padding.
 */
#include <vector>

#include "platform/core/StandardIds.h"
#include "res/resource.h"
#include "tests/res/ResourceTestSupport.h"

namespace {

// A separator is written as {nullptr, 0, FALSE}: it must decode with empty text and command 0.
struct ExpectedItem {
  const char* pszText;  // nullptr for a separator
  UINT nID;
  BOOL bGrayed;
};

struct ExpectedPopup {
  const char* pszText;
  std::vector<ExpectedItem> items;
};

TEST(MainMenu, HasFourPopupsWithEveryItemTextCommandAndState) {
  const std::vector<ExpectedPopup> expected = {
      {"&File",
       {{"&New\tCtrl+N", ID_FILE_NEW, FALSE},
        {"&Open...\tCtrl+O", ID_FILE_OPEN, FALSE},
        {"&Save\tCtrl+S", ID_FILE_SAVE, FALSE},
        {"Save &As...", ID_FILE_SAVE_AS, FALSE},
        {nullptr, 0, FALSE},
        {"&Print...\tCtrl+P", ID_FILE_PRINT, FALSE},
        {"Print Pre&view", ID_FILE_PRINT_PREVIEW, FALSE},
        {"P&rint Setup...", ID_FILE_PRINT_SETUP, FALSE},
        {nullptr, 0, FALSE},
        {"Recent File", ID_FILE_MRU_FILE1, TRUE},
        {nullptr, 0, FALSE},
        {"E&xit", ID_APP_EXIT, FALSE}}},
      {"&Edit",
       {{"&Undo\tCtrl+Z", ID_EDIT_UNDO, FALSE},
        {nullptr, 0, FALSE},
        {"Cu&t\tCtrl+X", ID_EDIT_CUT, FALSE},
        {"&Copy\tCtrl+C", ID_EDIT_COPY, FALSE},
        {"&Paste\tCtrl+V", ID_EDIT_PASTE, FALSE}}},
      {"&View", {{"&Toolbar", ID_VIEW_TOOLBAR, FALSE}, {"&Status Bar", ID_VIEW_STATUS_BAR, FALSE}}},
      {"&Help",
       {{"&Help Topics", ID_HELP_FINDER, FALSE}, {nullptr, 0, FALSE}, {"&About Orlix...", ID_APP_ABOUT, FALSE}}},
  };
  const CResourceModule& module = LoadedResources();
  CMenuTemplate menu;
  CString strError;
  ASSERT_TRUE(module.LoadMenu(IDR_MAINFRAME, menu, &strError)) << strError.GetString();
  EXPECT_EQ(module.GetLanguage(RT_MENU, IDR_MAINFRAME), LANGID_ENGLISH_US);
  // Both loops index the expected lists by position, so the sizes have to agree before each one
  // starts.
  ASSERT_EQ(menu.m_items.size(), expected.size());
  for (std::size_t p = 0; p < expected.size(); ++p) {
    const CMenuItemTemplate& popup = menu.m_items[p];
    EXPECT_TRUE(popup.IsPopup());
    EXPECT_EQ(popup.m_strText, expected[p].pszText);
    // The end mark closes a list of items, so it belongs on the last popup and on no other. The
    // inner loop checks the same rule within each popup.
    EXPECT_EQ((popup.m_nFlags & MF_END) != 0, p + 1 == expected.size());
    ASSERT_EQ(popup.m_items.size(), expected[p].items.size()) << popup.m_strText.GetString();
    for (std::size_t i = 0; i < popup.m_items.size(); ++i) {
      const CMenuItemTemplate& item = popup.m_items[i];
      const ExpectedItem& e = expected[p].items[i];
      // Names the popup and the item counted from 1, separators included, so Save &As... is item 4
      // of &File.
      SCOPED_TRACE(CString(popup.m_strText + " item " + std::to_string(i + 1)).GetString());
      EXPECT_FALSE(item.IsPopup());
      EXPECT_FALSE(item.IsChecked());
      EXPECT_FALSE(item.IsDisabled());
      EXPECT_EQ(item.IsSeparator(), e.pszText == nullptr);
      EXPECT_EQ(item.m_strText, e.pszText ? e.pszText : "");
      EXPECT_EQ(item.m_nID, e.nID);
      // Only Recent File is expected to be grayed, and the check above requires that it is not
      // also marked disabled.
      EXPECT_EQ(item.IsGrayed(), e.bGrayed);
      EXPECT_EQ((item.m_nFlags & MF_END) != 0, i + 1 == popup.m_items.size());
    }
  }
}

TEST(MainAccelerators, HasSixteenEntriesWithStoredFlagsAndTheEndMarkOnlyOnTheLast) {
  struct Expected {
    // The stored flags add up from FVIRTKEY 0x01, FSHIFT 0x04, FCONTROL 0x08 and FALT 0x10, so
    // Ctrl+N is 0x09 and Alt+Backspace 0x11. The last entry adds the end mark 0x80 to 0x01 and
    // gives 0x81.
    WORD fFlags;
    WORD nKey;
    WORD nCmd;
  } expected[] = {
      {0x09, 'N', ID_FILE_NEW},       {0x09, 'O', ID_FILE_OPEN},       {0x09, 'S', ID_FILE_SAVE},
      {0x09, 'P', ID_FILE_PRINT},     {0x09, 'Z', ID_EDIT_UNDO},       {0x09, 'X', ID_EDIT_CUT},
      {0x09, 'C', ID_EDIT_COPY},      {0x09, 'V', ID_EDIT_PASTE},      {0x11, VK_BACK, ID_EDIT_UNDO},
      {0x05, VK_DELETE, ID_EDIT_CUT}, {0x09, VK_INSERT, ID_EDIT_COPY}, {0x05, VK_INSERT, ID_EDIT_PASTE},
      {0x01, VK_F6, ID_NEXT_PANE},    {0x05, VK_F6, ID_PREV_PANE},     {0x05, VK_F1, ID_CONTEXT_HELP},
      {0x81, VK_F1, ID_HELP},
  };
  CAcceleratorTable table;
  CString strError;
  ASSERT_TRUE(AfxLoadAccelerators(IDR_MAINFRAME, table, &strError)) << strError.GetString();
  EXPECT_EQ(LoadedResources().GetLanguage(RT_ACCELERATOR, IDR_MAINFRAME), LANGID_ENGLISH_US);
  // Needed before the loop, which uses one index for both tables.
  ASSERT_EQ(table.m_entries.size(), std::size(expected));
  for (std::size_t i = 0; i < table.m_entries.size(); ++i) {
    EXPECT_EQ(table.m_entries[i].m_fFlags, expected[i].fFlags) << "entry " << i + 1;
    EXPECT_EQ(table.m_entries[i].m_nKey, expected[i].nKey) << "entry " << i + 1;
    EXPECT_EQ(table.m_entries[i].m_nCmd, expected[i].nCmd) << "entry " << i + 1;
  }
}

// Looks at the raw bytes: flags, key and command fill three words, and the fourth is padding that
// must be zero.
TEST(MainAccelerators, StoredTableIsSixteenEntriesOfFourWords) {
  const CResourceEntry* pEntry = LoadedResources().Find(RT_ACCELERATOR, IDR_MAINFRAME);
  ASSERT_NE(pEntry, nullptr);
  // The exact size also keeps the indexes below in range; the last entry reads bytes 15 * 8 + 6 =
  // 126 and 127 of 128.
  ASSERT_EQ(pEntry->m_data.size(), 16u * 8u);
  for (std::size_t i = 0; i < 16; ++i)
    EXPECT_EQ(pEntry->m_data[i * 8 + 6] | (pEntry->m_data[i * 8 + 7] << 8), 0) << "entry " << i + 1;
}

}  // namespace
