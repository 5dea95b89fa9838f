/*
 * Checks each toolbar record together with the bitmap of the same ID, because the two must fit:
 * buttons take their images from the bitmap strip in order, 16 pixels apiece. One expected list
 * drives the record, format and background tests. The remaining tests look at the pixels and
 * colour tables, where the two bitmaps differ in the order of their greys. A button added to a bar
 * needs changes to its items, its images, the width here and the bitmap.
 */
#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "platform/core/StandardIds.h"
#include "res/resource.h"
#include "tests/res/ResourceTestSupport.h"

namespace {

const CRgbColor kBlack{0, 0, 0};
const CRgbColor kLightGrey{192, 192, 192};

// What one bar should contain. Items and images run in parallel, and item 0 stands for a
// separator.
struct ExpectedBar {
  UINT nID;
  WORD wLanguage;
  std::vector<UINT> items;
  std::vector<int> images;  // image of each item, -1 for separators
  // 16 pixels for each button, with separators taking no room: the main bar has 12 items, 3 of
  // them separators, so 9 * 16 = 144.
  int nBitmapWidth;
};

std::vector<ExpectedBar> ExpectedBars() {
  return {
      {IDR_MAINFRAME,
       LANGID_ENGLISH_US,
       {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, 0, ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE, 0, ID_FILE_PRINT, 0,
        ID_APP_ABOUT, ID_CONTEXT_HELP},
       {0, 1, 2, -1, 3, 4, 5, -1, 6, -1, 7, 8},
       144},
      {IDR_MOVEBAR,
       LANGID_ENGLISH_UK,
       {ID_MOVE_DOWN, ID_MOVE_UP, ID_MOVE_LEFT, ID_MOVE_RIGHT, ID_MOVE_FORWARD, ID_MOVE_BACK},
       {0, 1, 2, 3, 4, 5},
       96},
  };
}

TEST(ToolBars, RecordsHoldTheirItemsAndTheKthButtonUsesTheKthImage) {
  const CResourceModule& module = LoadedResources();
  for (const ExpectedBar& e : ExpectedBars()) {
    SCOPED_TRACE(e.nID);
    CToolBarTemplate bar;
    CString strError;
    ASSERT_TRUE(module.LoadToolBar(e.nID, bar, &strError)) << strError.GetString();
    EXPECT_EQ(module.GetLanguage(RT_TOOLBAR, static_cast<WORD>(e.nID)), e.wLanguage);
    EXPECT_EQ(bar.m_wVersion, 1);
    EXPECT_EQ(bar.m_wWidth, 16);
    EXPECT_EQ(bar.m_wHeight, 15);
    EXPECT_EQ(bar.m_items, e.items);
    // The image index is the item's position less the separators before it. The cut button is at
    // index 4 with one separator ahead of it, so it uses image 3.
    for (std::size_t i = 0; i < e.images.size(); ++i)
      EXPECT_EQ(bar.GetImageIndex(static_cast<int>(i)), e.images[i]) << "item " << i + 1;
    CBitmapImage bitmap;
    ASSERT_TRUE(module.LoadBitmap(e.nID, bitmap, &strError)) << strError.GetString();
    EXPECT_EQ(module.GetLanguage(RT_BITMAP, static_cast<WORD>(e.nID)), e.wLanguage);
    EXPECT_EQ(bitmap.m_nWidth, e.nBitmapWidth);
    // Ties the two resources to each other and not just to the expected numbers. A strip of
    // another width would leave buttons without an image or images without a button.
    EXPECT_EQ(bitmap.m_nWidth, bar.GetButtonCount() * bar.m_wWidth);
    EXPECT_EQ(bitmap.m_nHeight, bar.m_wHeight);
  }
}

TEST(ToolBarBitmaps, AreFourBitUncompressedBottomUpWithFullColourTables) {
  for (const ExpectedBar& e : ExpectedBars()) {
    SCOPED_TRACE(e.nID);
    CBitmapImage bitmap;
    ASSERT_TRUE(AfxLoadBitmap(e.nID, bitmap));
    EXPECT_EQ(bitmap.m_header.biSize, 40u);
    EXPECT_EQ(bitmap.m_header.biPlanes, 1);
    EXPECT_EQ(bitmap.m_header.biBitCount, 4);
    EXPECT_EQ(bitmap.m_header.biCompression, 0u);
    // Zero means the full table for the bit depth, hence the 2^4 = 16 colours expected below.
    EXPECT_EQ(bitmap.m_header.biClrUsed, 0u);
    EXPECT_EQ(bitmap.m_header.biHeight, 15);  // positive: bottom row first
    EXPECT_EQ(bitmap.m_colorTable.size(), 16u);
  }
}

TEST(ToolBarBitmaps, ColourTablesSwapDarkAndLightGreyBetweenTheTwoBitmaps) {
  const std::vector<CRgbColor> standard = {{0, 0, 0},       {128, 0, 0},   {0, 128, 0},   {128, 128, 0},
                                           {0, 0, 128},     {128, 0, 128}, {0, 128, 128}, {128, 128, 128},
                                           {192, 192, 192}, {255, 0, 0},   {0, 255, 0},   {255, 255, 0},
                                           {0, 0, 255},     {255, 0, 255}, {0, 255, 255}, {255, 255, 255}};
  std::vector<CRgbColor> swapped = standard;
  // Entries 7 and 8 are dark grey (128) and light grey (192). The same pixel index thus means a
  // different grey in each bitmap, so pixels must be looked up through their own bitmap's table.
  std::swap(swapped[7], swapped[8]);
  CBitmapImage main, move;
  ASSERT_TRUE(AfxLoadBitmap(IDR_MAINFRAME, main));
  ASSERT_TRUE(AfxLoadBitmap(IDR_MOVEBAR, move));
  EXPECT_EQ(main.m_colorTable, standard);
  EXPECT_EQ(move.m_colorTable, swapped);
}

TEST(ToolBarBitmaps, EveryImageHasALightGreyBackground) {
  for (const ExpectedBar& e : ExpectedBars()) {
    CBitmapImage bitmap;
    ASSERT_TRUE(AfxLoadBitmap(e.nID, bitmap));
    for (int nImage = 0; nImage < bitmap.m_nWidth / 16; ++nImage) {
      const int x0 = nImage * 16;
      // The background: light grey pixels joined to the image's lower-right
      // corner, a region and not a stray pixel.
      std::vector<std::pair<int, int>> todo = {{x0 + 15, 14}};
      // Serves as result and as visited mark. A pixel enters it once, so the fill ends after at
      // most 16 * 15 = 240 insertions.
      std::set<std::pair<int, int>> region;
      while (!todo.empty()) {
        const auto [x, y] = todo.back();
        todo.pop_back();
        // Neighbours are pushed unchecked and sorted out here. The bounds come before GetPixel so
        // that it is not asked for a pixel outside the image, and the x range keeps the fill from
        // leaking into the next image of the strip.
        if (x < x0 || x >= x0 + 16 || y < 0 || y >= 15 || region.count({x, y}) ||
            !(bitmap.GetPixel(x, y) == kLightGrey))
          continue;
        region.insert({x, y});
        todo.insert(todo.end(), {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
      }
      // Twenty of 240 pixels is a low bar that still rules out a lone grey corner.
      EXPECT_GE(region.size(), 20u) << "bitmap " << e.nID << " image " << nImage + 1;
      // The lower-right corner is face colour throughout.
      EXPECT_EQ(bitmap.GetPixel(x0 + 15, 14), kLightGrey) << "bitmap " << e.nID << " image " << nImage + 1;
    }
  }
}

TEST(ToolBarBitmaps, MovementImagesUseOnlyBlackOnLightGrey) {
  CBitmapImage bitmap;
  ASSERT_TRUE(AfxLoadBitmap(IDR_MOVEBAR, bitmap));
  for (int nImage = 0; nImage < 6; ++nImage) {
    int nBlack = 0;
    for (int y = 0; y < 15; ++y)
      for (int x = nImage * 16; x < nImage * 16 + 16; ++x) {
        const CRgbColor c = bitmap.GetPixel(x, y);
        EXPECT_TRUE(c == kBlack || c == kLightGrey) << x << "," << y;
        // The comparison adds 1 for a black pixel. The total is needed because a wholly grey image
        // would pass the colour check above.
        nBlack += c == kBlack;
      }
    EXPECT_GT(nBlack, 10) << "image " << nImage + 1 << " has strokes";
  }
}

}  // namespace
