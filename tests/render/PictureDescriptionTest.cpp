/*
 * Checks that %1 to %3 become the eye's x, y and z and %4 the scale, for changing formats and
 * values.
 */
#include <gtest/gtest.h>

#include "render/PictureDescription.h"

TEST(PictureDescription, PutsTheEyeAndTheScaleIntoTheFormat) {
  struct Case {
    CPoint3D eye;
    float scale;
    const char* pszFormat;
    const char* pszText;
  } cases[] = {
      {{0, 0, 0}, 10, "Eye at %1, %2, %3; scale %4", "Eye at 0, 0, 0; scale 10"},
      {{-1, 2.5f, 1e6f}, 0.1f, "Eye at %1, %2, %3; scale %4", "Eye at -1, 2.5, 1e+06; scale 0.1"},
      // Placeholders in any order and more than once; anything else stays.
      {{1, 2, 3}, 4, "%4 %3%3 %1 %5 %% 100% %", "4 33 1 %5 %% 100% %"},
      {{1, 2, 3}, 4, "", ""},
  };
  for (const Case& c : cases) {
    // Needs no OnNewDocument, because the eye and the scale are both set here before the text is
    // made.
    CMyOrlixDoc doc;
    doc.m_eye = c.eye;
    doc.m_fScale = c.scale;
    EXPECT_EQ(DescribePicture(doc, c.pszFormat), c.pszText) << c.pszFormat;
  }
}
