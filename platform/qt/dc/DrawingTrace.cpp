#include "platform/qt/dc/DrawingTrace.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace orlix::qt {

namespace {

// A one-pixel line sets pixels within half a pixel of it, rounded either way;
// two pixels on every side leave room for the rasteriser's rounding.
constexpr int kPixelMargin = 2;

}  // namespace

void DrawingTrace::addLine(const QLineF& line) {
  const double left = std::min(line.x1(), line.x2()), right = std::max(line.x1(), line.x2());
  const double top = std::min(line.y1(), line.y2()), bottom = std::max(line.y1(), line.y2());
  if (count_ == 0) {
    left_ = left, top_ = top, right_ = right, bottom_ = bottom;
  } else {
    left_ = std::min(left_, left), top_ = std::min(top_, top);
    right_ = std::max(right_, right), bottom_ = std::max(bottom_, bottom);
  }
  ++count_;
  for (double value : {line.x1(), line.y1(), line.x2(), line.y2()}) mix(value);
}

void DrawingTrace::mix(double value) {
  // A word at a time: multiplied by FNV's prime, with a shift that carries
  // the high bits down for the next word to stir.
  fingerprint_ = (fingerprint_ ^ std::bit_cast<std::uint64_t>(value)) * 1099511628211u;
  fingerprint_ ^= fingerprint_ >> 29;
}

QRect DrawingTrace::bounds() const {
  if (count_ == 0) return QRect();
  // The lines reach the painter clipped close to the device, so the corners
  // fit in an int.
  return QRect(
      QPoint(static_cast<int>(std::floor(left_)) - kPixelMargin, static_cast<int>(std::floor(top_)) - kPixelMargin),
      QPoint(static_cast<int>(std::ceil(right_)) + kPixelMargin, static_cast<int>(std::ceil(bottom_)) + kPixelMargin));
}

}  // namespace orlix::qt
