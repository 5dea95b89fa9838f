// A tool bar's buttons from the program's resources: the items of its
// record, the image each button cuts from the bitmap, the buttons' styles
// and texts, and what a failed load keeps.
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/CToolBarButtons.h"
#include "platform/core/StandardIds.h"
#include "res/resource.h"

namespace {

constexpr UINT kNoResource = 9999;

// Twelve items, three of them separators, which leaves nine buttons. Positions in this list count
// the separators; image numbers do not.
const std::vector<UINT> kMainItems = {ID_FILE_NEW,   ID_FILE_OPEN, ID_FILE_SAVE,  ID_SEPARATOR,
                                      ID_EDIT_CUT,   ID_EDIT_COPY, ID_EDIT_PASTE, ID_SEPARATOR,
                                      ID_FILE_PRINT, ID_SEPARATOR, ID_APP_ABOUT,  ID_CONTEXT_HELP};

TEST(ToolBarButtons, TheRecordGivesTheItemsAndTheKthButtonCutsTheKthImage) {
  CToolBarButtons buttons;
  std::vector<UINT> items;
  // The items are handed back to the caller, which passes them to SetItems below.
  ASSERT_TRUE(buttons.LoadToolBar(IDR_MAINFRAME, items));
  EXPECT_EQ(items, kMainItems);
  EXPECT_EQ(buttons.GetImageSize(), CSize(16, 15));
  ASSERT_TRUE(buttons.HasBitmap());
  EXPECT_EQ(buttons.GetBitmapWidth(), 9 * 16);
  // Four bytes a pixel: 144 by 15 pixels make 8640 bytes.
  EXPECT_EQ(buttons.GetBitmapRgba().size(), static_cast<size_t>(9 * 16 * 15 * 4));
  ASSERT_TRUE(buttons.SetItems(items.data(), static_cast<int>(items.size())));

  // A button's image number is its index less the separators before it. Index 4 has one before it,
  // so it cuts image 3 at x = 48; index 11 has three, so it cuts image 8 at x = 128, the last in
  // the bitmap. Separators and indexes outside the list have no image.
  const struct {
    int nIndex;
    bool bHasImage;
    LONG xImage;
  } cases[] = {
      {0, true, 0}, {2, true, 32}, {3, false, 0}, {4, true, 48}, {11, true, 128}, {12, false, 0}, {-1, false, 0},
  };
  for (const auto& c : cases) {
    CRect rect;
    EXPECT_EQ(buttons.GetImageRect(c.nIndex, rect), c.bHasImage) << c.nIndex;
    EXPECT_EQ(rect, c.bHasImage ? CRect(c.xImage, 0, c.xImage + 16, 15) : CRect()) << c.nIndex;
  }
  EXPECT_EQ(buttons.CommandToIndex(ID_EDIT_CUT), 4);
  // Separators share one number, so the first of those at 3, 7 and 9 is found.
  EXPECT_EQ(buttons.CommandToIndex(ID_SEPARATOR), 3);
  EXPECT_EQ(buttons.CommandToIndex(ID_APP_EXIT), -1);
  EXPECT_EQ(buttons.GetItemID(12), 0u);

  // Wider images: the fifth and later run past the bitmap's end.
  ASSERT_TRUE(buttons.SetImageSize(CSize(32, 20)));
  CRect rect;
  ASSERT_TRUE(buttons.GetImageRect(4, rect));
  EXPECT_EQ(rect, CRect(96, 0, 128, 15)) << "no taller than the bitmap";
  // Index 5 is image 4, which would span 128 to 160 in a bitmap 144 wide.
  EXPECT_FALSE(buttons.GetImageRect(5, rect));
}

TEST(ToolBarButtons, WhatFailsToLoadLeavesWhatWasThere) {
  CToolBarButtons buttons;
  std::vector<UINT> items;
  ASSERT_TRUE(buttons.LoadToolBar(IDR_MOVEBAR, items));
  ASSERT_TRUE(buttons.SetItems(items.data(), static_cast<int>(items.size())));
  const std::vector<BYTE> bitmap = buttons.GetBitmapRgba();

  // Starts with a number of its own, so that a failed load which emptied or filled the list would
  // show.
  std::vector<UINT> untouched = {ID_APP_EXIT};
  EXPECT_FALSE(buttons.LoadToolBar(kNoResource, untouched));
  EXPECT_EQ(untouched, std::vector<UINT>{ID_APP_EXIT});
  EXPECT_FALSE(buttons.LoadBitmap(kNoResource));
  EXPECT_FALSE(buttons.SetImageSize(CSize(0, 15)));
  EXPECT_FALSE(buttons.SetImageSize(CSize(16, -1)));
  // A null list is accepted only with a count of 0, which removes the buttons, as at the end of
  // this test.
  EXPECT_FALSE(buttons.SetItems(nullptr, 2));
  EXPECT_FALSE(buttons.SetItems(items.data(), -1));

  EXPECT_EQ(buttons.GetItems(), items);
  EXPECT_EQ(buttons.GetBitmapRgba(), bitmap);
  EXPECT_EQ(buttons.GetImageSize(), CSize(16, 15));
  EXPECT_TRUE(buttons.SetItems(nullptr, 0)) << "no buttons at all";
  EXPECT_EQ(buttons.GetCount(), 0);
}

TEST(ToolBarButtons, StylesTellSeparatorsAndTheButtonsState) {
  CToolBarButtons buttons;
  const UINT ids[] = {ID_FILE_NEW, ID_SEPARATOR};
  ASSERT_TRUE(buttons.SetItems(ids, 2));
  // Disabled and checked are separate flags and can be combined. A separator ignores both states,
  // and an index past the end, here 2, gives 0.
  const struct {
    int nIndex;
    bool bEnabled;
    bool bChecked;
    UINT nStyle;
  } cases[] = {
      {0, true, false, TBBS_BUTTON},    {0, false, false, TBBS_DISABLED},
      {0, true, true, TBBS_CHECKED},    {0, false, true, TBBS_DISABLED | TBBS_CHECKED},
      {1, false, true, TBBS_SEPARATOR}, {2, true, false, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(buttons.GetButtonStyle(c.nIndex, c.bEnabled, c.bChecked), c.nStyle)
        << c.nIndex << " " << c.bEnabled << c.bChecked;
}

// An ID without any string gives empty texts and so an empty name, not a failure.
TEST(ToolBarButtons, AButtonIsNamedByItsTipOrWithoutOneByItsPrompt) {
  const struct {
    UINT nID;
    const char* pszPrompt;
    const char* pszTip;
    const char* pszName;
  } cases[] = {
      {ID_FILE_NEW, "Create a new document", "New", "New"},
      {ID_FILE_MRU_FILE1, "Open this document", "", "Open this document"},
      {kNoResource, "", "", ""},
  };
  for (const auto& c : cases) {
    const CToolButtonTexts texts = AfxLoadToolButtonTexts(c.nID);
    EXPECT_EQ(texts.m_strPrompt, c.pszPrompt) << c.nID;
    EXPECT_EQ(texts.m_strTip, c.pszTip) << c.nID;
    EXPECT_EQ(texts.GetName(), c.pszName) << c.nID;
  }
}

}  // namespace
