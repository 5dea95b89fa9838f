/*
 * Draws through a painter-backed device context into an in-memory image, then checks the
 * coordinate mapping and the exact pixels set. A test calls Open for a fresh white image, painter
 * and context, sets a mapping, draws, and calls Finish before it reads pixels, because lines may
 * be held until the context ends. Tests that only look at the mapping skip Finish. The cases cover
 * the scene's mapping, scaling modes, zero extents, coordinates at the limits of int, split output
 * and attribute handles, and held lines.
 */
#include "platform/qt/dc/PainterDC.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <memory>
#include <utility>

#include "platform/qt/dc/DrawingTrace.h"
#include "tests/platform/qt/PaintingTestApp.h"

namespace {

// A white image with a context over the whole of it.
class CDCTest : public ::testing::Test {
protected:
  void SetUp() override { EnsureTestApplication(); }

  // May be called again within a test. The old context and painter go first, since a painter must
  // not outlive the image it paints on.
  void Open(int width, int height) {
    m_dc.reset();
    m_painter.reset();
    // A QImage of zero width or height is null and cannot be painted on, so the image is at least
    // 1 x 1, while the context below still gets the true, possibly empty, size.
    m_image = QImage(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
    m_image.fill(Qt::white);
    m_painter = std::make_unique<QPainter>(&m_image);
    m_dc = std::make_unique<orlix::qt::PainterDC>(m_painter.get(), QRectF(0, 0, width, height));
  }

  // Destroying the context first lets it pass on held lines while the painter is still active.
  // After this, m_dc is null until the next Open.
  const QImage& Finish() {
    m_dc.reset();
    m_painter->end();
    return m_image;
  }

  // The worked set-up of the scene drawing for a client of this size.
  void MapLikeTheScene(int width, int height) {
    ::SetMapMode(m_dc->m_hDC, MM_ISOTROPIC);
    // The extents must come after the mapping mode, because text mode ignores them.
    m_dc->SetWindowExt(width, height);
    m_dc->SetWindowOrg(-(width / 4), height / 2);
  }

  QPointF Device(int x, int y) const {
    const CDevicePoint p = m_dc->m_hDC->LogicalToDevice(x, y);
    return QPointF(p.x, p.y);
  }

  static bool IsBlack(const QImage& image, int x, int y) { return image.pixel(x, y) == qRgb(0, 0, 0); }

  // Counts pure black only, so a grey, antialiased pixel would make the total fall short.
  static int CountBlack(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) n += IsBlack(image, x, y);
    return n;
  }

