/*
 * Pins down how one coordinate is projected and how the quotient is turned into a device integer.
 * The first table goes through the whole calculation, and the second feeds quotients straight to
 * the last step. Both concentrate on places where float rounding, 32-bit wrapping, division by
 * zero or non-finite values decide the result.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "render/Projection.h"

namespace {
const float kInf = std::numeric_limits<float>::infinity();
const float kNaN = std::numeric_limits<float>::quiet_NaN();
const float kMax = std::numeric_limits<float>::max();
}  // namespace

// 6710890 * 10 is 67108900, halfway between floats 8 apart, and rounds to 2^26 + 32. In the depth
// case the divisor is 16777217, giving just under 100 and so 99; a float divisor would round to
// 16777216 and give 100. The float just below 20 is 2^-19 away, so 1000 over that difference is
// 1000 << 19.
TEST(ProjectCoordinate, FollowsTheArithmeticStepByStep) {
  struct Case {
    const char* name;
    float p, eye, pz, eyez, scale;
    int expected;
  } cases[] = {
      {"plain", 10, 0, 20, 0, 10, 50},
      {"truncates toward zero", 10, 0, 70, 0, 10, 14},
      {"negative truncates toward zero", 0, 3, 70, 0, 10, -4},
      {"negative depth mirrors", 10, 0, 20, 25, 10, -200},
      {"numerator rounded to float, ties to even", 6710890, 0, 1, 0, 1, (1 << 26) + 32},
      {"difference taken in double", 0x1.95b88p+8f, 0x1.957846p-11f, 20, 20.0f - 0x1p-16f, 1, 265892608},
      {"depth difference kept in double", 0, -16777216, 16777216, -1, 10, 99},
      {"wraps to the low 32 bits", 0x1.8p31f, 0, 10, 0, 1, -(1 << 30)},
      {"2^31 wraps to the lowest int", 0x1p31f, 0, 10, 0, 1, INT_MIN},
      {"-2^31 fits", -0x1p31f, 0, 10, 0, 1, INT_MIN},
      {"2^32 wraps to 0", 0x1p32f, 0, 10, 0, 1, 0},
      {"2^32 + 6144 keeps its low bits", 0x1p32f + 6144.0f, 0, 10, 0, 1, 6144},
      {"zero depth, nonzero numerator", 10, 0, 20, 20, 10, 0},
      {"zero depth, zero numerator", 0, 0, 20, 20, 10, 0},
      {"zero scale", 10, 0, 20, 0, 0, 0},
      {"quotient of 2^63 and more", 1e18f, 0, 1, 0, 1, 0},
      {"negative quotient of 2^63 and more", -1e18f, 0, 1, 0, 1, 0},
      {"quotient 3 * 2^61 wraps to its low bits", 0x1.8p62f, 0, 10, 0, 1, 0},
      {"numerator beyond the float range", kMax, -kMax, 21, 1, kMax, 0},
      {"tiny depth difference", 10, 0, 20, std::nextafter(20.0f, 0.0f), 10, 1000 << 19},
      {"NaN point", kNaN, 0, 20, 0, 10, 0},
      {"NaN depth", 10, 0, kNaN, 0, 10, 0},
      {"infinite eye", 10, kInf, 20, 0, 10, 0},
      {"infinite depth", 10, 0, kInf, 0, 10, 0},
      {"infinite point and depth", kInf, 0, kInf, 0, 10, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ProjectCoordinate(c.p, c.eye, c.pz, c.eyez, c.scale), c.expected);
  }
}

// A quotient whose magnitude is below 2^63 keeps its low 32 bits, read as signed: 2^63 - 1024
// gives -1024 and 2^62 + 3072 gives 3072. From 2^63 on, and for NaN, the result is 0.
TEST(TruncateToDevice, TakesTheLowHalfOfTheTruncated64BitValue) {
  struct Case {
    double q;
    int expected;
  } cases[] = {
      {2.9, 2},
      {-2.9, -2},
      {-0.5, 0},
      {0x1p62 + 0x1p10 * 3, 3072},
      {std::nextafter(0x1p63, 0.0), -1024},
      {-std::nextafter(0x1p63, 0.0), 1024},
      {0x1p63, 0},
      {-0x1p63, 0},
      {1e300, 0},
      {std::numeric_limits<double>::infinity(), 0},
      {-std::numeric_limits<double>::infinity(), 0},
      {std::numeric_limits<double>::quiet_NaN(), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.q);
    EXPECT_EQ(TruncateToDevice(c.q), c.expected);
  }
}
