/*
 * Recolours one small RGBA bitmap twice, once not flat and once flat, and compares every pixel
 * with a palette whose five roles all differ, so that a mixed-up role shows as a wrong colour.
 */
#include "platform/qt/bars/ToolBarBitmap.h"

#include <gtest/gtest.h>

#include <QPalette>
#include <vector>

namespace {

QPalette ButtonPalette() {
  QPalette palette;
  palette.setColor(QPalette::Button, QColor(0x11, 0x22, 0x33));
  palette.setColor(QPalette::Window, QColor(0x44, 0x55, 0x66));
  palette.setColor(QPalette::ButtonText, QColor(0x77, 0x01, 0x02));
  palette.setColor(QPalette::Dark, QColor(0x03, 0x88, 0x04));
  palette.setColor(QPalette::Light, QColor(0x05, 0x06, 0x99));
  return palette;
}

TEST(ToolBarBitmap, TheFourButtonColoursBecomeThePalettesAndOthersStayOpaque) {
  // 4 x 2 RGBA pixels, top row first: runs, a colour back after another,
  // one a step off grey, and stored alpha that every pixel ignores.
  const std::vector<BYTE> rgba = {
      0x00, 0x00, 0x00, 0,   0xC0, 0xC0, 0xC0, 255, 0xC0, 0xC0, 0xC0, 255, 0xFF, 0xFF, 0xFF, 255,
      0x80, 0x80, 0x80, 255, 0x12, 0x34, 0x56, 0,   0xC0, 0xC0, 0xC0, 7,   0xC0, 0xC0, 0xC1, 255,
  };
  struct Case {
    bool bFlat;
    // Expected result for C0C0C0 pixels: the opaque Button colour, or when flat the Window colour
    // with zero alpha.
    QRgb face;
  } cases[] = {{false, 0xFF112233u}, {true, 0x00445566u}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bFlat);
    const QImage image = orlix::qt::RecolouredToolBarBitmap(rgba, 4, 2, ButtonPalette(), c.bFlat);
    ASSERT_EQ(image.format(), QImage::Format_ARGB32);
    ASSERT_EQ(image.size(), QSize(4, 2));
    // Black turns into ButtonText, 808080 into Dark and FFFFFF into Light; C0C0C1 is no exact
    // match and keeps its colour.
    const QRgb expected[2][4] = {{0xFF770102u, c.face, c.face, 0xFF050699u},
                                 {0xFF038804u, 0xFF123456u, c.face, 0xFFC0C0C1u}};
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 4; ++x) EXPECT_EQ(image.pixel(x, y), expected[y][x]) << x << "," << y;
  }
}

}  // namespace
