/*
 * Runs DrawScene against a recording surface and compares the exact sequence of calls with
 * sequences written out by hand. Each sequence begins with four mapping calls, followed by one
 * MoveTo and a run of LineTo for each shape that has points. Small builders put the expected lists
 * together, and ShapeCalls cuts a single shape out of a recorded list. The cases vary the client
 * size, the eye, the scale and the point counts, with extremes where integers wrap or a depth
 * becomes zero.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "platform/core/StandardIds.h"
#include "render/DrawScene.h"
#include "tests/render/RecordingSurface.h"

namespace {

using Calls = std::vector<SurfaceCall>;

struct XY {
  int x;
  int y;
};

SurfaceCall Move(int x, int y) { return {SurfaceCall::MoveTo, x, y}; }
SurfaceCall Line(int x, int y) { return {SurfaceCall::LineTo, x, y}; }

Calls MappingSetUp(int cx, int cy, int orgX, int orgY) {
  return {{SurfaceCall::SetMapMode, MM_ISOTROPIC, 0},
          {SurfaceCall::GetClientRect, 0, 0},
          {SurfaceCall::SetWindowExt, cx, cy},
          {SurfaceCall::SetWindowOrg, orgX, orgY}};
}

// Only the first point is a move, so a closed outline has to repeat its starting point at the end
// of the list.
Calls Polyline(const std::vector<XY>& points) {
  Calls calls;
  for (size_t i = 0; i < points.size(); ++i) {
    calls.push_back(i == 0 ? Move(points[i].x, points[i].y) : Line(points[i].x, points[i].y));
  }
  return calls;
}

Calls Concat(std::initializer_list<Calls> parts) {
  Calls all;
  for (const Calls& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

Calls Draw(const CMyOrlixDoc& doc, const CRect& client = CRect(0, 0, 640, 480)) {
  CRecordingSurface surface(client);
  DrawScene(doc, surface);
  return surface.calls;
}

// The calls for one shape, found after the set-up by counting MoveTo.
Calls ShapeCalls(const Calls& calls, int nShape) {
  Calls shape;
  // Starts at -1 so that the first MoveTo opens shape 0. A shape without points records no MoveTo,
  // so nShape counts drawn shapes and not indexes into m_shapes.
  int nMoves = -1;
  for (size_t i = 4; i < calls.size(); ++i) {
    if (calls[i].kind == SurfaceCall::MoveTo) ++nMoves;
    if (nMoves == nShape) shape.push_back(calls[i]);
  }
  return shape;
}

class DrawSceneTest : public ::testing::Test {
protected:
  void SetUp() override { ASSERT_EQ(doc.OnNewDocument(), TRUE); }
  CMyOrlixDoc doc;
};

}  // namespace

TEST_F(DrawSceneTest, NewSceneInA640By480Window) {
  // Each coordinate is point * scale * 10 / depth, truncated. The value 10 at scale 10 gives 1000,
  // hence 50, 20 and 14 at depths 20, 50 and 70; the value 15 gives 75, 30 and 21.
  const Calls expected = Concat({
      MappingSetUp(640, 480, -160, 240),
      Polyline({{0, 50}, {0, 0}, {50, 0}, {50, 50}, {25, 75}, {0, 50}}),
      Polyline({{0, 20}, {0, 0}, {20, 0}, {20, 20}, {10, 30}, {0, 20}}),
      Polyline({{0, 14}, {0, 0}, {14, 0}, {14, 14}, {7, 21}, {0, 14}}),
  });
  EXPECT_EQ(Draw(doc), expected);
}

TEST_F(DrawSceneTest, WindowSetUpFollowsTheClientSize) {
  // The origin is minus a quarter of the width and half of the height, both truncated toward zero:
  // 401 by 301 gives -100 and 150. Dividing before negating keeps INT_MIN in range. In the last
  // case the width INT_MAX + 5 wraps to INT_MIN + 4, whose negated quarter is 536870911.
  struct Case {
    CRect client;
    int cx, cy, orgX, orgY;
  } cases[] = {
      {{0, 0, 401, 301}, 401, 301, -100, 150},
      {{0, 0, 3, 3}, 3, 3, 0, 1},
      {{0, 0, 0, 0}, 0, 0, 0, 0},
      {{10, 20, 410, 320}, 400, 300, -100, 150},
      {{0, 0, -401, -301}, -401, -301, 100, -150},
      {{0, 0, INT_MIN, INT_MIN}, INT_MIN, INT_MIN, -(INT_MIN / 4), INT_MIN / 2},
      {{INT_MIN, INT_MIN, INT_MAX, INT_MAX}, -1, -1, 0, 0},  // the width wraps
      {{-5, 0, INT_MAX, 7}, INT_MIN + 4, 7, 536870911, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.cx << " x " << c.cy);
    const Calls calls = Draw(doc, c.client);
    // Three shapes of six points each follow the four set-up calls. The check also guards the
    // iterator range taken from calls below.
    ASSERT_EQ(calls.size(), 4u + 18u) << "every point is drawn whatever the size";
    EXPECT_EQ(Calls(calls.begin(), calls.begin() + 4), MappingSetUp(c.cx, c.cy, c.orgX, c.orgY));
    EXPECT_EQ(ShapeCalls(calls, 0), ShapeCalls(Draw(doc), 0)) << "the picture does not depend on the size";
  }
}

TEST_F(DrawSceneTest, EyeAndScaleMoveAndMirrorThePicture) {
  // With the eye at depth 25, shape 0 at depth 20 has a divisor of -5, so 1000 becomes -200 and
  // the outline is mirrored. With eye x at 3, point 0 of shape 2 gives -300 / 70, which truncates
  // to -4 where rounding down would give -5.
  struct Case {
    const char* name;
    CPoint3D eye;
    float scale;
    int nShape;
    std::vector<XY> points;
  } cases[] = {
      {"eye at shape 0's depth", {0, 0, 20}, 10, 0, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}},
      {"eye at shape 0's depth, shape 1", {0, 0, 20}, 10, 1, {{0, 33}, {0, 0}, {33, 0}, {33, 33}, {16, 50}, {0, 33}}},
      {"shape 0 behind the eye",
       {0, 0, 25},
       10,
       0,
       {{0, -200}, {0, 0}, {-200, 0}, {-200, -200}, {-100, -300}, {0, -200}}},
      {"scale 0", {0, 0, 0}, 0, 2, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}},
      {"negative scale", {0, 0, 0}, -10, 0, {{0, -50}, {0, 0}, {-50, 0}, {-50, -50}, {-25, -75}, {0, -50}}},
      {"negative quotients truncate toward zero",
       {3, -2, 0},
       10,
       2,
       {{-4, 17}, {-4, 2}, {10, 2}, {10, 17}, {2, 24}, {-4, 17}}},
      {"negative quotients, nearest shape",
       {3, -2, 0},
       10,
       0,
       {{-15, 60}, {-15, 10}, {35, 10}, {35, 60}, {10, 85}, {-15, 60}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    doc.m_eye = c.eye;
    doc.m_fScale = c.scale;
    const Calls calls = Draw(doc);
    ASSERT_EQ(calls.size(), 4u + 18u);
    EXPECT_EQ(ShapeCalls(calls, c.nShape), Polyline(c.points));
  }
}

TEST_F(DrawSceneTest, ShapesWithoutPointsDrawNothingAndOnePointIsAMove) {
  doc.m_shapes[0].SetSize(0);
  doc.m_shapes[1].SetSize(0);
  // A loop that compares the count as a signed number runs zero times here; read as unsigned, -3
  // would be a huge count.
  doc.m_shapes[1].m_nPoints = -3;  // a count no point block stands behind
  doc.m_shapes[2].SetSize(1);
  // Shrinking to one point has to keep the first one, which still projects to (0, 14).
  EXPECT_EQ(Draw(doc), Concat({MappingSetUp(640, 480, -160, 240), {Move(0, 14)}}));
  // The negative count is gone again before the fixture destroys doc.
  doc.m_shapes[1].m_nPoints = 0;

  // Here the empty shape lies between two drawn ones, so it must neither end the drawing nor
  // disturb the shape after it.
  CMyOrlixDoc twoShapes;
  ASSERT_EQ(twoShapes.OnNewDocument(), TRUE);
  twoShapes.m_shapes[0].SetSize(1);
  twoShapes.m_shapes[1].SetSize(0);
  EXPECT_EQ(Draw(twoShapes), Concat({MappingSetUp(640, 480, -160, 240),
                                     {Move(0, 50)},
                                     Polyline({{0, 14}, {0, 0}, {14, 0}, {14, 14}, {7, 21}, {0, 14}})}));
}

TEST(DrawScene, ADocumentThatWasNeverNewDrawsOnlyTheSetUp) {
  CMyOrlixDoc doc;
  // A quarter of 10 truncates to 2 and half is 5, which gives the origin (-2, 5).
  EXPECT_EQ(Draw(doc, CRect(0, 0, 10, 10)), MappingSetUp(10, 10, -2, 5));
}
