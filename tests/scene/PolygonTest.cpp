/*
 * Exercises the polygon's point storage: resizing, adding, closing, copying and moving points, and
 * what happens when memory is refused. Fill sets a polygon up and PointsOf reads it back, so
 * results are compared as whole lists. A FailingPointAllocator put in place for a scope counts or
 * refuses memory requests, and a RecordingMessageBox collects the messages shown. Where both
 * objects stand in a test matters, because the allocator acts on and counts just the requests made
 * while it is the installed one.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "scene/PlacedPolygon.h"
#include "tests/scene/FailingPointAllocator.h"
#include "tests/scene/SceneTestSupport.h"
#include "tests/support/RecordingMessageBox.h"

namespace {

// Point i is (i, 100 + i, -i), so point 2 is (2, 102, -2). Swapped axes or shifted points
// therefore show, and a shorter list is the start of a longer one, which the resizing tests rely
// on.
std::vector<CPoint3D> Numbered(int n) {
  std::vector<CPoint3D> points;
  for (int i = 0; i < n; ++i) points.emplace_back(static_cast<float>(i), 100.0f + i, -1.0f * i);
  return points;
}

}  // namespace

TEST(Polygon, SetSizeZeroEmptiesAndNeverFails) {
  RecordingMessageBox boxes;
  FailingPointAllocator refuseAll([](int) { return true; });
  CPolygon empty;
  EXPECT_EQ(empty.SetSize(0), TRUE);
  EXPECT_TRUE(PointsOf(empty).empty());

  CPolygon polygon;
  {
    // Takes over from refuseAll inside this block so that Fill can get memory. Its destructor puts
    // refuseAll back, and the SetSize(0) below runs under the refusing allocator.
    FailingPointAllocator allowAll([](int) { return false; });
    Fill(polygon, Numbered(3));
  }
  EXPECT_EQ(polygon.SetSize(0), TRUE);
  EXPECT_TRUE(PointsOf(polygon).empty());
  // Fill's requests were counted by allowAll, so 0 here means that neither SetSize(0) asked for
  // memory.
  EXPECT_EQ(refuseAll.nRequests, 0);
  EXPECT_TRUE(boxes.boxes.empty());
}

TEST(Polygon, SetSizeKeepsTheLeadingPointsWhenGrowingAndShrinking) {
  CPolygon polygon;
  Fill(polygon, Numbered(4));
  ASSERT_EQ(polygon.SetSize(9), TRUE);
  EXPECT_EQ(polygon.m_nPoints, 9);
  // Only the four old points are compared; nothing is expected of the contents of the five new
  // ones.
  EXPECT_EQ(std::vector<CPoint3D>(polygon.m_pPoints, polygon.m_pPoints + 4), Numbered(4));
  ASSERT_EQ(polygon.SetSize(2), TRUE);
  EXPECT_EQ(PointsOf(polygon), Numbered(2));
}

TEST(Polygon, FiveCornersAndCloseGiveSixPointsEndingWithTheFirst) {
  CPolygon polygon;
  for (const CPoint3D& p : kHouseCorners) ASSERT_EQ(polygon.AddPoint(p), TRUE);
  EXPECT_EQ(polygon.IsClosed(), FALSE);
  ASSERT_EQ(polygon.Close(), TRUE);
  EXPECT_EQ(PointsOf(polygon), HouseOutline());
  EXPECT_EQ(polygon.IsClosed(), TRUE);
  // A second Close succeeds without adding a point, so the count stays at 6 and does not become 7.
  EXPECT_EQ(polygon.Close(), TRUE);
  EXPECT_EQ(polygon.m_nPoints, 6);
}

// A polygon counts as closed unless some axis of the last point is more than 0.001f away from the
// first. A comparison with NaN is false, so a NaN never counts as beyond and that axis passes; the
// other axes are still checked. Turning the test round into "within the tolerance on each axis"
// would make the NaN row fail.
TEST(Polygon, IsClosedComparesEachAxisWithTheFloatToleranceInDouble) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* name;
    CPoint3D last;
    BOOL closed;
  } cases[] = {
      {"same point", {1, 2, 3}, TRUE},
      {"x a little within", {1.0009f, 2, 3}, TRUE},
      {"x at 0.0011", {1.0011f, 2, 3}, FALSE},
      {"z beyond on its own", {1, 2, 3.0011f}, FALSE},
      {"y beyond below", {1, 1.9989f, 3}, FALSE},
      {"NaN on x passes", {nan, 2, 3}, TRUE},
      {"NaN on x, z beyond", {nan, 2, 3.01f}, FALSE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CPolygon polygon;
    // The middle point lies far away, so a check that looked at more than the first and last point
    // would fail.
    Fill(polygon, {{1, 2, 3}, {7, 7, 7}, c.last});
    EXPECT_EQ(polygon.IsClosed(), c.closed);
  }

  // Exactly the float tolerance away from 0: passes, one float step more fails.
  CPolygon edge;
  Fill(edge, {{0, 0, 0}, {0.001f, 0, 0}});
  EXPECT_EQ(edge.IsClosed(), TRUE);
  // nextafter gives the next float above 0.001f, the smallest distance that must already count as
  // open.
  Fill(edge, {{0, 0, 0}, {std::nextafter(0.001f, 1.0f), 0, 0}});
  EXPECT_EQ(edge.IsClosed(), FALSE);
}

// A single point is its own first and last, so it is closed. In the second shape the last point is
// merely near the first, and it has to stay as it is, not be moved onto it.
TEST(Polygon, CloseAddsNothingToAPolygonThatIsClosedAlready) {
  const std::vector<std::vector<CPoint3D>> shapes = {
      {{4, 5, 6}},
      {{0, 0, 0}, {3, 3, 3}, {0.0009f, -0.001f, 0.001f}},
  };
  for (const auto& points : shapes) {
    CPolygon polygon;
    Fill(polygon, points);
    EXPECT_EQ(polygon.Close(), TRUE);
    EXPECT_EQ(PointsOf(polygon), points);
  }
}

// With no first point to repeat, Close reports FALSE, but quietly: no memory is asked for and no
// message appears.
TEST(Polygon, AnEmptyPolygonIsNotClosedAndCannotBeClosed) {
  RecordingMessageBox boxes;
  FailingPointAllocator counter([](int) { return false; });
  CPolygon polygon;
  EXPECT_EQ(polygon.IsClosed(), FALSE);
  EXPECT_EQ(polygon.Close(), FALSE);
  EXPECT_TRUE(PointsOf(polygon).empty());
  EXPECT_EQ(counter.nRequests, 0);
  EXPECT_TRUE(boxes.boxes.empty());
}

TEST(Polygon, AssignmentCopiesThePointsBitForBit) {
  // A NaN is unequal to itself in a float comparison, so the check on this value holds only if
  // points are compared by their bits. With -0.0f beside it, the row shows that copying does not
  // alter the bits.
  const float nanWithPayload = std::bit_cast<float>(0x7fc01234u);
  struct Case {
    const char* name;
    int nTarget;
    std::vector<CPoint3D> source;
  } cases[] = {
      {"into empty", 0, Numbered(3)},
      {"shrinking six to two", 6, {{-0.0f, nanWithPayload, 1}, {2, 3, 4}}},
      {"growing two to six", 2, Numbered(6)},
      {"empty source empties", 4, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CPolygon source;
    Fill(source, c.source);
    CPolygon target;
    Fill(target, Numbered(c.nTarget));
    target = source;
    EXPECT_EQ(PointsOf(target), c.source);
    if (target.m_pPoints != nullptr) {
      // Had the two polygons one block in common, a change to one would show in the other.
      EXPECT_NE(target.m_pPoints, source.m_pPoints) << "its own block";
    }
  }
}

TEST(Polygon, SelfAssignmentChangesNothing) {
  FailingPointAllocator counter([](int) { return false; });
  CPlacedPolygon polygon;
  Fill(polygon, Numbered(3));
  polygon.m_offset = CPoint3D(1, 2, 3);
  const CPoint3D* pBlock = polygon.m_pPoints;
  // Fill has already made requests, so the count is noted here and the assignment must not raise
  // it.
  const int nRequests = counter.nRequests;
  CPlacedPolygon& alias = polygon;
  polygon = alias;
  EXPECT_EQ(polygon.m_pPoints, pBlock);
  EXPECT_EQ(PointsOf(polygon), Numbered(3));
  EXPECT_EQ(polygon.m_offset, CPoint3D(1, 2, 3));
  EXPECT_EQ(counter.nRequests, nRequests);
}

TEST(PlacedPolygon, StartsEmptyAtTheOriginAndAssignmentTakesTheOffset) {
  CPlacedPolygon source;
  EXPECT_TRUE(PointsOf(source).empty());
  EXPECT_EQ(source.m_offset, CPoint3D(0, 0, 0));
  Fill(source, Numbered(2));
  source.m_offset = CPoint3D(7, -8, 9);
  CPlacedPolygon target;
  target = source;
  EXPECT_EQ(PointsOf(target), Numbered(2));
  EXPECT_EQ(target.m_offset, CPoint3D(7, -8, 9));
}

TEST(PlacedPolygon, WorldPointsAreFloatSumsWithTheOffset) {
  const float big = 16777216.0f;  // 2^24: adding 1 rounds back
  const float max = std::numeric_limits<float>::max();
  CPlacedPolygon polygon;
  Fill(polygon, {{0, 10, 20}, {big, 1, max}});
  polygon.m_offset = CPoint3D(0, 0, 30);
  EXPECT_EQ(polygon.GetWorldPoint(0), CPoint3D(0, 10, 50));

  // For point 1 each axis meets a different limit: 2^24 + 1 rounds back to 2^24, 1 + 2^-30 rounds
  // back to 1, and max + max overflows to infinity.
  polygon.m_offset = CPoint3D(1, 0x1p-30f, max);
  EXPECT_EQ(polygon.GetWorldPoint(1), CPoint3D(big, 1, std::numeric_limits<float>::infinity()));
  EXPECT_EQ(polygon.m_nPoints, 2) << "no side effects";
}

TEST(Polygon, TranslateMovesEveryPointInFloat) {
  CPolygon empty;
  empty.Translate(1, 2, 3);
  EXPECT_TRUE(PointsOf(empty).empty());

  CPolygon polygon;
  Fill(polygon, {{0, 10, 20}, {16777216.0f, -1, 0.5f}});
  // The second point's x shows the float sum: 16777216 + 1 rounds back to 16777216, while y goes
  // from -1 to 1 and z from 0.5 to 0.25.
  polygon.Translate(1, 2, -0.25f);
  EXPECT_EQ(PointsOf(polygon), (std::vector<CPoint3D>{{1, 12, 19.75f}, {16777216.0f, 1, 0.25f}}));
}

// Every row: the polygon before, the operation, the one message it shows.
// The polygon keeps its points whatever fails, also inside an assignment.
TEST(Polygon, AFailedAllocationIsReportedOnceAndLeavesThePolygonAsItWas) {
  // Stands in where an assignment has no BOOL to return; -1 is neither TRUE nor FALSE. As a
  // constexpr it can be used in the lambdas without a capture, which they need to convert to plain
  // function pointers.
  constexpr BOOL kNoResult = -1;
  // The message depends on the polygon before the operation: an empty one fails to "allocate",
  // with a space before the newline, and one with points fails to "resize", without that space.
  // The number is the size asked for, so AddPoint on five points names 6.
  struct Case {
    const char* name;
    int nBefore;
    int nSource;  // points of the polygon handed to the operation
    BOOL (*run)(CPolygon& polygon, const CPolygon& source);
    BOOL expectedResult;
    const char* message;
  } cases[] = {
      {"SetSize on empty", 0, 0, [](CPolygon& p, const CPolygon&) { return p.SetSize(4); }, FALSE,
       "Error occurred: Low on memory: \nUnable to allocate memory for 4 points."},
      {"SetSize growing", 3, 0, [](CPolygon& p, const CPolygon&) { return p.SetSize(4); }, FALSE,
       "Error occurred: Low on memory:\nUnable to resize polygon to 4 points."},
      {"SetSize shrinking", 3, 0, [](CPolygon& p, const CPolygon&) { return p.SetSize(1); }, FALSE,
       "Error occurred: Low on memory:\nUnable to resize polygon to 1 points."},
      {"AddPoint on empty", 0, 0, [](CPolygon& p, const CPolygon&) { return p.AddPoint(CPoint3D(1, 2, 3)); }, FALSE,
       "Error occurred: Low on memory: \nUnable to allocate memory for 1 points."},
      {"AddPoint from five", 5, 0, [](CPolygon& p, const CPolygon&) { return p.AddPoint(CPoint3D(1, 2, 3)); }, FALSE,
       "Error occurred: Low on memory:\nUnable to resize polygon to 6 points."},
      {"Close of an open outline", 5, 0, [](CPolygon& p, const CPolygon&) { return p.Close(); }, FALSE,
       "Error occurred: Low on memory:\nUnable to resize polygon to 6 points."},
      {"assignment into empty", 0, 7,
       [](CPolygon& p, const CPolygon& source) {
         p = source;
         return kNoResult;
       },
       kNoResult, "Error occurred: Low on memory: \nUnable to allocate memory for 7 points."},
      {"assignment growing", 2, 7,
       [](CPolygon& p, const CPolygon& source) {
         p = source;
         return kNoResult;
       },
       kNoResult, "Error occurred: Low on memory:\nUnable to resize polygon to 7 points."},
      {"assignment shrinking", 6, 2,
       [](CPolygon& p, const CPolygon& source) {
         p = source;
         return kNoResult;
       },
       kNoResult, "Error occurred: Low on memory:\nUnable to resize polygon to 2 points."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CPolygon polygon;
    Fill(polygon, Numbered(c.nBefore));
    CPolygon source;
    // The source is made ten points longer, shifted by 0.5 and cut to size, so its points differ
    // from the target's: its first is (0.5, 100.5, 0.5) against (0, 100, 0). A point copied
    // despite the failure would show.
    Fill(source, Numbered(c.nSource + 10));
    source.Translate(0.5f, 0.5f, 0.5f);
    source.SetSize(c.nSource);
    const std::vector<CPoint3D> before = PointsOf(polygon);

    RecordingMessageBox boxes;
    // Goes in after both polygons are built, so request 1 is the first one the operation itself
    // makes.
    FailingPointAllocator refuseNext(1);
    EXPECT_EQ(c.run(polygon, source), c.expectedResult);
    // Exactly one request means that the operation gives up after the refusal and does not try
    // again.
    EXPECT_EQ(refuseNext.nRequests, 1);
    EXPECT_EQ(PointsOf(polygon), before);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, c.message);
    EXPECT_EQ(boxes.boxes[0].nType, static_cast<UINT>(MB_OK));
    EXPECT_EQ(boxes.boxes[0].nIDHelp, 0u);
  }
}

// The allocator here would grant any request, so the count of 0 shows that SetSize itself turns
// the size down before asking. Converted to an unsigned byte count, a negative size would become a
// huge one. The old points stay, and the message has the same two forms as for a refused
// allocation.
TEST(Polygon, SetSizeRefusesANegativeCountWithoutAskingForMemory) {
  struct Case {
    int nBefore;
    int n;
    const char* message;
  } cases[] = {
      {0, -1, "Error occurred: Low on memory: \nUnable to allocate memory for -1 points."},
      {3, -2147483647 - 1, "Error occurred: Low on memory:\nUnable to resize polygon to -2147483648 points."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    CPolygon polygon;
    Fill(polygon, Numbered(c.nBefore));
    RecordingMessageBox boxes;
    FailingPointAllocator counter([](int) { return false; });
    EXPECT_EQ(polygon.SetSize(c.n), FALSE);
    EXPECT_EQ(counter.nRequests, 0);
    EXPECT_EQ(PointsOf(polygon), Numbered(c.nBefore));
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, c.message);
  }
}
