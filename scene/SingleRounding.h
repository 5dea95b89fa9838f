// Scene arithmetic runs in double and is stored back as float. A double
// beyond the float range must become an infinity, which a plain conversion
// does not promise, so the overflow is handled here.
#pragma once

#include <cmath>

// Rounds to the nearest float, ties to even; values that round past the
// largest float become infinities of their sign.
inline float RoundToSingle(double value) {
  // Halfway between the largest float and 2^128; ties go to the even 2^128.
  constexpr double kOverflowThreshold = 0x1.ffffffp127;
  if (std::fabs(value) >= kOverflowThreshold) return std::signbit(value) ? -HUGE_VALF : HUGE_VALF;
  return static_cast<float>(value);  // NaN stays NaN
}

// The float sum a + b, formed in double.
inline float AddInSingle(float a, float b) { return RoundToSingle(static_cast<double>(a) + static_cast<double>(b)); }
