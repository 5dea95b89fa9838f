// What the scene's picture should look like on screen, worked out here from
// the eye and the scale alone, and the search for it in a screenshot.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tests/e2e/harness/Image.h"

namespace e2e {

struct Eye {
  float x = 0, y = 0, z = 0, scale = 10;
};

struct Segment {
  double x1, y1, x2, y2;  // pixels, relative to the view's client area
};

// The lines of the three house outlines for a client area of the given size,
// drawn with `pixelsPerUnit` device pixels per logical unit.
std::vector<Segment> expectedSegments(const Eye& eye, int clientWidth, int clientHeight, double pixelsPerUnit = 1.0);

// The view's client area inside a screenshot of the main window: the largest
// block of rows and columns filled with the background colour.
std::optional<Rect> findView(const Image& window);

struct PictureMatch {
  bool ok = false;
  std::string why;  // what was missing or stray, when not ok
};

// Every expected line has ink along it, and no ink lies away from them.
PictureMatch matchPicture(const Image& window, const Rect& view, const std::vector<Segment>& expected);

}  // namespace e2e
