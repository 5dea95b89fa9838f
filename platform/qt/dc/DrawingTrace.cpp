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

void DrawingTrace::AddLine(const QLineF& line) {
  const double left = std::min(line.x1(), line.x2()), right = std::max(line.x1(), line.x2());
  const double top = std::min(line.y1(), line.y2()), bottom = std::max(line.y1(), line.y2());
  if (m_nCount == 0) {
    m_left = left, m_top = top, m_right = right, m_bottom = bottom;
  } else {
    m_left = std::min(m_left, left), m_top = std::min(m_top, top);
    m_right = std::max(m_right, right), m_bottom = std::max(m_bottom, bottom);
  }
  ++m_nCount;
  for (double value : {line.x1(), line.y1(), line.x2(), line.y2()}) Mix(value);
}

void DrawingTrace::Mix(double value) {
  // A word at a time: multiplied by FNV's prime, with a shift that carries
  // the high bits down for the next word to stir.
  m_nFingerprint = (m_nFingerprint ^ std::bit_cast<std::uint64_t>(value)) * 1099511628211u;
  m_nFingerprint ^= m_nFingerprint >> 29;
}

QRect DrawingTrace::Bounds() const {
  if (m_nCount == 0) return QRect();
  // The lines reach the painter clipped close to the device, so the corners
  // fit in an int.
  return QRect(
      QPoint(static_cast<int>(std::floor(m_left)) - kPixelMargin, static_cast<int>(std::floor(m_top)) - kPixelMargin),
      QPoint(static_cast<int>(std::ceil(m_right)) + kPixelMargin,
             static_cast<int>(std::ceil(m_bottom)) + kPixelMargin));
}

}  // namespace orlix::qt
