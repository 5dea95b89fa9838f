// Keys through the real frame: accelerators first, with exactly their
// modifiers; every other key reaches the view's key-down handler.
#include <QDialog>
#include <QKeyEvent>
#include <QTimer>
#include <QWindow>

#include "platform/qt/windows/FramePeer.h"
#include "tests/app/FrameFixture.h"

namespace {

struct Eye {
  float x, y, z;
};

}  // namespace

class KeyboardTest : public FrameFixture {
protected:
  void Press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyClick(ViewWidget(), key, mods);
    Settle();
  }
  // A key as the window system sends it: to the open menu, else to the
  // frame's window, whose focus widget gets it.
  void PressInWindow(Qt::Key key) {
    QWidget* pPopup = QApplication::activePopupWidget();
    QTest::keyClick((pPopup != nullptr ? pPopup : Window())->windowHandle(), key);
    Settle();
  }
  void ExpectEye(float x, float y, float z) {
    EXPECT_EQ(m_pDoc->m_eye.x, x);
    EXPECT_EQ(m_pDoc->m_eye.y, y);
    EXPECT_EQ(m_pDoc->m_eye.z, z);
  }
};

TEST_F(KeyboardTest, DisabledAcceleratorsSwallowTheirKeysWhileTheLettersAloneMove) {
  Press(Qt::Key_Z, Qt::ControlModifier);
  Press(Qt::Key_X, Qt::ControlModifier);
  Press(Qt::Key_C, Qt::ControlModifier);
  Press(Qt::Key_Backspace, Qt::AltModifier);
  ExpectEye(0, 0, 0);
  Press(Qt::Key_Z);
  ExpectEye(-1, -1, 0);
  Press(Qt::Key_X);
  ExpectEye(-1, -2, 0);
  Press(Qt::Key_C);
  ExpectEye(0, -3, 0);
}

