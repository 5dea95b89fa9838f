// DrawScene and the navigation tables against a separate statement of their
// arithmetic: own float rounding (by scaling to the float's unit in the last
// place), own 64-to-32-bit truncation, own key table. The states reach the
// corners: NaN, infinities, the float extremes, subnormals, exact scene
// depths, scales of 0 and below, and client rectangles up to INT extremes.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "render/DrawScene.h"
#include "render/Navigation.h"
#include "tests/render/RecordingSurface.h"

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kMax = std::numeric_limits<float>::max();
// The smallest positive subnormal, 2^-149; numeric_limits::min() would give the smallest normal
// float instead.
constexpr float kTiny = std::numeric_limits<float>::denorm_min();
constexpr std::int32_t kIntMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kIntMax = std::numeric_limits<std::int32_t>::max();

// Round to nearest float, ties to even, computed on the significand: scale the
// value so the float's last place is 1, round to an integer there, scale back.
float ToSingle(double v) {
  if (std::isnan(v)) return kNaN;
  // Zeros keep their sign and infinities pass through; frexp has no usable exponent for an
  // infinity.
  if (v == 0.0 || std::isinf(v)) return static_cast<float>(v);
  int e = 0;
  std::frexp(std::fabs(v), &e);                    // |v| = m * 2^e, m in [0.5, 1)
  // A float has 24 significant bits, so with m in [0.5, 1) its last place is worth 2^(e - 24). For
  // 67108900 e is 27 and the unit is 8: 8388612.5 units tie to the even 8388612, which gives
  // 67108896.
  const int ulpExponent = std::max(e - 24, -149);  // subnormals share 2^-149
  // nearbyint follows the current rounding mode and breaks ties to even in the default one. Both
  // scalings are by powers of two, so this is the one step that rounds.
  const double units = std::nearbyint(std::ldexp(std::fabs(v), -ulpExponent));
  const double rounded = std::ldexp(units, ulpExponent);
  // Tested after rounding, because 0x1.ffffffp127 is below 2^128 but rounds up to it. Casting a
  // double beyond the float range would be undefined, so infinity is chosen by hand.
  const float magnitude = rounded >= 0x1p128 ? kInf : static_cast<float>(rounded);
  return v < 0 ? -magnitude : magnitude;
}

// Truncation toward zero to a signed 64-bit integer, -2^63 where q has no
// such value, then the low 32 bits read as signed.
std::int32_t ToDevice(double q) {
  // The low 32 bits of -2^63 are zero, so NaN, infinities and quotients out of range all end as
  // coordinate 0.
  std::int64_t whole = std::numeric_limits<std::int64_t>::min();
  // The range is tested first because casting a double that does not fit is undefined. -2^63
  // itself fails the strict comparison but already has its value from the line above.
  if (!std::isnan(q) && q > -0x1p63 && q < 0x1p63) whole = static_cast<std::int64_t>(q);
  const std::uint32_t low = static_cast<std::uint32_t>(static_cast<std::uint64_t>(whole) & 0xFFFFFFFFu);
  // For 2^31 + 2^30 the low bits are 0xC0000000; less 2^32 that is -2^30.
  return low >= 0x80000000u ? static_cast<std::int32_t>(static_cast<std::int64_t>(low) - 0x100000000)
                            : static_cast<std::int32_t>(low);
}

struct Eye {
  float x, y, z;
};

// Computes one device coordinate: the distance from the eye times scale times 10, divided by the
// depth distance. With the eye at the origin and scale 10, a corner at 10 and depth 20 gives 1000
// / 20 = 50. A point at the eye's own depth divides by zero, and the infinity or NaN becomes 0 in
// ToDevice.
std::int32_t Project(float c, float eyeC, float pz, float eyeZ, float scale) {
  double a = static_cast<double>(c) - static_cast<double>(eyeC);
  a = a * static_cast<double>(scale);
  a = a * 10.0;
  // Only the finished numerator is narrowed to float; the steps before it and the division after
  // it stay in double. Rounding elsewhere could change the truncated result.
  const float n = ToSingle(a);
  const double d = static_cast<double>(pz) - static_cast<double>(eyeZ);
  return ToDevice(static_cast<double>(n) / d);
}

