#include "render/Projection.h"

#include <cmath>
#include <cstdint>

#include "scene/SingleRounding.h"

int TruncateToDevice(double q) {
  // Out of range converts to the 64-bit integer indefinite, -2^63, whose
  // low half is 0. Checked first: converting such a value is undefined.
  constexpr double kTwoTo63 = 0x1p63;
  if (!(std::fabs(q) < kTwoTo63)) return 0;
  const auto nWide = static_cast<std::int64_t>(q);
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(nWide)));
}

int ProjectCoordinate(float p, float eye, float pz, float eyez, float scale) {
  double a = static_cast<double>(p) - static_cast<double>(eye);
  a = a * static_cast<double>(scale);
  a = a * static_cast<double>(kProjectionFactor);
  const float n = RoundToSingle(a);
  const double d = static_cast<double>(pz) - static_cast<double>(eyez);
  const double q = static_cast<double>(n) / d;
  return TruncateToDevice(q);
}