TEST_F(KeyboardTest, AcceleratorsMatchOnlyTheirExactModifiers) {
  Press(Qt::Key_R);
  ExpectEye(0, 0, 1);
  // Ctrl+Shift+N is no accelerator: the view gets N, which moves nothing.
  Press(Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
  ExpectEye(0, 0, 1);
  // Ctrl+Shift+R reaches the view as R.
  Press(Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier);
  ExpectEye(0, 0, 2);
  // Ctrl+N is File New: the scene starts afresh.
  Press(Qt::Key_N, Qt::ControlModifier);
  ExpectEye(0, 0, 0);
}

TEST_F(KeyboardTest, NavigationKeysArriveAsVirtualKeyCodes) {
  struct KeyCase {
    Qt::Key key;
    Eye after;  // from the New state
    float fScale;
  } cases[] = {
      {Qt::Key_Left, {-1, 0, 0}, 10}, {Qt::Key_Up, {0, 1, 0}, 10},   {Qt::Key_Right, {1, 0, 0}, 10},
      {Qt::Key_Down, {0, -1, 0}, 10}, {Qt::Key_Q, {-1, 1, 0}, 10},   {Qt::Key_E, {1, 1, 0}, 10},
      {Qt::Key_F11, {0, 0, 1}, 10},   {Qt::Key_F12, {0, 0, -1}, 10}, {Qt::Key_K, {0, 0, 0}, 11},
      {Qt::Key_L, {0, 0, 0}, 9},      {Qt::Key_S, {0, 0, 0}, 10},    {Qt::Key_5, {0, 0, 0}, 10},
  };
  for (const KeyCase& c : cases) {
    Press(Qt::Key_N, Qt::ControlModifier);  // New resets eye and scale
    Press(c.key);
    EXPECT_EQ(m_pDoc->m_eye.x, c.after.x) << c.key;
    EXPECT_EQ(m_pDoc->m_eye.y, c.after.y) << c.key;
    EXPECT_EQ(m_pDoc->m_eye.z, c.after.z) << c.key;
    EXPECT_EQ(m_pDoc->m_fScale, c.fScale) << c.key;
  }
}

TEST_F(KeyboardTest, KeysWithAltAreSystemKeysAndNeverReachTheView) {
  Press(Qt::Key_R, Qt::AltModifier);
  Press(Qt::Key_F10);
  ExpectEye(0, 0, 0);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  Settle();
}

// F10 enters the menu bar's keyboard mode as Alt alone does: the first title
// is highlighted and no menu opens; Left and Right move among the titles,
// Down opens one; Esc closes it, a second Esc leaves the mode, and the next
// key goes to the view.
TEST_F(KeyboardTest, FTenHighlightsTheFirstTitleAndEscGivesTheKeysBackToTheView) {
  QMenuBar* pBar = Window()->menuBar();
  PressInWindow(Qt::Key_F10);
  EXPECT_TRUE(pBar->hasFocus());
  EXPECT_EQ(pBar->activeAction(), pBar->actions().at(0));
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "F10 opened a menu";
  PressInWindow(Qt::Key_Right);
  EXPECT_EQ(pBar->activeAction(), pBar->actions().at(1));
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  PressInWindow(Qt::Key_Down);
  EXPECT_EQ(QApplication::activePopupWidget(), Popup(1));
  PressInWindow(Qt::Key_Escape);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  EXPECT_TRUE(pBar->hasFocus()) << "Esc in an open menu left the menu bar";
  PressInWindow(Qt::Key_Escape);
  EXPECT_EQ(QApplication::focusWidget(), ViewWidget());
  PressInWindow(Qt::Key_K);
  EXPECT_EQ(m_pDoc->m_fScale, 11.0f) << "the key after F10, Esc, Esc was lost";

  // F10, Esc at once; then F10 a second time leaves the mode as Esc does.
  PressInWindow(Qt::Key_F10);
  PressInWindow(Qt::Key_Escape);
  PressInWindow(Qt::Key_K);
  EXPECT_EQ(m_pDoc->m_fScale, 12.0f) << "the key after F10, Esc was lost";
  PressInWindow(Qt::Key_F10);
  ASSERT_TRUE(pBar->hasFocus());
  PressInWindow(Qt::Key_F10);
  EXPECT_EQ(QApplication::focusWidget(), ViewWidget());
  EXPECT_EQ(pBar->activeAction(), nullptr);
}

// By keys as by the pointer, every item the highlight reaches, enabled or
// not, shows its prompt; a title alone leaves the message pane blank, and
// the idle text comes back as the menus are left.
TEST_F(KeyboardTest, TheArrowKeysHighlightDisabledItemsAndEachShowsItsPrompt) {
  struct Step {
    Qt::Key key;
    const char* pane;
    int nItem;  // the Edit menu's highlighted item, -1 for a closed menu
  } steps[] = {
      {Qt::Key_F10, "", -1},
      {Qt::Key_Right, "", -1},
      {Qt::Key_Down, "Undo the last action", 0},
      {Qt::Key_Down, "Cut the selection and put it on the Clipboard", 2},
      {Qt::Key_Down, "Copy the selection and put it on the Clipboard", 3},
      {Qt::Key_Up, "Cut the selection and put it on the Clipboard", 2},
      {Qt::Key_Escape, "", -1},
      {Qt::Key_Escape, "For Help, press F1", -1},
  };
  QMenu* pEdit = Popup(1);
  for (const Step& step : steps) {
    SCOPED_TRACE(testing::Message() << "after key " << step.key << " to item " << step.nItem);
    PressInWindow(step.key);
    EXPECT_EQ(MessagePane(), step.pane);
    if (step.nItem < 0) {
      EXPECT_FALSE(pEdit->isVisible());
    } else {
      EXPECT_EQ(QApplication::activePopupWidget(), pEdit);
      EXPECT_EQ(pEdit->activeAction(), Item(pEdit, step.nItem));
    }
  }
  PressInWindow(Qt::Key_R);
  ExpectEye(0, 0, 1);
}

TEST_F(KeyboardTest, EachAutoRepeatIsOneKeyDown) {
  for (int i = 0; i < 3; ++i) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_R, Qt::NoModifier, QStringLiteral("r"), i > 0);
    QApplication::sendEvent(ViewWidget(), &press);
  }
  ExpectEye(0, 0, 3);
}