struct WorldShape {
  std::vector<Eye> points;  // in world coordinates
};

// Builds the same outline at three depths. The sixth point repeats the first, so LineTo calls
// alone close the shape. The order of depths matters, since the calls are compared as a sequence.
std::vector<WorldShape> NewSceneWorld() {
  const float corners[6][2] = {{0, 10}, {0, 0}, {10, 0}, {10, 10}, {5, 15}, {0, 10}};
  std::vector<WorldShape> shapes;
  for (float depth : {20.0f, 50.0f, 70.0f}) {
    WorldShape shape;
    for (const auto& c : corners) shape.points.push_back({c[0], c[1], depth});
    shapes.push_back(shape);
  }
  return shapes;
}

// Lists the calls one drawing must make: four for the set-up, then a MoveTo and LineTo calls for
// each shape. A shape without points adds none.
std::vector<SurfaceCall> Expected(const std::vector<WorldShape>& shapes, Eye eye, float scale, CRect rect) {
  // Subtracts as unsigned so that extreme edges wrap instead of overflowing: from INT_MIN to
  // INT_MAX the width is 0xFFFFFFFF, read as -1.
  const auto w =
      static_cast<std::int32_t>(static_cast<std::uint32_t>(rect.right) - static_cast<std::uint32_t>(rect.left));
  const auto h =
      static_cast<std::int32_t>(static_cast<std::uint32_t>(rect.bottom) - static_cast<std::uint32_t>(rect.top));
  // A 640 x 480 client puts the origin at (-160, 240). Dividing before negating keeps a width of
  // INT_MIN in range, where negating it first would overflow.
  std::vector<SurfaceCall> calls = {{SurfaceCall::SetMapMode, 7, 0},
                                    {SurfaceCall::GetClientRect, 0, 0},
                                    {SurfaceCall::SetWindowExt, w, h},
                                    {SurfaceCall::SetWindowOrg, -(w / 4), h / 2}};
  for (const WorldShape& shape : shapes) {
    bool first = true;
    for (const Eye& p : shape.points) {
      calls.push_back({first ? SurfaceCall::MoveTo : SurfaceCall::LineTo, Project(p.x, eye.x, p.z, eye.z, scale),
                       Project(p.y, eye.y, p.z, eye.z, scale)});
      first = false;
    }
  }
  return calls;
}

std::string Describe(Eye eye, float scale, CRect r) {
  char text[256];
  // %a prints the exact binary value of a float, so a failing state can be entered again without a
  // rounding error.
  std::snprintf(text, sizeof text, "eye (%a, %a, %a), scale %a, client (%d, %d, %d, %d)", eye.x, eye.y, eye.z, scale,
                r.left, r.top, r.right, r.bottom);
  return text;
}

// All draws share one generator, so adding or removing a draw changes every state after it. The
// distributions are left to the standard library, so a seed repeats the same states only with the
// same library.
class States {
public:
  explicit States(std::uint32_t seed) : m_rng(seed) {}

  float Coordinate() {
    static const float special[] = {0.0f,    -0.0f,    20.0f,   50.0f,   70.0f, -20.0f, 1.0f,   -1.0f, kInf,
                                    -kInf,   kNaN,     kMax,    -kMax,   kTiny, -kTiny, 1e-30f, 1e30f, -1e30f,
                                    0x1p24f, -0x1p24f, 0x1p31f, 0x1p63f, 5.0f,  15.0f,  10.0f};
    // Pick(7) gives 0 to 6. Both 5 and 6 fall to the default, so raw bit patterns get two chances
    // in seven.
    switch (Pick(7)) {
      case 0: return special[Pick(std::size(special))];
      case 1: {  // a hair from a scene depth
        const float depth = std::array{20.0f, 50.0f, 70.0f}[Pick(3)];
        // Yields the float just below or just above the depth, which makes the divisor in Project
        // tiny when the eye's z is drawn here.
        return std::nextafter(depth, Pick(2) ? 0.0f : 100.0f);
      }
      case 2: return static_cast<float>(static_cast<int>(Pick(201)) - 100);
      case 3: return static_cast<float>(std::uniform_real_distribution<double>(-100.0, 100.0)(m_rng));
      case 4:  // any magnitude the float holds
        // The exponent runs from -150 to 129, so the result can be subnormal, or overflow to
        // infinity at the upper end.
        return std::ldexp(static_cast<float>(std::uniform_real_distribution<double>(-1.0, 1.0)(m_rng)),
                          static_cast<int>(Pick(280)) - 150);
      default: {  // any bit pattern, NaNs included
        return std::bit_cast<float>(static_cast<std::uint32_t>(m_rng()));
      }
    }
  }

