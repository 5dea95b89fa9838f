/*
 * Checks a drawn figure against one computed here. expectedSegments() projects a fixed outline at
 * three depths into pixels relative to the view, findView() locates the view in a screenshot by
 * its background colour, and matchPicture() compares the two both ways: expected lines must have
 * ink, and ink must lie near an expected line.
 */
#include "tests/e2e/harness/Picture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <sstream>

namespace e2e {

namespace {

struct Point2 {
  float x, y;
};
// The last point repeats the first to close the shape, which makes five segments per depth.
constexpr Point2 kOutline[] = {{0, 10}, {0, 0}, {10, 0}, {10, 10}, {5, 15}, {0, 10}};
constexpr float kDepths[] = {20, 50, 70};

// Single-precision numerator, double division, truncation with wrap to 32 bits.
int32_t project(float c, float eyeC, float scale, float z, float eyeZ) {
  double a = double(c) - double(eyeC);
  a *= double(scale);
  a *= 10.0;
  const float n = float(a);
  const double q = double(n) / (double(z) - double(eyeZ));
  // Equal z and eyeZ divide by zero, and a quotient of 2^63 or more does not fit int64_t, where
  // the cast would be undefined; both give 0.
  if (!std::isfinite(q) || std::fabs(q) >= 9223372036854775808.0) return 0;
  // Truncates towards zero, then keeps the low 32 bits: -7.9 becomes -7, and 4294967301 (2^32 + 5)
  // becomes 5.
  return int32_t(uint32_t(uint64_t(int64_t(q))));
}

double distanceToSegment(double px, double py, const Segment& s) {
  const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
  const double len2 = dx * dx + dy * dy;
  // t is the nearest point's position along the segment, clamped to its ends; a segment of no
  // length is treated as its start point.
  double t = len2 > 0 ? ((px - s.x1) * dx + (py - s.y1) * dy) / len2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(px - (s.x1 + t * dx), py - (s.y1 + t * dy));
}

bool isInk(Rgb c, Rgb background) {
  return std::abs(int(c.r) - int(background.r)) > 80 || std::abs(int(c.g) - int(background.g)) > 80 ||
         std::abs(int(c.b) - int(background.b)) > 80;
}

// Longest run of indices whose flag is set: [first, last).
std::pair<int, int> longestRun(const std::vector<bool>& flags) {
  int best = 0, bestStart = 0, start = 0;
  // Runs one index past the end so that a run reaching the last flag is closed too. The first of
  // equally long runs wins, and no flag at all gives {0, 0}.
  for (int i = 0; i <= int(flags.size()); ++i) {
    if (i < int(flags.size()) && flags[size_t(i)]) continue;
    if (i - start > best) {
      best = i - start;
      bestStart = start;
    }
    start = i + 1;
  }
  return {bestStart, bestStart + best};
}

}  // namespace

std::vector<Segment> expectedSegments(const Eye& eye, int clientWidth, int clientHeight, double pixelsPerUnit) {
  // The origin lies a quarter of the width from the left and halfway down, with y pointing up. For
  // 400 by 300 and one pixel per unit, the point (20, 30) lands at (20 + 100, 150 - 30) = (120,
  // 120).
  const double orgX = -(clientWidth / 4), orgY = clientHeight / 2;
  std::vector<Segment> out;
  for (float depth : kDepths) {
    double px = 0, py = 0;
    for (size_t i = 0; i < std::size(kOutline); ++i) {
      const int32_t lx = project(kOutline[i].x, eye.x, eye.scale, depth, eye.z);
      const int32_t ly = project(kOutline[i].y, eye.y, eye.scale, depth, eye.z);
      const double x = (lx - orgX) * pixelsPerUnit, y = (orgY - ly) * pixelsPerUnit;
      if (i > 0) out.push_back({px, py, x, y});
      px = x;
      py = y;
    }
  }
  return out;
}

std::optional<Rect> findView(const Image& window) {
  if (window.empty()) return std::nullopt;
  const Rgb bg = window.commonColour({0, 0, window.width(), window.height()});
  std::vector<bool> rows(size_t(window.height()));
  for (int y = 0; y < window.height(); ++y) {
    int n = 0;
    for (int x = 0; x < window.width(); ++x) n += window.at(x, y) == bg;
    // At least 60 % must be background: 300 pixels of a row 500 wide. Columns are then judged
    // within the rows found, so bars above and below do not count against them.
    rows[size_t(y)] = n * 10 >= window.width() * 6;
  }
  auto [top, bottom] = longestRun(rows);
  if (bottom - top < 20) return std::nullopt;
  std::vector<bool> cols(size_t(window.width()));
  for (int x = 0; x < window.width(); ++x) {
    int n = 0;
    for (int y = top; y < bottom; ++y) n += window.at(x, y) == bg;
    cols[size_t(x)] = n * 10 >= (bottom - top) * 6;
  }
  auto [left, right] = longestRun(cols);
  if (right - left < 20) return std::nullopt;
  return Rect{left, top, right - left, bottom - top};
}

PictureMatch matchPicture(const Image& window, const Rect& view, const std::vector<Segment>& expected) {
  constexpr int kInset = 3;  // the view's edge may carry a frame line
  constexpr int kReach = 1;  // how far from the exact pixel a line may land
  const Rgb bg = window.commonColour(view);
  const Rect inner{view.left + kInset, view.top + kInset, view.width - 2 * kInset, view.height - 2 * kInset};
  auto inkNear = [&](int x, int y) {
    for (int dy = -kReach; dy <= kReach; ++dy)
      for (int dx = -kReach; dx <= kReach; ++dx)
        if (view.contains(x + dx, y + dy) && isInk(window.at(x + dx, y + dy), bg)) return true;
    return false;
  };

  std::ostringstream why;
  int missing = 0;
  for (const Segment& s : expected) {
    const double len = std::hypot(s.x2 - s.x1, s.y2 - s.y1);
    if (len < 3) continue;
    // One sample about every four pixels, ends left out: a length of 40 gives 10 steps and 9
    // points. Points outside the inset area are skipped.
    const int samples = std::max(3, int(len / 4));
    for (int k = 1; k < samples; ++k) {
      const double t = double(k) / samples;
      const int x = view.left + int(std::lround(s.x1 + t * (s.x2 - s.x1)));
      const int y = view.top + int(std::lround(s.y1 + t * (s.y2 - s.y1)));
      if (!inner.contains(x, y) || inkNear(x, y)) continue;
      if (missing++ < 4)
        why << "no line at (" << x - view.left << "," << y - view.top << ") on (" << s.x1 << "," << s.y1 << ")-("
            << s.x2 << "," << s.y2 << "); ";
    }
  }
  int stray = 0;
  for (int y = inner.top; y < inner.bottom(); ++y)
    for (int x = inner.left; x < inner.right(); ++x) {
      if (!isInk(window.at(x, y), bg)) continue;
      const double px = x - view.left, py = y - view.top;
      bool near = false;
      // Half a pixel is added to the reach because the expected ends are not rounded to whole
      // pixels here.
      for (const Segment& s : expected) near = near || distanceToSegment(px, py, s) <= kReach + 0.5;
      if (near) continue;
      if (stray++ < 4) why << "stray ink at (" << px << "," << py << "); ";
    }
  PictureMatch m;
  // An empty expectation fails, or a blank view would match it.
  m.ok = missing == 0 && stray == 0 && !expected.empty();
  if (!m.ok) why << missing << " line samples missing, " << stray << " stray pixels";
  m.why = why.str();
  return m;
}

}  // namespace e2e