  // Declared in this order so that destruction runs context, painter, image.
  QImage m_image;
  std::unique_ptr<QPainter> m_painter;
  std::unique_ptr<orlix::qt::PainterDC> m_dc;
};

TEST_F(CDCTest, SceneMappingPutsTheLogicalOriginAQuarterInAndHalfDown) {
  Open(640, 480);
  MapLikeTheScene(640, 480);
  EXPECT_EQ(Device(0, 0), QPointF(160, 240));
  EXPECT_EQ(Device(0, 50), QPointF(160, 190));  // y grows upward
  EXPECT_EQ(Device(50, 0), QPointF(210, 240));
  EXPECT_EQ(Device(-160, 240), QPointF(0, 0));  // the window origin is the top-left corner
  EXPECT_EQ(m_dc->GetMapMode(), MM_ISOTROPIC);
  // The negative height turns y upward: logical y 50 lies 190 below the window origin's 240, so it
  // lands on device row 190.
  EXPECT_EQ(m_dc->GetViewportExt(), CSize(640, -480));
}

TEST_F(CDCTest, SceneMappingDrawsTheHouseOutlineOnTheExpectedPixels) {
  Open(640, 480);
  MapLikeTheScene(640, 480);
  m_dc->MoveTo(0, 50);
  m_dc->LineTo(0, 0);
  m_dc->LineTo(50, 0);
  EXPECT_EQ(m_dc->GetCurrentPosition(), CPoint(50, 0));
  const QImage& image = Finish();
  for (int y = 190; y <= 240; ++y) EXPECT_TRUE(IsBlack(image, 160, y)) << y;
  for (int x = 160; x <= 210; ++x) EXPECT_TRUE(IsBlack(image, x, 240)) << x;
  EXPECT_FALSE(IsBlack(image, 159, 215));
  EXPECT_FALSE(IsBlack(image, 161, 215));
  EXPECT_FALSE(IsBlack(image, 185, 239));
  EXPECT_FALSE(IsBlack(image, 185, 241));
  // Both lines include their end pixels: rows 190 to 240 and columns 160 to 210 are 51 each, and
  // the corner (160, 240) is shared, which gives 101.
  EXPECT_EQ(CountBlack(image), 51 + 51 - 1);  // one pixel wide, no antialiasing
}

TEST_F(CDCTest, IsotropicMappingKeepsEqualScalesOnANonSquareDevice) {
  struct Case {
    int width, height;
    double scale;
  };
  // A 640 x 480 window on a wide device fills its height, on a tall one its width.
  for (const Case c : {Case{1280, 480, 1.0}, Case{640, 960, 1.0}, Case{1280, 1920, 2.0}, Case{320, 480, 0.5}}) {
    // The smaller ratio wins on both axes: 1280 x 480 offers 1280/640 = 2 and 480/480 = 1, so the
    // scale is 1.
    Open(c.width, c.height);
    ::SetMapMode(m_dc->m_hDC, MM_ISOTROPIC);
    m_dc->SetWindowExt(640, 480);
    m_dc->SetWindowOrg(-160, 240);
    const auto s = m_dc->m_hDC->scale();
    EXPECT_DOUBLE_EQ(s.x, c.scale) << c.width << "x" << c.height;
    EXPECT_DOUBLE_EQ(s.y, -c.scale) << c.width << "x" << c.height;
    EXPECT_EQ(Device(-160, 240), QPointF(0, 0));
    EXPECT_EQ(Device(0, 0), QPointF(160 * c.scale, 240 * c.scale));
  }
}

TEST_F(CDCTest, AnisotropicAndTextModesMapAsTheirExtentsSay) {
  Open(400, 300);
  m_dc->SetMapMode(MM_ANISOTROPIC);
  m_dc->SetWindowExt(100, 100);
  m_dc->SetViewportExt(400, 300);
  // Each axis scales alone: 10 * 400/100 = 40 and 10 * 300/100 = 30. The viewport origin (5, 7)
  // set next is added after scaling, giving (45, 37).
  EXPECT_EQ(Device(10, 10), QPointF(40, 30));
  m_dc->SetViewportOrg(5, 7);
  EXPECT_EQ(Device(0, 0), QPointF(5, 7));
  POINT p{10, 10};
  m_dc->LPtoDP(&p);
  EXPECT_EQ(p.x, 45);
  EXPECT_EQ(p.y, 37);
  m_dc->DPtoLP(&p);
  EXPECT_EQ(p.x, 10);
  EXPECT_EQ(p.y, 10);

  EXPECT_EQ(m_dc->SetMapMode(MM_TEXT), MM_ANISOTROPIC);
  m_dc->SetWindowExt(7, 9);  // ignored: text mode has fixed extents
  m_dc->SetViewportOrg(0, 0);
  EXPECT_EQ(Device(10, 20), QPointF(10, 20));
  // An unknown mode returns 0 and leaves the current one in place.
  EXPECT_EQ(m_dc->SetMapMode(12345), 0);
  EXPECT_EQ(m_dc->GetMapMode(), MM_TEXT);
}

TEST_F(CDCTest, ZeroExtentsAreRefusedAndDrawingGoesOn) {
  Open(0, 0);  // a client area of no size: the device rectangle is empty
  MapLikeTheScene(0, 0);
  const auto s = m_dc->m_hDC->scale();
  EXPECT_TRUE(std::isfinite(s.x));
  EXPECT_TRUE(std::isfinite(s.y));
  m_dc->MoveTo(0, 50);
  EXPECT_TRUE(m_dc->LineTo(25, 75));
  EXPECT_EQ(m_dc->GetCurrentPosition(), CPoint(25, 75));

  Open(100, 100);
  ::SetMapMode(m_dc->m_hDC, MM_ISOTROPIC);
  m_dc->SetWindowExt(50, 50);
  // A refused call still returns the extents in force.
  EXPECT_EQ(m_dc->SetWindowExt(0, 0), CSize(50, 50));
  EXPECT_EQ(m_dc->GetWindowExt(), CSize(50, 50));
  EXPECT_FALSE(SetViewportExtEx(m_dc->m_hDC, 0, 10, nullptr));
  EXPECT_DOUBLE_EQ(m_dc->m_hDC->scale().x, 2.0);
}

// The span from INT_MIN to INT_MAX does not fit in an int, so clipping has to work in a wider
// type.
TEST_F(CDCTest, LinesWithCoordinatesAtTheEndsOfThe32BitRangeDrawTheirVisiblePart) {
  Open(64, 48);
  m_dc->MoveTo(INT_MIN, 5);
  m_dc->LineTo(INT_MAX, 5);
  m_dc->MoveTo(7, INT_MAX);
  m_dc->LineTo(7, INT_MIN);
  m_dc->MoveTo(INT_MIN, INT_MIN);  // the diagonal through the top-left corner
  m_dc->LineTo(INT_MAX, INT_MAX);
  m_dc->MoveTo(INT_MIN, INT_MIN);  // wholly outside: nothing
  m_dc->LineTo(INT_MIN, INT_MAX);
  const QImage& image = Finish();
  for (int x = 0; x < 64; ++x) EXPECT_TRUE(IsBlack(image, x, 5)) << x;
  for (int y = 0; y < 48; ++y) EXPECT_TRUE(IsBlack(image, 7, y)) << y;
  for (int i = 0; i < 48; ++i) EXPECT_TRUE(IsBlack(image, i, i)) << i;
  // Row 5 and column 7 share (7, 5); the diagonal meets them at (5, 5) and (7, 7). That makes 64 +
  // 47 + 46 = 157 pixels.
  EXPECT_EQ(CountBlack(image), 64 + 48 - 1 + 48 - 2);  // the diagonal crosses both lines
}

TEST_F(CDCTest, HugeLogicalLinesThroughTheSceneMappingDrawTheFullVisibleLine) {
  Open(640, 480);
  MapLikeTheScene(640, 480);
  // Subtracting the window origin of -160 takes INT_MAX past the int range before any clipping.
  m_dc->MoveTo(INT_MIN, 0);
  m_dc->LineTo(INT_MAX, 0);
  const QImage& image = Finish();
  for (int x = 0; x < 640; ++x) ASSERT_TRUE(IsBlack(image, x, 240)) << x;
  EXPECT_EQ(CountBlack(image), 640);
}

TEST_F(CDCTest, PreviewStyleContextMapsOutputAndAttributesSeparately) {
  Open(200, 200);
  orlix::qt::DeviceHandle attributes(nullptr, QRectF(0, 0, 1000, 1000));
  m_dc->SetAttribDC(&attributes);
  m_dc->SetMapMode(MM_ISOTROPIC);
  m_dc->SetWindowExt(100, 100);
  // The member calls set both handles, and each scales by its own rectangle: 1000/100 = 10 and
  // 200/100 = 2.
  EXPECT_DOUBLE_EQ(attributes.scale().x, 10.0);
  EXPECT_DOUBLE_EQ(m_dc->m_hDC->scale().x, 2.0);
  // The free function reaches the output handle only.
  ::SetMapMode(m_dc->m_hDC, MM_TEXT);
  EXPECT_EQ(m_dc->GetMapMode(), MM_ISOTROPIC);
  EXPECT_EQ(::GetMapMode(m_dc->m_hDC), MM_TEXT);
  m_dc->MoveTo(3, 4);
  EXPECT_EQ(attributes.GetCurrentPosition(), CPoint(3, 4));
  // The local handle dies before the fixture's context, so the context must stop pointing at it.
  m_dc->SetAttribDC(m_dc->m_hDC);
}

TEST_F(CDCTest, AContextWithoutHandlesDoesNothing) {
  CDC dc;
  EXPECT_EQ(dc.SetMapMode(MM_ISOTROPIC), 0);
  EXPECT_EQ(dc.SetWindowExt(10, 10), CSize());
  EXPECT_FALSE(dc.LineTo(5, 5));
  EXPECT_FALSE(dc.IsPrinting());
}

// Held lines reach the painter in one call when the context ends; they set
// the same pixels as lines drawn one at a time, and the trace sees them all.
TEST_F(CDCTest, HeldLinesDrawTheSamePixelsAsLinesDrawnOneByOne) {
  // A polyline through shared ends, steep and shallow slopes, a point, and
  // lines running off every edge of a 97 x 61 device.
  const CPoint points[] = {{0, 0},    {20, 0},    {20, 20},    {10, 30},  {0, 20},  {0, 0},   {-200, 7},
                           {150, -3}, {37, 90},   {-5, -80},   {3, 1},    {3, 1},   {60, 1},  {61, 29},
                           {-48, 30}, {2000, 31}, {-60, -400}, {70, 500}, {13, 13}, {96, 60}, {48, 30}};
  // Finish ends the context before the local trace it points to goes away. The pair copies the
  // trace only after Finish has run, so it includes anything added while the context ends.
  const auto draw = [&](bool bHold) {
    Open(97, 61);
    MapLikeTheScene(97, 61);
    orlix::qt::DrawingTrace trace;
    m_dc->FirstHandle()->setTrace(&trace);
    if (bHold) m_dc->FirstHandle()->holdLines();
    m_dc->MoveTo(points[0].x, points[0].y);
    for (const CPoint& p : points) m_dc->LineTo(p.x, p.y);
    return std::pair(Finish().copy(), trace);
  };
  const auto [oneByOne, oneByOneTrace] = draw(false);
  const auto [held, heldTrace] = draw(true);
  // Guards against two blank images passing as equal.
  EXPECT_GT(CountBlack(oneByOne), 100);
  EXPECT_EQ(held, oneByOne);
  EXPECT_TRUE(heldTrace == oneByOneTrace);
  EXPECT_TRUE(heldTrace.Bounds().contains(QRect(0, 0, 97, 61)));
}

}  // namespace
