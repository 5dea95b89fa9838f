// Clips a line segment to a rectangle in double precision, so that lines with
// endpoints anywhere in the 32-bit range reach the painter as short segments.
#pragma once

#include <optional>

namespace orlix {

struct ClipRect {
  double left;
  double top;
  double right;
  double bottom;
};

struct Segment {
  double x1;
  double y1;
  double x2;
  double y2;
};

// The part of the segment inside the rectangle (edges included), or nothing
// when the segment misses it. Non-finite input misses.
std::optional<Segment> ClipSegment(const Segment& segment, const ClipRect& rect);

}  // namespace orlix
