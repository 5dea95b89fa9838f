#include "platform/core/LineClipper.h"

#include <cmath>

namespace orlix {

namespace {

// One Liang-Barsky boundary test; narrows [t0, t1] or reports a miss.
bool ClipAgainst(double p, double q, double& t0, double& t1) {
  if (p == 0.0) {
    return q >= 0.0;
  }
  const double r = q / p;
  if (p < 0.0) {
    if (r > t1) return false;
    if (r > t0) t0 = r;
  } else {
    if (r < t0) return false;
    if (r < t1) t1 = r;
  }
  return true;
}

bool Contains(const ClipRect& rect, double x, double y) {
  return x >= rect.left && x <= rect.right && y >= rect.top && y <= rect.bottom;
}

}  // namespace

std::optional<Segment> ClipSegment(const Segment& s, const ClipRect& rect) {
  // Most segments lie inside (a comparison with NaN is false, so non-finite
  // ends go the long way).
  if (Contains(rect, s.x1, s.y1) && Contains(rect, s.x2, s.y2)) return s;
  if (!std::isfinite(s.x1) || !std::isfinite(s.y1) || !std::isfinite(s.x2) || !std::isfinite(s.y2)) {
    return std::nullopt;
  }
  const double dx = s.x2 - s.x1;
  const double dy = s.y2 - s.y1;
  double t0 = 0.0;
  double t1 = 1.0;
  if (!ClipAgainst(-dx, s.x1 - rect.left, t0, t1) || !ClipAgainst(dx, rect.right - s.x1, t0, t1) ||
      !ClipAgainst(-dy, s.y1 - rect.top, t0, t1) || !ClipAgainst(dy, rect.bottom - s.y1, t0, t1)) {
    return std::nullopt;
  }
  // Endpoints that were inside stay exactly as given.
  Segment out = s;
  if (t0 > 0.0) {
    out.x1 = s.x1 + t0 * dx;
    out.y1 = s.y1 + t0 * dy;
  }
  if (t1 < 1.0) {
    out.x2 = s.x1 + t1 * dx;
    out.y2 = s.y1 + t1 * dy;
  }
  return out;
}

}  // namespace orlix