  // One draw in three is a whole number from -20 to 20, which includes a scale of 0 and negative
  // ones.
  float Scale() { return Pick(3) == 0 ? static_cast<float>(static_cast<int>(Pick(41)) - 20) : Coordinate(); }

  std::int32_t Edge() {
    static const std::int32_t special[] = {kIntMin, kIntMin + 1, -1,  0,   1,           2,      3,
                                           301,     401,         640, 480, kIntMax - 1, kIntMax};
    switch (Pick(3)) {
      case 0: return special[Pick(std::size(special))];
      case 1: return static_cast<std::int32_t>(Pick(3001)) - 1000;
      default: return static_cast<std::int32_t>(m_rng());
    }
  }

  CRect Client() {
    // The edges are drawn in separate declarators, which run from left to right; as constructor
    // arguments their order would be unspecified. They are not sorted, so a rectangle may be
    // inverted.
    const std::int32_t l = Edge(), t = Edge(), r = Edge(), b = Edge();
    return CRect(l, t, r, b);
  }

  // Returns 0 to n - 1. n must be at least 1, because 0 would wrap around to the full 32-bit
  // range.
  std::uint32_t Pick(std::size_t n) {
    return std::uniform_int_distribution<std::uint32_t>(0, static_cast<std::uint32_t>(n - 1))(m_rng);
  }

private:
  std::mt19937 m_rng;
};

// Compares bits, since == would call a NaN different from itself and -0 equal to 0.
void ExpectSameFloat(float expected, float found, const char* what) {
  EXPECT_EQ(std::bit_cast<std::uint32_t>(expected), std::bit_cast<std::uint32_t>(found))
      << what << ": expected " << expected << ", found " << found;
}

}  // namespace

TEST(DrawSceneIndependent, RoundingAndTruncationHelpersAgreeWithKnownValues) {
  EXPECT_EQ(ToSingle(67108900.0), 67108896.0f);  // 2^26 + 36 rounds to 2^26 + 32
  EXPECT_EQ(ToSingle(0x1.ffffffp127), kInf);     // the tie above the largest float goes up
  EXPECT_EQ(ToSingle(0x1.fffffefffffffp127), kMax);
  EXPECT_EQ(ToSingle(0x1p-150), 0.0f);         // tie between 0 and the smallest subnormal
  EXPECT_EQ(ToSingle(0x1.8p-149), 2 * kTiny);  // tie to even
  // Half a unit above 1 ties back to the even 1; the 1.5 units on the next line tie up to 2 units,
  // which is 2^-22.
  EXPECT_EQ(ToSingle(1.0 + 0x1p-24), 1.0f);
  EXPECT_EQ(ToSingle(1.0 + 0x1.8p-23), 1.0f + 0x1p-22f);
  EXPECT_EQ(ToDevice(0x1p31 + 0x1p30), -(1 << 30));
  EXPECT_EQ(ToDevice(-4.29), -4);
  EXPECT_EQ(ToDevice(0x1p63), 0);
  EXPECT_EQ(ToDevice(-0x1p63), 0);
  EXPECT_EQ(ToDevice(0x1.fffffffffffffp62), -1024);  // 2^63 - 1024, the largest in range
  EXPECT_EQ(ToDevice(4294967295.0), -1);
}

