// CMenu's own logic over the in-memory menus: the flags' lookups, the
// previous states it gives back, and a popup's wrapper and ownership.
#include <gtest/gtest.h>

#include "platform/core/CMenu.h"
#include "tests/platform/core/FakeWindowSystem.h"

namespace {

// Checks lookups, state changes, insertion and popup ownership on a small menu bar that SetUp
// builds anew for each test. The bar holds Help (200) at position 0 and the File popup at position
// 1; the popup holds New (100), a separator and Save (101), which starts grayed. The positions,
// counts and previous states the tests expect all follow from that layout.
class MenuTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(m_bar.CreateMenu());
    auto* pPopup = new CMenu;
    ASSERT_TRUE(pPopup->CreatePopupMenu());
    pPopup->AppendMenu(MF_STRING, 100, "&New");
    pPopup->AppendMenu(MF_SEPARATOR);
    pPopup->AppendMenu(MF_STRING | MF_GRAYED, 101, "&Save");
    m_bar.AppendMenu(MF_STRING, 200, "&Help");
    ASSERT_TRUE(m_bar.AppendMenu(MF_POPUP, pPopup, "&File"));
    // Read before the wrapper is deleted, because the handle is what lets a later test recognise
    // the same popup.
    m_hPopup = pPopup->m_hMenu;
    delete pPopup;  // the bar owns the popup's menu now
  }

  FakeWindowSystem m_system;
  CMenu m_bar;
  HMENU m_hPopup = nullptr;
};

TEST_F(MenuTest, ItemsAreFoundByCommandInPopupsOrByPosition) {
  struct Case {
    UINT nIDOrPos;
    UINT nFlags;
    const char* pszText;
    UINT nState;
  } const cases[] = {
      {101, MF_BYCOMMAND, "&Save", MF_GRAYED},  // inside the popup
      {0, MF_BYPOSITION, "&Help", 0},           // the bar's own first item
      {1, MF_BYPOSITION, "&File", MF_POPUP},    // the popup's item
      {102, MF_BYCOMMAND, "", static_cast<UINT>(-1)},
      {2, MF_BYPOSITION, "", static_cast<UINT>(-1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pszText);
    CString strText;
    m_bar.GetMenuString(c.nIDOrPos, strText, c.nFlags);
    // An item that is not found leaves the text empty, and its state is -1, which cannot be taken
    // for the 0 of a plain enabled item.
    EXPECT_STREQ(strText, c.pszText);
    EXPECT_EQ(m_bar.GetMenuState(c.nIDOrPos, c.nFlags), c.nState);
  }
  EXPECT_EQ(m_bar.GetMenuItemID(0), 200u);
  EXPECT_EQ(m_bar.GetMenuItemID(1), static_cast<UINT>(-1));  // a popup has no command
  EXPECT_EQ(m_bar.GetSubMenu(1)->GetMenuItemID(1), 0u);      // a separator
}

TEST_F(MenuTest, EnableAndCheckGiveThePreviousStateOrMinusOneForNoItem) {
  // Each call returns the state the call before it left: Save starts grayed, so this gives
  // MF_GRAYED, and graying it again then gives MF_ENABLED.
  EXPECT_EQ(m_bar.EnableMenuItem(101, MF_BYCOMMAND | MF_ENABLED), static_cast<UINT>(MF_GRAYED));
  EXPECT_EQ(m_bar.EnableMenuItem(101, MF_BYCOMMAND | MF_GRAYED), static_cast<UINT>(MF_ENABLED));
  EXPECT_EQ(m_bar.CheckMenuItem(0, MF_BYPOSITION | MF_CHECKED), static_cast<UINT>(MF_UNCHECKED));
  // Command 200 is the item at position 0, so this sees the check mark set by position just above.
  EXPECT_EQ(m_bar.CheckMenuItem(200, MF_BYCOMMAND | MF_UNCHECKED), static_cast<UINT>(MF_CHECKED));
  EXPECT_EQ(m_bar.GetMenuState(101, MF_BYCOMMAND), static_cast<UINT>(MF_GRAYED));
  EXPECT_EQ(m_bar.EnableMenuItem(999, MF_BYCOMMAND), static_cast<UINT>(-1));
  EXPECT_EQ(m_bar.CheckMenuItem(5, MF_BYPOSITION), static_cast<UINT>(-1));
  EXPECT_FALSE(m_bar.ModifyMenu(1, MF_BYPOSITION | MF_STRING, 300, "x"));  // not a popup's item
  EXPECT_FALSE(m_bar.DeleteMenu(999, MF_BYCOMMAND));
}

TEST_F(MenuTest, ACommandPlacedInsertGoesIntoThePopupHoldingThatCommand) {
  // The new item goes in front of Save: New 0, separator 1, Save As 2, Save 3. The popup grows
  // from three items to four, while the bar keeps its two.
  ASSERT_TRUE(m_bar.InsertMenu(101, MF_BYCOMMAND | MF_STRING, 102, "Save &As"));
  CMenu* pPopup = m_bar.GetSubMenu(1);
  EXPECT_EQ(pPopup->GetMenuItemCount(), 4);
  EXPECT_EQ(pPopup->GetMenuItemID(2), 102u);
  EXPECT_EQ(m_bar.GetMenuItemCount(), 2);
  // With no item 999 there is no place to insert, so the call fails and does not append.
  EXPECT_FALSE(m_bar.InsertMenu(999, MF_BYCOMMAND | MF_STRING, 103, "x"));
}

TEST_F(MenuTest, APopupHasOneWrapperThatGoesWithItsMenu) {
  CMenu* pPopup = m_bar.GetSubMenu(1);
  ASSERT_NE(pPopup, nullptr);
  EXPECT_EQ(pPopup->m_hMenu, m_hPopup);
  // Both lookups give the same object, so the wrapper is shared and the caller must not delete it.
  EXPECT_EQ(CMenu::FromHandle(m_hPopup), pPopup);
  EXPECT_EQ(m_bar.GetSubMenu(0), nullptr);
  // Deleting the item destroys the popup and its wrapper, so pPopup must not be used from here on.
  ASSERT_TRUE(m_bar.DeleteMenu(1, MF_BYPOSITION));
  // The popup's items went with it.
  EXPECT_EQ(m_bar.GetMenuItemCount(), 1);
  EXPECT_EQ(m_bar.GetMenuState(101, MF_BYCOMMAND), static_cast<UINT>(-1));
}

}  // namespace