TEST_F(KeyboardTest, AcceleratorsRestWhileAModalDialogIsOpen) {
  Press(Qt::Key_R);
  QDialog dialog(Window());
  QTimer::singleShot(0, &dialog, [&] {
    QTest::keyClick(ViewWidget(), Qt::Key_N, Qt::ControlModifier);
    dialog.accept();
  });
  dialog.exec();
  Settle();
  ExpectEye(0, 0, 1);
}

// Keys typed after the user leaves the menus go to the view again, also when
// a modal box was open before: the keys are sent to the main window as the
// window system sends them, to wherever its focus is.
TEST_F(KeyboardTest, AfterAModalBoxAndTheMenusTheKeysGoToTheViewAgain) {
  QWindow* pWindow = Window()->windowHandle();
  QMenuBar* pMenuBar = Window()->menuBar();
  auto escapeFromPopup = [] {
    QWidget* pPopup = QApplication::activePopupWidget();
    ASSERT_NE(pPopup, nullptr);
    QTest::keyClick(pPopup->windowHandle(), Qt::Key_Escape);
    Settle();
  };
  QDialog dialog(Window());
  QTimer::singleShot(0, &dialog, [&] { dialog.accept(); });
  dialog.exec();
  Settle();
  EXPECT_EQ(QApplication::activeWindow(), Window());

  // Opened with the mouse, left with Esc twice (the first leaves the bar
  // selected, the second leaves the bar).
  QTest::mouseClick(pMenuBar, Qt::LeftButton, {}, pMenuBar->actionGeometry(pMenuBar->actions().at(0)).center());
  Settle();
  escapeFromPopup();
  QTest::keyClick(pWindow, Qt::Key_Escape);
  Settle();
  QTest::keyClick(pWindow, Qt::Key_R);
  Settle();
  ExpectEye(0, 0, 1);
  // Opened with F10 and Down, left the same way.
  QTest::keyClick(pWindow, Qt::Key_F10);
  Settle();
  QTest::keyClick(pWindow, Qt::Key_Down);
  Settle();
  escapeFromPopup();
  QTest::keyClick(pWindow, Qt::Key_Escape);
  Settle();
  QTest::keyClick(pWindow, Qt::Key_R);
  Settle();
  ExpectEye(0, 0, 2);
  EXPECT_EQ(QApplication::focusWidget(), ViewWidget());
}

// Alt alone puts the menu bar in keyboard mode: its first item is drawn as
// selected, so the user sees where the keys go; Esc leaves the mode.
TEST_F(KeyboardTest, TheMenuBarShowsItsKeyboardMode) {
  QMenuBar* pBar = orlix::qt::GetMainWindow(*m_pFrame)->menuBar();
  const QRect first = pBar->actionGeometry(pBar->actions().front());
  auto itemImage = [&] {
    Settle();
    return pBar->grab(first).toImage();
  };
  const QImage idle = itemImage();
  QTest::keyClick(ViewWidget(), Qt::Key_Alt);
  ASSERT_TRUE(pBar->hasFocus()) << "Alt did not reach the menu bar";
  EXPECT_NE(itemImage(), idle) << "the menu bar in keyboard mode looks as before";
  QTest::keyClick(pBar, Qt::Key_Escape);
  EXPECT_FALSE(pBar->hasFocus());
  EXPECT_EQ(itemImage(), idle);
  Press(Qt::Key_R);
  ExpectEye(0, 0, 1);
}