namespace {

// Draws the document from a random eye, scale and client area and compares
// the calls with the independent statement of the arithmetic.
::testing::AssertionResult DrawnFromARandomView(CMyOrlixDoc& doc, const std::vector<WorldShape>& world,
                                                States& states) {
  // Braces evaluate their elements from left to right, so x, y and z are drawn in a fixed order.
  const Eye eye{states.Coordinate(), states.Coordinate(), states.Coordinate()};
  const float scale = states.Scale();
  const CRect client = states.Client();
  doc.m_eye = CPoint3D(eye.x, eye.y, eye.z);
  doc.m_fScale = scale;
  CRecordingSurface surface(client);
  DrawScene(doc, surface);
  const std::vector<SurfaceCall> expected = Expected(world, eye, scale, client);
  // Returning an AssertionResult lets the caller add its round number, and the long texts are
  // built only for a mismatch.
  if (surface.calls == expected) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << Describe(eye, scale, client)
                                       << "\n  drawn: " << ::testing::PrintToString(surface.calls)
                                       << "\n  expected: " << ::testing::PrintToString(expected);
}

}  // namespace

TEST(DrawSceneIndependent, NewSceneOverStatesFromEveryCorner) {
  CMyOrlixDoc doc;
  ASSERT_EQ(doc.OnNewDocument(), TRUE);
  const std::vector<WorldShape> world = NewSceneWorld();
  States states(0x5eed2024u);
  for (int round = 0; round < 20000; ++round) {
    ASSERT_TRUE(DrawnFromARandomView(doc, world, states)) << "round " << round;
  }
}

TEST(DrawSceneIndependent, RandomShapesAtRandomOffsets) {
  CMyOrlixDoc doc;
  ASSERT_EQ(doc.OnNewDocument(), TRUE);
  States states(0xa11ce5u);
  for (int round = 0; round < 3000; ++round) {
    std::vector<WorldShape> world(3);
    for (int s = 0; s < 3; ++s) {
      CPlacedPolygon& shape = doc.m_shapes[s];
      // Removes the points of the new document or of the round before, so the shape holds just
      // what is added below.
      ASSERT_EQ(shape.SetSize(0), TRUE);
      shape.m_offset = CPoint3D(states.Coordinate(), states.Coordinate(), states.Coordinate());
      // Gives 0 to 7 points; 0 covers the empty shape, which must not draw anything.
      const std::uint32_t count = states.Pick(8);
      for (std::uint32_t i = 0; i < count; ++i) {
        const CPoint3D p(states.Coordinate(), states.Coordinate(), states.Coordinate());
        ASSERT_EQ(shape.AddPoint(p), TRUE);
        // The world point is the float sum, which the double sum rounds to exactly.
        world[s].points.push_back({ToSingle(double{p.x} + shape.m_offset.x), ToSingle(double{p.y} + shape.m_offset.y),
                                   ToSingle(double{p.z} + shape.m_offset.z)});
      }
    }
    ASSERT_TRUE(DrawnFromARandomView(doc, world, states)) << "round " << round;
  }
}

// The numerator's three double operations in their order: a state where
// (a x 10) x scale would round to another float than (a x scale) x 10, and a
// depth that turns the difference into a different coordinate.
TEST(DrawSceneIndependent, NumeratorOperationsRunInTheirOrder) {
  const float px = 0x1.ae9782p-3f, eyeX = -0x1.38b21p-30f, scale = 0x1.e91744p+5f;
  const double a = static_cast<double>(px) - eyeX;
  const float inOrder = ToSingle(a * scale * 10.0);
  // Guards the choice of numbers: if both orders rounded to the same float, the test would prove
  // nothing.
  ASSERT_NE(inOrder, ToSingle(a * 10.0 * scale));
  // With the eye's z at 0 the quotient is exactly 1 and stays 1. A numerator just one place
  // smaller would fall below 1 and be truncated to 0, so a difference in the last bit becomes a
  // different coordinate.
  const float pz = inOrder;  // depth difference equal to the in-order numerator
  CMyOrlixDoc doc;
  ASSERT_EQ(doc.OnNewDocument(), TRUE);
  // All shapes are emptied first, so that the single point added next accounts for the last call.
  for (CPlacedPolygon& shape : doc.m_shapes) ASSERT_EQ(shape.SetSize(0), TRUE);
  ASSERT_EQ(doc.m_shapes[0].AddPoint(CPoint3D(px, 0.0f, pz)), TRUE);
  doc.m_eye = CPoint3D(eyeX, 0.0f, 0.0f);
  doc.m_fScale = scale;
  const CRect client(0, 0, 640, 480);
  CRecordingSurface surface(client);
  DrawScene(doc, surface);
  const std::vector<SurfaceCall> expected = Expected({WorldShape{{{px, 0.0f, pz}}}}, {eyeX, 0.0f, 0.0f}, scale, client);
  ASSERT_EQ(expected.back(), (SurfaceCall{SurfaceCall::MoveTo, 1, 0}));
  EXPECT_EQ(surface.calls, expected);
}

