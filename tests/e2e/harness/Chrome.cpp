/*
 * Finds dark marks by flattening pixels onto one axis: a row or column is flagged once one of its
 * pixels is near black, and runs() turns the flags into spans that become rectangles.
 * movementButtons() applies this twice, first to rows above the view, then to columns inside the
 * second band. Image::at() checks no range, so the rectangles passed in must lie inside the
 * window.
 */
#include "tests/e2e/harness/Chrome.h"

#include <algorithm>
#include <cstdlib>

namespace e2e {

namespace {

bool nearBlack(Rgb c) { return c.luminance() < 70; }

// Groups consecutive flagged indices into runs, bridging gaps up to maxGap.
std::vector<std::pair<int, int>> runs(const std::vector<bool>& flags, int maxGap) {
  std::vector<std::pair<int, int>> out;
  int start = -1, lastSet = -1;
  for (int i = 0; i < int(flags.size()); ++i) {
    if (!flags[size_t(i)]) continue;
    // Counts the unflagged indices in between: with maxGap 3, flags at 10 and 14 leave three and
    // stay one run, while 10 and 15 leave four, which closes the first run as [10, 11).
    if (start >= 0 && i - lastSet - 1 > maxGap) {
      out.emplace_back(start, lastSet + 1);
      start = -1;
    }
    if (start < 0) start = i;
    lastSet = i;
  }
  if (start >= 0) out.emplace_back(start, lastSet + 1);
  return out;
}

}  // namespace

std::vector<Rect> markBands(const Image& window, const Rect& view) {
  std::vector<bool> rows(size_t(std::max(view.top, 0)));
  for (int y = 0; y < int(rows.size()); ++y)
    for (int x = 0; x < window.width() && !rows[size_t(y)]; ++x) rows[size_t(y)] = nearBlack(window.at(x, y));
  std::vector<Rect> bands;
  for (auto [top, bottom] : runs(rows, 1)) bands.push_back({0, top, window.width(), bottom - top});
  return bands;
}

std::vector<Rect> marksInBand(const Image& window, const Rect& band) {
  std::vector<bool> cols(size_t(window.width()));
  for (int x = 0; x < window.width(); ++x)
    for (int y = band.top; y < band.bottom() && !cols[size_t(x)]; ++y) cols[size_t(x)] = nearBlack(window.at(x, y));
  std::vector<Rect> marks;
  // Bridged gaps count towards the width, and spans under four columns are dropped.
  for (auto [left, right] : runs(cols, 3))
    if (right - left >= 4) marks.push_back({left, band.top, right - left, band.height});
  return marks;
}

std::vector<Rect> marksInColumn(const Image& window, const Rect& strip) {
  std::vector<bool> rows(size_t(window.height()));
  for (int y = strip.top; y < strip.bottom(); ++y)
    for (int x = strip.left; x < strip.right() && !rows[size_t(y)]; ++x) rows[size_t(y)] = nearBlack(window.at(x, y));
  std::vector<Rect> marks;
  for (auto [top, bottom] : runs(rows, 3))
    if (bottom - top >= 4) marks.push_back({strip.left, top, strip.width, bottom - top});
  return marks;
}

// Compares each pixel with column 0 of its own row, so shading that changes from top to bottom
// cancels out.
std::optional<int> gripColumn(const Image& window, const Rect& band, int firstMarkLeft) {
  // The grip's dots stand out from the bar's face, whatever its shading.
  for (int x = 1; x < std::min(firstMarkLeft, window.width()); ++x)
    for (int y = band.top; y < band.bottom(); ++y)
      if (std::abs(window.at(x, y).luminance() - window.at(0, y).luminance()) >= 40) return x;
  return std::nullopt;
}

std::optional<std::vector<Rect>> movementButtons(const Image& window, const Rect& view) {
  const std::vector<Rect> bands = markBands(window, view);
  if (bands.size() < 3) return std::nullopt;
  std::vector<Rect> marks = marksInBand(window, bands[1]);
  if (marks.size() < 6) return std::nullopt;
  // Anything before the six images (a gripper drawn dark) is not a button.
  marks.erase(marks.begin(), marks.end() - 6);
  return marks;
}

}  // namespace e2e
