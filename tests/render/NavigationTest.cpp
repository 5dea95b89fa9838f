/*
 * Checks how navigation keys and movement commands change a document's eye point and scale, and
 * what that does to the drawn picture. The fixture gives each test a new document with the eye at
 * 0, 0, 0 and scale 10; loops that need a fresh start call OnNewDocument again. ViewOf takes eye
 * and scale out of the document for an exact comparison, while Shape draws the scene on a
 * recording surface and cuts out the calls of one outline.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/core/StandardIds.h"
#include "render/DrawScene.h"
#include "render/Navigation.h"
#include "res/resource.h"
#include "tests/render/RecordingSurface.h"

namespace {

struct View {
  CPoint3D eye;
  float scale;
};

// Compares bits, not values: 0 and -0 differ here, and a NaN equals one with the same bits. The
// expected zeros must therefore be plus zeros.
bool operator==(const View& a, const View& b) {
  return std::memcmp(&a.eye, &b.eye, sizeof a.eye) == 0 && std::memcmp(&a.scale, &b.scale, sizeof a.scale) == 0;
}

std::ostream& operator<<(std::ostream& os, const View& v) {
  return os << "eye (" << v.eye.x << ", " << v.eye.y << ", " << v.eye.z << ") scale " << v.scale;
}

View ViewOf(const CMyOrlixDoc& doc) { return {doc.m_eye, doc.m_fScale}; }

class NavigationTest : public ::testing::Test {
protected:
  void SetUp() override { ASSERT_EQ(doc.OnNewDocument(), TRUE); }
  // Skips the first 4 recorded calls and takes the 6 of one outline: shape 0 is calls 4 to 9,
  // shape 1 calls 10 to 15. The outline must exist, or the range runs past the recorded calls.
  std::vector<SurfaceCall> Shape(int nShape) {
    CRecordingSurface surface(CRect(0, 0, 640, 480));
    DrawScene(doc, surface);
    return std::vector<SurfaceCall>(surface.calls.begin() + 4 + 6 * nShape,
                                    surface.calls.begin() + 4 + 6 * (nShape + 1));
  }
  CMyOrlixDoc doc;
};

}  // namespace

TEST_F(NavigationTest, EveryKeyOfTheTableMovesOneStepFromNew) {
  struct Case {
    UINT nChar;
    View after;
  } cases[] = {
      {VK_LEFT, {{-1, 0, 0}, 10}}, {VK_UP, {{0, 1, 0}, 10}},   {VK_RIGHT, {{1, 0, 0}, 10}}, {VK_DOWN, {{0, -1, 0}, 10}},
      {'A', {{-1, 0, 0}, 10}},     {'C', {{1, -1, 0}, 10}},    {'D', {{1, 0, 0}, 10}},      {'E', {{1, 1, 0}, 10}},
      {'K', {{0, 0, 0}, 11}},      {'L', {{0, 0, 0}, 9}},      {'Q', {{-1, 1, 0}, 10}},     {'R', {{0, 0, 1}, 10}},
      {'T', {{0, 0, -1}, 10}},     {'W', {{0, 1, 0}, 10}},     {'X', {{0, -1, 0}, 10}},     {'Z', {{-1, -1, 0}, 10}},
      {VK_F11, {{0, 0, 1}, 10}},   {VK_F12, {{0, 0, -1}, 10}},
  };
  // Catches a key added to the table without a row here, which the loop alone would not notice.
  ASSERT_EQ(NavigationKeys().size(), std::size(cases));
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "key 0x" << std::hex << c.nChar);
    // Without the reset the steps would add up from row to row.
    ASSERT_EQ(doc.OnNewDocument(), TRUE);
    EXPECT_EQ(ApplyNavigationKey(doc, c.nChar), TRUE);
    EXPECT_EQ(ViewOf(doc), c.after);
    EXPECT_FALSE(doc.IsModified());
  }
}

// The two changes touch different axes, so the resulting view cannot show their order; the table
// entry itself is looked at instead.
TEST_F(NavigationTest, DiagonalKeysChangeYBeforeX) {
  for (UINT nChar : {'Q', 'E', 'Z', 'C'}) {
    const NavigationEntry* pEntry = FindNavigationKey(nChar);
    ASSERT_NE(pEntry, nullptr);
    ASSERT_EQ(pEntry->nChanges, 2);
    EXPECT_EQ(pEntry->changes[0].target, NavigationTarget::EyeY);
    EXPECT_EQ(pEntry->changes[1].target, NavigationTarget::EyeX);
  }
}

TEST_F(NavigationTest, KeysWithoutAnEntryChangeNothingButStillRepaint) {
  // Letters count in upper case only, so 'q' and 'r' do nothing. 'R' + 0x10000u would equal 'R' if
  // the code were cut to 16 bits.
  const UINT keys[] = {'S',    '0',    '9', VK_SPACE, VK_SHIFT, VK_CONTROL, VK_HOME, VK_SELECT,   'B',           'Y',
                       VK_F10, VK_F13, 'q', 'r',      0,        0x24,       0x7C,    0xFFFFFFFFu, 'R' + 0x10000u};
  for (UINT nChar : keys) {
    SCOPED_TRACE(nChar);
    EXPECT_EQ(ApplyNavigationKey(doc, nChar), TRUE);
    EXPECT_EQ(ViewOf(doc), (View{{0, 0, 0}, 10}));
  }
}

TEST_F(NavigationTest, MovementCommandsMatchTheirKeysAndNothingElseIsOne) {
  struct Case {
    UINT nID;
    UINT nSameKey;
  } cases[] = {{ID_MOVE_LEFT, 'A'}, {ID_MOVE_UP, 'W'},      {ID_MOVE_RIGHT, 'D'},
               {ID_MOVE_DOWN, 'X'}, {ID_MOVE_FORWARD, 'R'}, {ID_MOVE_BACK, 'T'}};
  ASSERT_EQ(MoveCommands().size(), std::size(cases));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nID);
    CMyOrlixDoc byKey;
    ASSERT_EQ(byKey.OnNewDocument(), TRUE);
    ASSERT_EQ(doc.OnNewDocument(), TRUE);
    EXPECT_EQ(ApplyMoveCommand(doc, c.nID), TRUE);
    ApplyNavigationKey(byKey, c.nSameKey);
    EXPECT_EQ(ViewOf(doc), ViewOf(byKey));
    // Guards against a command and its key agreeing only because neither did anything.
    EXPECT_NE(ViewOf(doc), (View{{0, 0, 0}, 10}));
  }
  // The last command in the table was ID_MOVE_BACK, one step down on z. This view is the baseline
  // for the refused IDs below, which run without a reset.
  EXPECT_EQ(ViewOf(doc), (View{{0, 0, -1}, 10}));

  for (UINT nID : {32773u, 32770u, 32778u, 0u, static_cast<UINT>(ID_FILE_NEW), static_cast<UINT>('R')}) {
    SCOPED_TRACE(nID);
    EXPECT_EQ(ApplyMoveCommand(doc, nID), FALSE);
    EXPECT_EQ(ViewOf(doc), (View{{0, 0, -1}, 10}));
  }
}

// Ten steps take the scale from 10 to 0, where each point of the outline lands on 0, 0. The next
// step gives -1, and drawing goes on with negative coordinates.
TEST_F(NavigationTest, TheScaleGoesThroughZeroToAMirroredPicture) {
  for (int i = 0; i < 10; ++i) ApplyNavigationKey(doc, 'L');
  EXPECT_EQ(doc.m_fScale, 0.0f);
  for (const SurfaceCall& call : Shape(0)) EXPECT_EQ((std::pair{call.a, call.b}), (std::pair{0, 0}));
  ApplyNavigationKey(doc, 'L');
  EXPECT_EQ(doc.m_fScale, -1.0f);
  EXPECT_EQ(Shape(0)[4], (SurfaceCall{SurfaceCall::LineTo, -2, -7}));
}

// 'R' and VK_F11 both add 1 to z, so twenty presses bring the eye to 20, where the outline is
// recorded as 0, 0 throughout. One step further it has finite coordinates again.
TEST_F(NavigationTest, TheEyeGoesThroughTheNearestOutline) {
  for (int i = 0; i < 10; ++i) ApplyNavigationKey(doc, 'R');
  for (int i = 0; i < 10; ++i) ApplyNavigationKey(doc, VK_F11);
  EXPECT_EQ(doc.m_eye.z, 20.0f);
  for (const SurfaceCall& call : Shape(0)) EXPECT_EQ((std::pair{call.a, call.b}), (std::pair{0, 0}));
  ApplyMoveCommand(doc, ID_MOVE_FORWARD);
  EXPECT_EQ(Shape(0)[4], (SurfaceCall{SurfaceCall::LineTo, -500, -1500}));
}

TEST_F(NavigationTest, StepsAreFloatSumsAndStopGrowingAt2To24) {
  // 2^24: from here on floats are 2 apart, so adding 1 gives a tie that rounds back to 2^24, while
  // subtracting 1 still gives 16777215. The negative side mirrors this.
  const float kBig = 16777216.0f;
  struct Case {
    UINT nChar;
    float before;
    float after;
    decltype(&CPoint3D::x) pAxis;  // null: the scale
  } cases[] = {
      {'D', kBig, kBig, &CPoint3D::x}, {'A', kBig, kBig - 1, &CPoint3D::x}, {'A', -kBig, -kBig, &CPoint3D::x},
      {'W', kBig, kBig, &CPoint3D::y}, {'R', kBig, kBig, &CPoint3D::z},     {'T', -kBig, -kBig, &CPoint3D::z},
      {'K', kBig, kBig, nullptr},      {'L', kBig, kBig - 1, nullptr},      {'D', 0.25f, 1.25f, &CPoint3D::x},
      {'L', 1e-30f, -1.0f, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<char>(c.nChar) << " from " << c.before);
    ASSERT_EQ(doc.OnNewDocument(), TRUE);
    // Binds to the one number the key should change, so that setting and checking it are the same
    // for an axis and for the scale.
    float& value = c.pAxis ? doc.m_eye.*c.pAxis : doc.m_fScale;
    value = c.before;
    ApplyNavigationKey(doc, c.nChar);
    EXPECT_EQ(value, c.after);
  }
}