namespace {

// The key table and the six commands, written out again: each change is
// (coordinate index: 0 x, 1 y, 2 z, 3 scale; step sign), applied in order.
struct Move {
  UINT code;
  std::vector<std::pair<int, int>> changes;
};

// Letter keys are listed under the code of their capital, 0x41 to 0x5A, which is why
// KnownNavigationOutcomes can pass characters such as 'Q' unchanged. Two changes in one entry make
// a diagonal step.
const std::vector<Move>& KeyTable() {
  static const std::vector<Move> table = {
      {0x25, {{0, -1}}},          {0x26, {{1, +1}}}, {0x27, {{0, +1}}},          {0x28, {{1, -1}}}, {0x41, {{0, -1}}},
      {0x43, {{1, -1}, {0, +1}}}, {0x44, {{0, +1}}}, {0x45, {{1, +1}, {0, +1}}}, {0x4B, {{3, +1}}}, {0x4C, {{3, -1}}},
      {0x51, {{1, +1}, {0, -1}}}, {0x52, {{2, +1}}}, {0x54, {{2, -1}}},          {0x57, {{1, +1}}}, {0x58, {{1, -1}}},
      {0x5A, {{1, -1}, {0, -1}}}, {0x7A, {{2, +1}}}, {0x7B, {{2, -1}}},
  };
  return table;
}

const std::vector<Move>& CommandTable() {
  static const std::vector<Move> table = {
      {32771, {{0, -1}}}, {32772, {{1, +1}}}, {32774, {{0, +1}}},
      {32775, {{1, -1}}}, {32776, {{2, +1}}}, {32777, {{2, -1}}},
  };
  return table;
}

// Steps the caller's array in place; a code without an entry leaves it alone. Each sum is rounded
// to float at once, so steps can get lost: 2^24 + 1 ties back to 2^24.
void ApplyReference(const std::vector<Move>& table, UINT code, float (&state)[4]) {
  for (const Move& move : table) {
    if (move.code != code) continue;
    for (auto [index, sign] : move.changes) state[index] = ToSingle(static_cast<double>(state[index]) + sign * 1.0);
  }
}

}  // namespace

TEST(DrawSceneIndependent, NavigationSequencesThenDrawing) {
  CMyOrlixDoc doc;
  States states(0xbeefu);
  for (int round = 0; round < 400; ++round) {
    ASSERT_EQ(doc.OnNewDocument(), TRUE);
    // Must match what OnNewDocument sets: the eye at the origin and a scale of 10.
    float state[4] = {0.0f, 0.0f, 0.0f, 10.0f};
    if (states.Pick(3) == 0) {  // start somewhere odd: 2^24, NaN, infinities, the extremes
      for (float& v : state) v = states.Coordinate();
      doc.m_eye = CPoint3D(state[0], state[1], state[2]);
      doc.m_fScale = state[3];
    }
    const std::uint32_t length = states.Pick(60);
    for (std::uint32_t step = 0; step < length; ++step) {
      if (states.Pick(4) == 0) {
        const UINT command = 32768 + states.Pick(12);  // the six, 32773 and neighbours without an entry
        const bool known = command >= 32771 && command <= 32777 && command != 32773;
        EXPECT_EQ(ApplyMoveCommand(doc, command), known ? TRUE : FALSE) << "command " << command;
        ApplyReference(CommandTable(), command, state);
      } else {
        // Half the draws take a code from the table, because only 18 of the 256 codes have an
        // entry and random ones would seldom move anything.
        const UINT key = states.Pick(2) ? KeyTable()[states.Pick(KeyTable().size())].code : states.Pick(0x100);
        // Unlike a command, a key without an entry also returns TRUE; that it did nothing shows
        // only in the unchanged state.
        EXPECT_EQ(ApplyNavigationKey(doc, key), TRUE) << "key " << key;
        ApplyReference(KeyTable(), key, state);
      }
      ExpectSameFloat(state[0], doc.m_eye.x, "eye x");
      ExpectSameFloat(state[1], doc.m_eye.y, "eye y");
      ExpectSameFloat(state[2], doc.m_eye.z, "eye z");
      ExpectSameFloat(state[3], doc.m_fScale, "scale");
      // The checks above do not stop the test by themselves. Leaving at the first wrong step keeps
      // one deviation from being reported again at each later step.
      if (HasFailure()) FAIL() << "round " << round << ", step " << step;
    }
    const Eye eye{state[0], state[1], state[2]};
    const CRect client = states.Client();
    CRecordingSurface surface(client);
    DrawScene(doc, surface);
    // Navigation moves only the eye and the scale, so the shapes must still be those of a new
    // scene.
    ASSERT_EQ(surface.calls, Expected(NewSceneWorld(), eye, state[3], client))
        << "round " << round << ": " << Describe(eye, state[3], client);
  }
}

