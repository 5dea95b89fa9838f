// The toolbars as a hand moves them: dragged by their grips to another edge
// of the frame or off it, where a bar floats in a window of its own.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/e2e/PictureE2E.h"
#include "tests/e2e/harness/Chrome.h"

namespace {

using e2e::AppUnderTest;
using e2e::Eye;
using e2e::Image;
using e2e::Millis;
using e2e::Rect;

// Bands above the view: the menu bar, then one per toolbar row.
constexpr size_t kMovementRow = 1;
constexpr size_t kMainRow = 2;

class ToolBarDragE2E : public e2e::OnEachDesktop<e2e::PictureE2E> {
protected:
  // The layout at start: the view, the window on the screen, and the marks
  // (button images) of each toolbar row.
  void readStartLayout() {
    m_startView = expectPicture(Eye{}, "at start");
    const Image image = m_app->grabWindow();
    m_rows = e2e::markBands(image, m_startView);
    ASSERT_EQ(m_rows.size(), 3u) << "not a menu bar and two toolbar rows: " << m_app->saveArtifacts("rows", image);
    m_movementMarks = e2e::marksInBand(image, m_rows[kMovementRow]).size();
    m_mainMarks = e2e::marksInBand(image, m_rows[kMainRow]).size();
    auto window = m_app->windowRect();
    ASSERT_TRUE(window.has_value());
    m_window = *window;
    m_startImage = image;
  }

  // Drags the bar of a toolbar row by its grip to a point of the screen.
  void dragRowTo(size_t row, int screenX, int screenY) {
    const Rect band = m_rows[row];
    const auto marks = e2e::marksInBand(m_startImage, band);
    ASSERT_FALSE(marks.empty());
    const auto grip = e2e::gripColumn(m_startImage, band, marks.front().left);
    ASSERT_TRUE(grip.has_value()) << "no grip left of row " << row << ": "
                                  << m_app->saveArtifacts("grip", m_startImage);
    ASSERT_TRUE(m_app->drag(m_window.left + *grip + 1, m_window.top + band.top + band.height / 2, screenX, screenY));
  }

  // Waits until the view has taken a rectangle that passes `accept`; the
  // frame may show a step or two of its new layout on the way.
  Rect waitForView(const std::function<bool(const Rect&)>& accept, const std::string& step) {
    Rect view;
    Image last;
    const bool seen = m_app->waitForWindowImage(
        [&](const Image& image) {
          auto found = e2e::findView(image);
          if (found) view = *found;
          return found && accept(*found);
        },
        Millis(5000), last);
    if (!seen)
      ADD_FAILURE() << step << ": the view stays at " << view.left << "," << view.top << " " << view.width << "x"
                    << view.height << "; screenshot: " << m_app->saveArtifacts("view", last);
    return view;
  }

  // Floats the movement bar below the frame; returns its window on the screen.
  std::optional<Rect> floatMovementBar() {
    const int dropX = m_window.left + m_window.width / 3;
    const int dropY = m_window.bottom() + (AppUnderTest::kScreenHeight - m_window.bottom()) / 2;
    if (AppUnderTest::kScreenHeight - m_window.bottom() < 80) {
      ADD_FAILURE() << "no room below the frame for a floating bar";
      return std::nullopt;
    }
    dragRowTo(kMovementRow, dropX, dropY);
    if (::testing::Test::HasFatalFailure()) return std::nullopt;
    // The movement row has gone: its height went to the view, nowhere else.
    const Rect view = waitForView(
        [&](const Rect& v) {
          return v.top < m_startView.top && v.left == m_startView.left && v.width == m_startView.width &&
                 v.bottom() == m_startView.bottom();
        },
        "after floating");
    const Image image = m_app->grabWindow();
    const auto rows = e2e::markBands(image, view);
    EXPECT_EQ(rows.size(), 2u) << "not the menu bar and the main toolbar alone: "
                               << m_app->saveArtifacts("floated-rows", image);
    if (rows.size() == 2) {
      EXPECT_EQ(e2e::marksInBand(image, rows[1]).size(), m_mainMarks);
    }
    expectPicture(Eye{}, "after floating the movement bar");

    std::optional<Rect> bar;
    Image last;
    m_app->waitForWindowImage(
        [&](const Image&) {
          for (const Rect& r : m_app->otherWindowRects())
            if (r.contains(dropX, dropY)) bar = r;
          return bar.has_value();
        },
        Millis(3000), last);
    if (!bar) ADD_FAILURE() << "no floating window under the drop point";
    return bar;
  }

