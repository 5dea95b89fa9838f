/*
 * Checks the two icon groups of the compiled resources and the language each resource is stored
 * under. The icon tests go from the group directory to the decoded images, first their sizes and
 * formats, then the mask and colours of single pixels. The language tests walk the module's whole
 * entry list and then try lookups with and without a language.
 */
#include <set>
#include <vector>

#include "platform/core/StandardIds.h"
#include "res/resource.h"
#include "tests/res/ResourceTestSupport.h"

namespace {

TEST(Icons, EachGroupHoldsA32And16PixelSixteenColourImageWithAMask) {
  const CResourceModule& module = LoadedResources();
  struct Expected {
    UINT nGroup;
    // The images of a group are numbered in sequence from here: 1 and 2 for the program icon, 3
    // and 4 for the document icon.
    WORD nFirstImage;
  } groups[] = {{IDR_MAINFRAME, 1}, {IDR_SCENETYPE, 3}};
  for (const Expected& g : groups) {
    SCOPED_TRACE(g.nGroup);
    CIconGroup group;
    CString strError;
    ASSERT_TRUE(module.LoadIconGroup(g.nGroup, group, &strError)) << strError.GetString();
    EXPECT_EQ(module.GetLanguage(RT_GROUP_ICON, static_cast<WORD>(g.nGroup)), LANGID_ENGLISH_US);
    ASSERT_EQ(group.m_images.size(), 2u);
    // Directory order matters: the 32 pixel image comes first.
    const int sizes[] = {32, 16};
    for (std::size_t i = 0; i < 2; ++i) {
      const CIconImage& image = group.m_images[i];
      const CIconGroupEntry& entry = group.m_entries[i];
      EXPECT_EQ(entry.nID, g.nFirstImage + i);
      EXPECT_EQ(entry.bWidth, sizes[i]);
      EXPECT_EQ(entry.bHeight, sizes[i]);
      EXPECT_EQ(entry.bColorCount, 16);
      EXPECT_EQ(entry.wPlanes, 1);
      EXPECT_EQ(entry.wBitCount, 4);
      EXPECT_EQ(module.GetLanguage(RT_ICON, entry.nID), LANGID_ENGLISH_US);
      EXPECT_EQ(image.m_nWidth, sizes[i]);
      EXPECT_EQ(image.m_nHeight, sizes[i]);
      EXPECT_EQ(image.m_header.biBitCount, 4);
      EXPECT_EQ(image.m_header.biPlanes, 1);
      EXPECT_EQ(image.m_colorTable.size(), 16u);
      // The decoded mask has one element per pixel, not one bit: 1024 for the large image and 256
      // for the small.
      EXPECT_EQ(image.m_andMask.size(), static_cast<std::size_t>(sizes[i] * sizes[i]));
    }
  }
}

TEST(Icons, DocumentIconIsTransparentOutsideTheSheetAndOpaqueOnIt) {
  CIconGroup group;
  ASSERT_TRUE(AfxLoadIconGroup(IDR_SCENETYPE, group));
  for (const CIconImage& image : group.m_images) {
    const int n = image.m_nWidth;
    EXPECT_TRUE(image.IsTransparent(0, 0));
    EXPECT_TRUE(image.IsTransparent(0, n - 1));
    EXPECT_TRUE(image.IsTransparent(n - 1, 0));
    EXPECT_TRUE(image.IsTransparent(n - 1, n - 1)) << "folded corner";
    EXPECT_FALSE(image.IsTransparent(n / 2, n / 2));
    // Four bytes per pixel, rows from the top. For n = 32 this is (16 * 32 + 16) * 4 = 2112, and
    // the alpha byte is 3 further on.
    const std::size_t centre = static_cast<std::size_t>(n / 2 * n + n / 2) * 4;
    EXPECT_EQ(image.m_rgba[centre + 3], 255);
    // Byte 3 is the alpha of pixel 0,0, which the mask marked as transparent above.
    EXPECT_EQ(image.m_rgba[3], 0) << "masked pixels decode as transparent";
  }
}

TEST(Icons, ProgramIconIsOpaqueAndDrawnInBluesCyanBlackAndWhite) {
  // Red, green, blue triples; int elements let the decoded bytes be looked up without a cast.
  const std::set<std::vector<int>> allowed = {{0, 0, 128}, {0, 0, 255}, {0, 255, 255}, {0, 0, 0}, {255, 255, 255}};
  CIconGroup group;
  ASSERT_TRUE(AfxLoadIconGroup(IDR_MAINFRAME, group));
  for (const CIconImage& image : group.m_images) {
    for (int y = 0; y < image.m_nHeight; ++y)
      for (int x = 0; x < image.m_nWidth; ++x) {
        if (image.IsTransparent(x, y)) continue;
        const std::size_t i = static_cast<std::size_t>(y * image.m_nWidth + x) * 4;
        EXPECT_TRUE(allowed.count({image.m_rgba[i], image.m_rgba[i + 1], image.m_rgba[i + 2]})) << x << "," << y;
      }
  }
}

TEST(Languages, OnlyTheMovementBarItsBitmapAndItsPromptsAreBritishEnglish) {
  const CResourceModule& module = LoadedResources();
  // With no entries the loop would pass without checking anything.
  ASSERT_FALSE(module.GetEntries().empty());
  for (const CResourceEntry& e : module.GetEntries()) {
    // The numbers read below mean something only for types and names stored as ordinals.
    ASSERT_TRUE(e.m_type.m_bIsOrdinal);
    ASSERT_TRUE(e.m_name.m_bIsOrdinal);
    const WORD nType = e.m_type.m_nOrdinal;
    const WORD nName = e.m_name.m_nOrdinal;
    const BOOL bMoveBar = (nType == RT_TOOLBAR || nType == RT_BITMAP) && nName == IDR_MOVEBAR;
    // Strings are stored in blocks of 16 numbered from 1, so string 100 would be in block 100 / 16
    // + 1 = 7. A block has a single language, hence the prompts are checked as a block.
    const BOOL bMovePrompts = nType == RT_STRING && nName == ID_MOVE_LEFT / 16 + 1;
    EXPECT_EQ(e.m_wLanguage, bMoveBar || bMovePrompts ? LANGID_ENGLISH_UK : LANGID_ENGLISH_US)
        << "type " << nType << " number " << nName;
  }
}

TEST(Languages, LookupByTypeAndNumberFindsAResourceWhateverItsLanguage) {
  const CResourceModule& module = LoadedResources();
  ASSERT_NE(module.Find(RT_TOOLBAR, IDR_MOVEBAR), nullptr);
  EXPECT_NE(module.Find(RT_TOOLBAR, IDR_MOVEBAR, LANGID_ENGLISH_UK), nullptr);
  // A language given explicitly must match; there is no fallback to the British entry that the
  // call above finds.
  EXPECT_EQ(module.Find(RT_TOOLBAR, IDR_MOVEBAR, LANGID_ENGLISH_US), nullptr);
  EXPECT_EQ(module.Find(RT_TOOLBAR, 999), nullptr);
  CToolBarTemplate bar;
  CString strError;
  EXPECT_FALSE(AfxLoadToolBar(999, bar, &strError));
  EXPECT_EQ(strError, "toolbar 999 does not exist");
}

}  // namespace