TEST(DrawSceneIndependent, KnownNavigationOutcomes) {
  struct Case {
    const char* keys;
    Eye eye;
    float scale;
    std::vector<SurfaceCall> shape0;  // 640 x 480
  };
  using C = SurfaceCall;
  // Ten L steps bring the scale from 10 to 0 and every point to (0, 0). With the eye at z 19 the
  // depth distance is 1 and a corner at 10 lands on 1000; at z 25 it is -5, giving -200 and a
  // mirrored shape. After QK the first corner's x is 1 * 11 * 10 / 20 = 5.5, truncated to 5, and
  // its y is 990 / 20 = 49.5, truncated to 49.
  const Case cases[] = {
      {"LLLLLLLLLL",
       {0, 0, 0},
       0,
       {{C::MoveTo, 0, 0},
        {C::LineTo, 0, 0},
        {C::LineTo, 0, 0},
        {C::LineTo, 0, 0},
        {C::LineTo, 0, 0},
        {C::LineTo, 0, 0}}},
      {"RRRRRRRRRRRRRRRRRRR",
       {0, 0, 19},
       10,
       {{C::MoveTo, 0, 1000},
        {C::LineTo, 0, 0},
        {C::LineTo, 1000, 0},
        {C::LineTo, 1000, 1000},
        {C::LineTo, 500, 1500},
        {C::LineTo, 0, 1000}}},
      {"RRRRRRRRRRRRRRRRRRRRRRRRR",
       {0, 0, 25},
       10,
       {{C::MoveTo, 0, -200},
        {C::LineTo, 0, 0},
        {C::LineTo, -200, 0},
        {C::LineTo, -200, -200},
        {C::LineTo, -100, -300},
        {C::LineTo, 0, -200}}},
      {"QK",
       {-1, 1, 0},
       11,
       {{C::MoveTo, 5, 49},
        {C::LineTo, 5, -5},
        {C::LineTo, 60, -5},
        {C::LineTo, 60, 49},
        {C::LineTo, 33, 77},
        {C::LineTo, 5, 49}}},
  };
  for (const Case& c : cases) {
    CMyOrlixDoc doc;
    ASSERT_EQ(doc.OnNewDocument(), TRUE);
    for (const char* k = c.keys; *k; ++k) ApplyNavigationKey(doc, static_cast<UINT>(*k));
    EXPECT_EQ(doc.m_eye.x, c.eye.x) << c.keys;
    EXPECT_EQ(doc.m_eye.y, c.eye.y) << c.keys;
    EXPECT_EQ(doc.m_eye.z, c.eye.z) << c.keys;
    EXPECT_EQ(doc.m_fScale, c.scale) << c.keys;
    CRecordingSurface surface(CRect(0, 0, 640, 480));
    DrawScene(doc, surface);
    // Four set-up calls and six for the first shape. The size is asserted first because the
    // iterators below would otherwise run past the end.
    ASSERT_GE(surface.calls.size(), 10u);
    EXPECT_EQ(std::vector<SurfaceCall>(surface.calls.begin() + 4, surface.calls.begin() + 10), c.shape0) << c.keys;
  }
}