  Rect m_startView;
  Rect m_window;
  Image m_startImage;
  std::vector<Rect> m_rows;
  size_t m_movementMarks = 0;
  size_t m_mainMarks = 0;
};

TEST_P(ToolBarDragE2E, MainToolbarDraggedToTheLeftEdgeDocksThereAsAColumn) {
  ASSERT_NO_FATAL_FAILURE(readStartLayout());
  ASSERT_NO_FATAL_FAILURE(
      dragRowTo(kMainRow, m_window.left + 3, m_window.top + m_startView.top + m_startView.height / 2));
  // The bar's row went to the view's top, its column came off the view's left.
  waitForView(
      [&](const Rect& v) {
        return v.left > m_startView.left + 10 && v.top < m_startView.top && v.right() == m_startView.right() &&
               v.bottom() == m_startView.bottom();
      },
      "after docking left");
  const Rect view = expectPicture(Eye{}, "after docking the main toolbar at the left edge");

  const Image image = m_app->grabWindow();
  const auto rows = e2e::markBands(image, view);
  EXPECT_EQ(rows.size(), 2u) << "a toolbar row is left above the view: " << m_app->saveArtifacts("left-rows", image);
  if (rows.size() == 2) {
    EXPECT_EQ(e2e::marksInBand(image, rows[1]).size(), m_movementMarks);
  }
  const Rect strip{0, view.top, view.left, view.height};
  EXPECT_EQ(e2e::marksInColumn(image, strip).size(), m_mainMarks)
      << "the left strip does not hold the main toolbar's images: " << m_app->saveArtifacts("left-strip", image);
}

TEST_P(ToolBarDragE2E, MovementBarDraggedOffTheFrameFloatsAndItsButtonsWorkWithoutTakingTheKeys) {
  ASSERT_NO_FATAL_FAILURE(readStartLayout());
  const auto bar = floatMovementBar();
  ASSERT_TRUE(bar.has_value());
  // The frame keeps the keyboard while the bar floats off it.
  ASSERT_TRUE(m_app->pressKeys("k"));
  expectPicture(Eye{0, 0, 0, 11}, "after K following the float");
  const Image floating = m_app->grabScreen(*bar);
  const auto buttons = e2e::marksInBand(floating, {0, 0, floating.width(), floating.height()});
  ASSERT_EQ(buttons.size(), m_movementMarks)
      << "the floating bar lacks its buttons: " << m_app->saveArtifacts("floating", floating);
  const Rect down = buttons.front();
  ASSERT_TRUE(m_app->clickOnScreen(bar->left + down.left + down.width / 2, bar->top + down.top + down.height / 2));
  expectPicture(Eye{0, -1, 0, 11}, "after clicking the floating bar's first button (Down)");
  // The click leaves the keyboard with the view.
  ASSERT_TRUE(m_app->pressKeys("r"));
  expectPicture(Eye{0, -1, 1, 11}, "after R following a click on the floating bar");
  EXPECT_EQ(m_app->programLog().find("requestActivate"), std::string::npos) << m_app->programLog();
}

TEST_P(ToolBarDragE2E, ClosingTheFloatingBarHidesItAndViewToolbarLeavesItHidden) {
  ASSERT_NO_FATAL_FAILURE(readStartLayout());
  const auto bar = floatMovementBar();
  ASSERT_TRUE(bar.has_value());
  const Image floating = m_app->grabScreen(*bar);
  const auto buttons = e2e::marksInBand(floating, {0, 0, floating.width(), floating.height()});
  ASSERT_FALSE(buttons.empty());
  // The close box is the dark mark after the last button.
  int left = -1, right = -1;
  for (int x = buttons.back().right() + 3; x < floating.width(); ++x)
    for (int y = 0; y < floating.height(); ++y)
      if (floating.at(x, y).luminance() < 128) {
        if (left < 0) left = x;
        right = x;
      }
  ASSERT_GE(left, 0) << "no close box on the floating bar: " << m_app->saveArtifacts("close-box", floating);
  ASSERT_TRUE(m_app->clickOnScreen(bar->left + (left + right) / 2, bar->top + floating.height() / 2));

  Image last;
  auto noOtherWindow = [&](const Image&) { return m_app->otherWindowRects().empty(); };
  ASSERT_TRUE(m_app->waitForWindowImage(noOtherWindow, Millis(3000), last)) << "the floating bar stays open";

  // The keys go to the view as before, and View > Toolbar hides and shows
  // the main toolbar; the closed bar stays closed.
  ASSERT_TRUE(m_app->pressKeys("k"));
  const Rect withMain = expectPicture(Eye{0, 0, 0, 11}, "after K following the close");
  ASSERT_TRUE(m_app->pressKeys("alt+v t"));
  const Rect bare = waitForView([&](const Rect& v) { return v.top < withMain.top; }, "after hiding the toolbar");
  EXPECT_EQ(e2e::markBands(m_app->grabWindow(), bare).size(), 1u);
  ASSERT_TRUE(m_app->pressKeys("alt+v t"));
  const Rect back = waitForView([&](const Rect& v) { return v.top > bare.top; }, "after showing the toolbar");
  EXPECT_EQ(back.top, withMain.top) << "more than the main toolbar came back";
  expectPicture(Eye{0, 0, 0, 11}, "after View > Toolbar twice");
  EXPECT_TRUE(m_app->otherWindowRects().empty()) << "the closed floating bar came back";
}

INSTANTIATE_TEST_SUITE_P(Desktop, ToolBarDragE2E, e2e::eachDesktop(), testing::PrintToStringParamName());

}  // namespace
