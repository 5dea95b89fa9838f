// Finds the frame's controls above the view in a screenshot: the bands of
// near-black marks (menu texts, toolbar images) and the buttons within them.
#pragma once

#include <optional>
#include <vector>

#include "tests/e2e/harness/Image.h"

namespace e2e {

// Horizontal bands above the view holding near-black pixels, top to bottom.
std::vector<Rect> markBands(const Image& window, const Rect& view);

// Centres of the clusters of near-black marks in a band, left to right:
// one per button image in a toolbar band.
std::vector<Rect> marksInBand(const Image& window, const Rect& band);

// Clusters of near-black marks in a vertical strip, top to bottom: one per
// button image of a bar docked at a side.
std::vector<Rect> marksInColumn(const Image& window, const Rect& strip);

// The first column of a horizontal bar's grip: the dots between the frame's
// edge and the bar's first button image, which lies at firstMarkLeft.
std::optional<int> gripColumn(const Image& window, const Rect& band, int firstMarkLeft);

// The buttons of the movement toolbar, which is the second band (under the
// menu bar); nothing when the layout does not look like that.
std::optional<std::vector<Rect>> movementButtons(const Image& window, const Rect& view);

}  // namespace e2e
