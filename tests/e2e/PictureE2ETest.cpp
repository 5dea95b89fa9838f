// The program as a user meets it: started on a private X server, shown the
// keys and clicks a user would give, and judged by the pixels on screen.
#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/PictureE2E.h"
#include "tests/e2e/harness/Chrome.h"
#include "tests/e2e/harness/FocusedWindow.h"

namespace {

using e2e::Eye;
using e2e::Image;
using e2e::Millis;
using e2e::Rect;
using e2e::Rgb;

class PictureE2E : public e2e::OnEachDesktop<e2e::PictureE2E> {};

TEST_P(PictureE2E, StartShowsTheThreeOutlinesWhereTheProjectionPutsThem) {
  const Rect view = expectPicture(Eye{}, "at start");
  // The common lower-left corner sits a quarter across and half-way down.
  const Image image = m_app->grabWindow();
  const Rgb bg = image.commonColour(view);
  const int cx = view.left + view.width / 4, cy = view.top + view.height / 2;
  EXPECT_NE(image.at(cx, cy - 10), bg) << "no vertical line above the corner";
  EXPECT_NE(image.at(cx + 10, cy), bg) << "no horizontal line right of the corner";
  EXPECT_EQ(image.at(cx - 10, cy + 10), bg) << "ink below and left of the corner";
}

// With no window manager, nothing but the program itself gives its window
// the keyboard; it does so as it starts, so the menus answer Alt at once.
// A window manager gives it the keyboard once it has framed the window.
TEST_P(PictureE2E, TheWindowTakesTheKeyboardAsItStarts) {
  expectPicture(Eye{}, "at start");
  ASSERT_TRUE(m_app->otherWindowRects().empty());
  ASSERT_TRUE(m_app->pressKeys("alt+f"));
  EXPECT_TRUE(e2e::waitUntil([&] { return !m_app->otherWindowRects().empty(); }, Millis(8000)))
      << "Alt+F opened no menu";
}

TEST_P(PictureE2E, KeyRBringsTheEyeNearerAndThePictureGrows) {
  focusView(expectPicture(Eye{}, "at start"));
  ASSERT_TRUE(m_app->pressKeys("r"));
  expectPicture(Eye{0, 0, 1, 10}, "after R");
  ASSERT_TRUE(m_app->pressKeys("r"));
  expectPicture(Eye{0, 0, 2, 10}, "after R R");
}

TEST_P(PictureE2E, ElevenPressesOfLMirrorThePictureThroughTheOrigin) {
  focusView(expectPicture(Eye{}, "at start"));
  ASSERT_TRUE(m_app->pressKeys("l l l l l l l l l l l"));
  expectPicture(Eye{0, 0, 0, -1}, "after eleven L");
  // At scale -10 the start picture comes back at full size, mirrored: the
  // outlines lie left of and below their common corner, nothing above it.
  ASSERT_TRUE(m_app->pressKeys("l l l l l l l l l"));
  const Rect view = expectPicture(Eye{0, 0, 0, -10}, "after twenty L");
  const Image image = m_app->grabWindow();
  const Rgb bg = image.commonColour(view);
  const int cx = view.left + view.width / 4, cy = view.top + view.height / 2;
  EXPECT_NE(image.at(cx, cy + 10), bg) << "no vertical line below the corner";
  EXPECT_NE(image.at(cx - 10, cy), bg) << "no horizontal line left of the corner";
  EXPECT_EQ(image.at(cx, cy - 10), bg) << "a line still rises above the corner";
  EXPECT_EQ(image.at(cx + 10, cy), bg) << "a line still runs right of the corner";
}

TEST_P(PictureE2E, MovementButtonDownMovesThePictureLikeTheKeyX) {
  const Rect view = expectPicture(Eye{}, "at start");
  const Image image = m_app->grabWindow();
  auto buttons = e2e::movementButtons(image, view);
  ASSERT_TRUE(buttons.has_value()) << "no row of six movement buttons under the menu bar; screenshot: "
                                   << m_app->saveArtifacts("movement-bar", image);
  const Rect down = buttons->front();
  ASSERT_TRUE(m_app->click(down.left + down.width / 2, down.top + down.height / 2));
  expectPicture(Eye{0, -1, 0, 10}, "after clicking the first movement button (Down)");
  focusView(view);
  ASSERT_TRUE(m_app->pressKeys("x"));
  expectPicture(Eye{0, -2, 0, 10}, "after the button and then X");
}

// F10 highlights the menu bar's first title and opens no menu; Esc leaves
// the menu bar, and the next key reaches the view.
TEST_P(PictureE2E, FTenThenEscGivesTheNextKeyToTheView) {
  focusView(expectPicture(Eye{}, "at start"));
  ASSERT_TRUE(m_app->pressKeys("F10 Escape k"));
  expectPicture(Eye{0, 0, 0, 11}, "after F10, Esc, K");
  EXPECT_TRUE(m_app->otherWindowRects().empty()) << "F10 opened a menu";
}

TEST_P(PictureE2E, AcceleratorsCtrlZCtrlXCtrlCNeverReachTheView) {
  focusView(expectPicture(Eye{}, "at start"));
  // Keys are handled in order, so once Z has shown, the accelerators before it
  // have been handled too; had any moved the eye, the picture would differ.
  ASSERT_TRUE(m_app->pressKeys("ctrl+z ctrl+x ctrl+c z"));
  expectPicture(Eye{-1, -1, 0, 10}, "after Ctrl+Z, Ctrl+X, Ctrl+C and Z");
}

// Dark pixels in the status bar's lock panes: the strip right of the message
// pane, below the view.
int lockPaneInk(const Image& image, const Rect& view) {
  int ink = 0;
  for (int y = view.bottom() + 2; y < image.height() - 2; ++y)
    for (int x = image.width() * 3 / 5; x < image.width() - 12; ++x)
      if (image.at(x, y).luminance() < 90) ++ink;
  return ink;
}

TEST_P(PictureE2E, LockPanesFollowCapsLockAndScrollLock) {
  const Rect view = expectPicture(Eye{}, "at start");
  focusView(view);
  Image last;
  ASSERT_TRUE(m_app->waitForWindowImage([&](const Image& i) { return lockPaneInk(i, view) == 0; }, Millis(4000), last))
      << "lock panes not blank at start: " << m_app->saveArtifacts("locks-start", last);
  for (const char* key : {"Caps_Lock", "Scroll_Lock"}) {
    ASSERT_TRUE(m_app->pressKeys(key));
    EXPECT_TRUE(
        m_app->waitForWindowImage([&](const Image& i) { return lockPaneInk(i, view) > 10; }, Millis(4000), last))
        << key << " on shows nothing: " << m_app->saveArtifacts(std::string("locks-on-") + key, last);
    ASSERT_TRUE(m_app->pressKeys(key));
    EXPECT_TRUE(
        m_app->waitForWindowImage([&](const Image& i) { return lockPaneInk(i, view) == 0; }, Millis(4000), last))
        << key << " off still shows: " << m_app->saveArtifacts(std::string("locks-off-") + key, last);
  }
}

TEST_P(PictureE2E, LockPanesFollowLockKeysPressedInAnotherProgram) {
  const Rect view = expectPicture(Eye{}, "at start");
  e2e::FocusedWindow other(m_app->display());
  ASSERT_TRUE(other.focused()) << "the other client's window did not take the focus";
  Image last;
  ASSERT_TRUE(m_app->waitForWindowImage([&](const Image& i) { return lockPaneInk(i, view) == 0; }, Millis(4000), last))
      << "lock panes not blank at start: " << m_app->saveArtifacts("other-locks-start", last);
  for (const char* key : {"Caps_Lock", "Num_Lock"}) {
    ASSERT_TRUE(m_app->pressKeys(key));
    EXPECT_TRUE(
        m_app->waitForWindowImage([&](const Image& i) { return lockPaneInk(i, view) > 10; }, Millis(4000), last))
        << key << " on elsewhere shows nothing: " << m_app->saveArtifacts(std::string("other-on-") + key, last);
    ASSERT_TRUE(m_app->pressKeys(key));
    EXPECT_TRUE(
        m_app->waitForWindowImage([&](const Image& i) { return lockPaneInk(i, view) == 0; }, Millis(4000), last))
        << key << " off elsewhere still shows: " << m_app->saveArtifacts(std::string("other-off-") + key, last);
  }
  EXPECT_TRUE(other.focused()) << "the keys went to the program, not to the other client";
}

INSTANTIATE_TEST_SUITE_P(Desktop, PictureE2E, e2e::eachDesktop(), testing::PrintToStringParamName());

}  // namespace
