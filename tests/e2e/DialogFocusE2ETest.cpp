// The boxes a frame opens over itself (menus, the About box, the print
// dialog, a message box, the help window) have the keys while they are open
// and hand them back to the view as they close.
#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/PictureE2E.h"
#include "tests/support/TempDir.h"

namespace {

using e2e::Eye;
using e2e::LaunchOptions;
using e2e::Millis;

class DialogFocusE2E : public e2e::OnEachDesktop<e2e::PictureE2E> {
protected:
  LaunchOptions launchOptions() const override { return {.args = {m_scene}}; }

  TempDir m_files;
  const std::string m_scene = m_files.write("scene", "");
};

// Opens a box with keys and closes it with keys, each time waiting until
// it is there, or gone, and the keyboard is where it should be: with a box
// that takes it (a menu leaves it with the frame), then with the frame.
void openAndClose(e2e::AppUnderTest& app, const std::string& name, const char* open, const char* close,
                  bool takesKeyboard = true) {
  ASSERT_TRUE(app.otherWindowRects().empty()) << "a window is open before " << name;
  ASSERT_TRUE(app.pressKeys(open));
  ASSERT_TRUE(e2e::waitUntil(
      [&] {
        const unsigned long keyboard = app.keyboardWindow();
        return !app.otherWindowRects().empty() &&
               (takesKeyboard ? keyboard != 0 && keyboard != app.window() : keyboard == app.window());
      },
      Millis(10000)))
      << name << " did not open, or has not the keyboard, on " << open << "; output:\n"
      << app.programLog();
  ASSERT_TRUE(app.pressKeys(close));
  ASSERT_TRUE(e2e::waitUntil([&] { return app.otherWindowRects().empty() && app.keyboardWindow() == app.window(); },
                             Millis(10000)))
      << name << " did not close on " << close << ", or the frame has not the keyboard again";
}

TEST_P(DialogFocusE2E, EachBoxHasTheKeysWhileOpenAndTheViewHasThemAgainOnceItCloses) {
  // The file opened at start now holds what the document does not keep:
  // Save asks before replacing it, and No (the default) leaves it. New then
  // shows the picture the keys move.
  ASSERT_TRUE(m_app->waitForWindowTitle("scene - Orlix", Millis(10000))) << m_app->windowTitle();
  m_files.write("scene", "kept");
  ASSERT_NO_FATAL_FAILURE(openAndClose(*m_app, "Save's question", "ctrl+s", "Return"));
  EXPECT_EQ(TempDir::read(m_scene), "kept") << "No to Save's question replaced the file";
  ASSERT_TRUE(m_app->pressKeys("ctrl+n k"));
  float scale = 11;
  expectPicture(Eye{0, 0, 0, scale}, "after New and K following Save's question");

  struct Case {
    const char* name;
    const char* open;
    const char* close;
    bool takesKeyboard;
  };
  const Case cases[] = {
      {"the View menu", "alt+v", "Escape Escape", false},
      {"the About box", "alt+h a", "Return", true},
      {"the print dialog", "ctrl+p", "Escape", true},
      {"the help window", "F1", "Escape", true},
  };
  for (const Case& c : cases) {
    ASSERT_NO_FATAL_FAILURE(openAndClose(*m_app, c.name, c.open, c.close, c.takesKeyboard));
    ASSERT_TRUE(m_app->pressKeys("k"));
    expectPicture(Eye{0, 0, 0, ++scale}, std::string("after K following ") + c.name);
  }
}

INSTANTIATE_TEST_SUITE_P(Desktop, DialogFocusE2E, e2e::eachDesktop(), testing::PrintToStringParamName());

}  // namespace
