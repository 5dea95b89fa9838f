// The device context's mapping arithmetic and its two handles, without any
// device that draws pixels.
#include "platform/core/CDC.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <vector>

#include "platform/core/LineClipper.h"

namespace {

// One mapping set-up, a logical point and the device point it should reach. An extent left at (0,
// 0) is not set, so the mode's default applies.
struct MappingCase {
  const char* what;
  int mode;
  CDeviceRect device;
  CSize windowExt;    // (0, 0): not set
  CSize viewportExt;  // (0, 0): not set
  CPoint windowOrg;
  CPoint viewportOrg;
  CPoint logical;
  CPoint expected;
};

// A device coordinate is (logical - window origin) * scale + viewport origin, plus the device
// rectangle's corner. With both origins, x is 10 - 5 + 10 = 15 and y is 20 - 5 + 0 = 15. The
// scene's scale is 1 with y upward: 0 + 160 = 160 and 240 - 50 = 190. In the smaller-scale row the
// axes would allow 400 / 100 = 4 and 100 / 100 = 1, so 1 serves both. The metric rows each cover
// one inch: 100 hundredths of an inch, 2540 hundredths of a millimetre or 1440 twips, all 96
// pixels.
const MappingCase kMappings[] = {
    {"text, identity", MM_TEXT, {0, 0, 100, 100}, {}, {}, {}, {}, {10, 20}, {10, 20}},
    {"text, both origins", MM_TEXT, {0, 0, 100, 100}, {}, {}, {5, 5}, {10, 0}, {10, 20}, {15, 15}},
    {"text, extents ignored", MM_TEXT, {0, 0, 100, 100}, {3, 3}, {9, 9}, {}, {}, {10, 20}, {10, 20}},
    {"device rectangle offset", MM_TEXT, {10, 20, 100, 100}, {}, {}, {}, {}, {0, 0}, {10, 20}},
    {"anisotropic", MM_ANISOTROPIC, {0, 0, 200, 100}, {100, 100}, {200, -100}, {}, {}, {10, 10}, {20, -10}},
    {"anisotropic default y upward", MM_ANISOTROPIC, {0, 0, 200, 100}, {}, {}, {}, {}, {10, 10}, {10, -10}},
    {"isotropic, the scene's set-up",
     MM_ISOTROPIC,
     {0, 0, 640, 480},
     {640, 480},
     {},
     {-160, 240},
     {},
     {0, 50},
     {160, 190}},
    {"isotropic, the smaller scale wins", MM_ISOTROPIC, {0, 0, 400, 100}, {100, 100}, {}, {}, {}, {50, 50}, {50, -50}},
    {"low English at 96 dpi", MM_LOENGLISH, {0, 0, 100, 100}, {}, {}, {}, {}, {100, 100}, {96, -96}},
    {"high metric at 96 dpi", MM_HIMETRIC, {0, 0, 100, 100}, {}, {}, {}, {}, {2540, -2540}, {96, 96}},
    {"twips at 96 dpi", MM_TWIPS, {0, 0, 100, 100}, {}, {}, {}, {}, {1440, 0}, {96, 0}},
    {"beyond the 32-bit range saturates",
     MM_ANISOTROPIC,
     {0, 0, 100, 100},
     {1, 1},
     {1000, 1000},
     {},
     {},
     {INT_MAX, INT_MIN},
     {std::numeric_limits<LONG>::max(), std::numeric_limits<LONG>::min()}},
};

TEST(CDCMappingTest, LogicalPointsMapToDevicePointsAndBack) {
  for (const MappingCase& c : kMappings) {
    SCOPED_TRACE(c.what);
    CDeviceHandle handle(c.device);
    CDC dc;
    // One handle plays both parts, so the settings and the conversion use the same mapping.
    dc.m_hDC = dc.m_hAttribDC = &handle;
    // The mode comes before the extents because GDI ignores extents set while a fixed mode such as
    // MM_TEXT is selected.
    dc.SetMapMode(c.mode);
    if (c.windowExt != CSize()) dc.SetWindowExt(c.windowExt.cx, c.windowExt.cy);
    if (c.viewportExt != CSize()) dc.SetViewportExt(c.viewportExt.cx, c.viewportExt.cy);
    dc.SetWindowOrg(c.windowOrg.x, c.windowOrg.y);
    dc.SetViewportOrg(c.viewportOrg.x, c.viewportOrg.y);
    POINT point = c.logical;
    dc.LPtoDP(&point);
    EXPECT_EQ(CPoint(point.x, point.y), c.expected);
    // A saturated point has no way back: the part beyond the range is lost, so dividing by the
    // scale cannot restore the logical value.
    if (c.expected.x == std::numeric_limits<LONG>::max()) continue;
    dc.DPtoLP(&point);
    EXPECT_EQ(CPoint(point.x, point.y), c.logical);
  }
}

TEST(CDCMappingTest, ModesExtentsAndNullHandles) {
  CDeviceHandle handle({0, 0, 300, 200});
  EXPECT_EQ(::SetMapMode(&handle, 99), 0) << "an unknown mode changes nothing";
  EXPECT_EQ(handle.GetMapMode(), MM_TEXT);
  // The return value is the previous mode, still MM_TEXT after the refused call above; 0 stands
  // for failure.
  EXPECT_EQ(::SetMapMode(&handle, MM_ISOTROPIC), MM_TEXT);
  EXPECT_EQ(handle.GetWindowExt(), CSize(300, 200)) << "one unit to one device unit until extents are set";
  handle.SetWindowExt(100, 100);
  // The axes would allow 300 / 100 = 3 and 200 / 100 = 2. The smaller factor serves both, so the
  // width shrinks from 300 to 200, and the height is negative because y points up.
  EXPECT_EQ(handle.GetViewportExt(), CSize(200, -200)) << "isotropic: the wider axis shrunk";
  EXPECT_FALSE(SetViewportExtEx(&handle, 0, 10, nullptr));
  EXPECT_FALSE(SetWindowExtEx(&handle, 10, 0, nullptr));
  // Still 200 / 100 from before the two refused calls.
  EXPECT_DOUBLE_EQ(handle.scale().x, 2.0) << "a zero extent is refused";
  ::SetMapMode(&handle, MM_ISOTROPIC);
  // A reset to the defaults would give 300 by 200 here.
  EXPECT_EQ(handle.GetWindowExt(), CSize(100, 100)) << "re-selecting the mode keeps its extents";

  POINT point{1, 2};
  EXPECT_FALSE(::LPtoDP(nullptr, &point, 1));
  EXPECT_EQ(::GetMapMode(nullptr), 0);
  // With no handle attached, calls are expected to report 0 or FALSE.
  CDC dc;
  EXPECT_EQ(dc.SetMapMode(MM_ISOTROPIC), 0);
  EXPECT_FALSE(dc.LineTo(5, 5));
  EXPECT_FALSE(dc.IsPrinting());
}

// A device that keeps the lines it is given.
class RecordingHandle : public CDeviceHandle {
public:
  using CDeviceHandle::CDeviceHandle;
  std::vector<orlix::Segment> m_lines;

protected:
  bool Draws() const override { return true; }
  // Keeps the ends as unrounded doubles, so the test can compare the exact clipped coordinates.
  void DrawSegment(double x1, double y1, double x2, double y2) override { m_lines.push_back({x1, y1, x2, y2}); }
};

// The two devices differ in size so that the scale tells them apart: for a window extent of 100,
// the attribute handle gives 1000 / 100 = 10 and the output handle 100 / 100 = 1.
TEST(CDCMappingTest, TheOutputHandleDrawsClippedLinesAndTheAttributeHandleFollows) {
  RecordingHandle output({0, 0, 100, 100});
  CDeviceHandle attributes({0, 0, 1000, 1000});
  CDC dc;
  dc.m_hDC = &output;
  dc.SetAttribDC(&attributes);
  dc.SetMapMode(MM_ISOTROPIC);
  dc.SetWindowExt(100, 100);
  EXPECT_DOUBLE_EQ(attributes.scale().x, 10.0);
  EXPECT_DOUBLE_EQ(output.scale().x, 1.0);
  ::SetMapMode(dc.m_hDC, MM_TEXT);
  // The mode was changed on the output handle directly, past the CDC, so the two handles now
  // disagree and the answer shows which one was asked.
  EXPECT_EQ(dc.GetMapMode(), MM_ISOTROPIC) << "queries answer from the attribute handle";

  // The output handle is now in MM_TEXT, so logical y 50 is device y 50 and the line crosses the
  // device. With y upward it would be at -50 and miss.
  dc.MoveTo(INT_MIN, 50);
  EXPECT_TRUE(dc.LineTo(INT_MAX, 50));
  // The position is the logical end point as given, not the clipped one.
  EXPECT_EQ(attributes.GetCurrentPosition(), CPoint(INT_MAX, 50));
  ASSERT_EQ(output.m_lines.size(), 1u);
  // Clipped a little outside the device, so that the rounded ends never show.
  EXPECT_DOUBLE_EQ(output.m_lines[0].x1, -4.0);
  // The device spans 0 to 100, and a margin of 4 on each side gives -4 and 104.
  EXPECT_DOUBLE_EQ(output.m_lines[0].x2, 104.0);
  EXPECT_DOUBLE_EQ(output.m_lines[0].y1, 50.0);
  // Runs from (INT_MAX, 50), where the last line ended, so both ends lie to the right of 104.
  dc.LineTo(200, 300);
  EXPECT_EQ(output.m_lines.size(), 1u) << "a line missing the device draws nothing";
}

TEST(LineClipperTest, ClipsToTheRectangleAndRejectsMisses) {
  using orlix::ClipRect;
  using orlix::ClipSegment;
  const ClipRect rect{0, 0, 10, 10};
  // A segment wholly inside comes back with its ends unchanged.
  auto inside = ClipSegment({2, 3, 4, 5}, rect);
  ASSERT_TRUE(inside);
  EXPECT_EQ(inside->x1, 2);
  EXPECT_EQ(inside->y2, 5);
  auto across = ClipSegment({-10, 5, 20, 5}, rect);
  ASSERT_TRUE(across);
  EXPECT_DOUBLE_EQ(across->x1, 0);
  EXPECT_DOUBLE_EQ(across->x2, 10);
  // This line follows x + y = 10, so it enters exactly at the corner (0, 10) and leaves at (10,
  // 0); touching the edges counts as inside.
  auto diagonal = ClipSegment({-5, 15, 15, -5}, rect);
  ASSERT_TRUE(diagonal);
  EXPECT_DOUBLE_EQ(diagonal->x1, 0);
  EXPECT_DOUBLE_EQ(diagonal->y1, 10);
  EXPECT_DOUBLE_EQ(diagonal->x2, 10);
  EXPECT_DOUBLE_EQ(diagonal->y2, 0);
  EXPECT_FALSE(ClipSegment({-5, -1, 20, -1}, rect));
  EXPECT_FALSE(ClipSegment({11, 0, 20, 10}, rect));
  // The line is y = x + 11: at x = 0 it is already at y = 11. Its x and y ranges both overlap the
  // rectangle, so comparing ranges alone would not reject it.
  EXPECT_FALSE(ClipSegment({-3, 8, 8, 19}, rect));  // passes the corner outside
  // Ordered comparisons with NaN are false, so a test that looks just for "outside" could let such
  // a segment through.
  EXPECT_FALSE(ClipSegment({0, std::numeric_limits<double>::quiet_NaN(), 5, 5}, rect));
  // A segment of zero length has no direction to divide by, yet a point inside must still count as
  // a hit.
  auto point = ClipSegment({4, 4, 4, 4}, rect);
  ASSERT_TRUE(point);
}

}  // namespace
