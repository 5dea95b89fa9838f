/*
 * Runs the message box presenter against real modal boxes and checks what each box shows and which
 * ID comes back. Show does not return until its box is closed, so a test first arms
 * WhenTheBoxAppears, then calls Show, then reads the SeenBox. The armed timer fires in the event
 * loop that runs while the box is open, fills the record and hands the box to a callback that
 * closes it. Two tests also set up an application object with a main window, because the box's
 * parent and place depend on it.
 */
#include "platform/qt/windows/QtMessageBox.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>

#include "platform/core/CWinApp.h"
#include "platform/core/CWnd.h"
#include "platform/qt/windows/WidgetHandle.h"
#include "tests/platform/qt/PaintingTestApp.h"

using orlix::qt::QtMessageBoxPresenter;

namespace {

// A record serves one Show call, since the button list is appended to. If no box came, seen stays
// false, which tells that case from a box with empty fields.
struct SeenBox {
  bool seen = false;
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QList<QMessageBox::StandardButton> buttons;
  QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
  QWidget* parent = nullptr;
};

// Waits for the modal box, notes what it shows and hands it to act.
void WhenTheBoxAppears(SeenBox& seen, std::function<void(QMessageBox*)> act) {
  // The timer has no parent, so its own callback has to release it.
  auto* timer = new QTimer;
  timer->setInterval(10);
  // The callback runs after this function has returned: act is therefore copied, while seen is
  // held by reference and must live until Show returns.
  QObject::connect(timer, &QTimer::timeout, [timer, &seen, act] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // With no message box up yet, the timer keeps running and looks again 10 ms later.
    if (!box) return;
    // Stopping comes before act, because act may run an event loop of its own; a second tick in
    // there would append the buttons again and call act twice.
    timer->stop();
    // A plain delete would destroy the timer, and this lambda with it, while its signal is still
    // being delivered.
    timer->deleteLater();
    seen.seen = true;
    seen.title = box->windowTitle();
    seen.text = box->text();
    seen.icon = box->icon();
    seen.parent = box->parentWidget();
    seen.defaultButton = box->standardButton(box->defaultButton());
    for (QAbstractButton* b : box->buttons()) seen.buttons.push_back(box->standardButton(b));
    // This comes last because act closes the box; everything in the record is read before that.
    act(box);
  });
  timer->start();
}

// The box must have the button asked for: button() gives null for one it lacks.
void Click(QMessageBox* box, QMessageBox::StandardButton which) { box->button(which)->click(); }

class QtMessageBoxTest : public ::testing::Test {
protected:
  void SetUp() override { EnsureTestApplication(); }
};

TEST_F(QtMessageBoxTest, ShowsTheTextUnderTheApplicationsNameWithOneOkButton) {
  QtMessageBoxPresenter presenter("Orlix");
  SeenBox seen;
  WhenTheBoxAppears(seen, [](QMessageBox* box) { Click(box, QMessageBox::Ok); });
  EXPECT_EQ(presenter.Show("Error occurred: out of memory <b>&</b>", MB_OK, 0), IDOK);
  ASSERT_TRUE(seen.seen);
  EXPECT_EQ(seen.title, "Orlix");
  EXPECT_EQ(seen.text, "Error occurred: out of memory <b>&</b>");
  EXPECT_EQ(seen.buttons, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
  EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
}

// reject() ends the box without a press of any button, and a box that offers only OK must still
// answer IDOK.
TEST_F(QtMessageBoxTest, EscapeClosesAnOkBoxWithOk) {
  QtMessageBoxPresenter presenter;
  presenter.SetCaption("Orlix");
  SeenBox seen;
  WhenTheBoxAppears(seen, [](QMessageBox* box) { box->reject(); });
  EXPECT_EQ(presenter.Show("text", MB_OK | MB_ICONEXCLAMATION, 0), IDOK);
  EXPECT_EQ(seen.icon, QMessageBox::Warning);
}

TEST_F(QtMessageBoxTest, ButtonSetsAndIconsFollowTheType) {
  struct Case {
    UINT nType;
    QMessageBox::StandardButton press;
    int nExpected;
    QMessageBox::Icon icon;
    qsizetype nButtons;
    QMessageBox::StandardButton defaultButton;
  };
  // In the last two rows the pressed button is not the default one, so a presenter that answered
  // with the default would fail: MB_YESNO | MB_DEFBUTTON2 has No as default, Yes is pressed and
  // IDYES is expected.
  const Case cases[] = {
      {MB_OKCANCEL | MB_ICONINFORMATION, QMessageBox::Cancel, IDCANCEL, QMessageBox::Information, 2, QMessageBox::Ok},
      {MB_YESNO | MB_ICONQUESTION, QMessageBox::No, IDNO, QMessageBox::Question, 2, QMessageBox::Yes},
      {MB_YESNO | MB_DEFBUTTON2, QMessageBox::Yes, IDYES, QMessageBox::NoIcon, 2, QMessageBox::No},
      {MB_YESNOCANCEL | MB_ICONSTOP | MB_DEFBUTTON3, QMessageBox::Yes, IDYES, QMessageBox::Critical, 3,
       QMessageBox::Cancel},
  };
  QtMessageBoxPresenter presenter("Orlix");
  for (const Case& c : cases) {
    SeenBox seen;
    WhenTheBoxAppears(seen, [&c](QMessageBox* box) { Click(box, c.press); });
    EXPECT_EQ(presenter.Show("question", c.nType, 0), c.nExpected) << c.nType;
    EXPECT_EQ(seen.icon, c.icon) << c.nType;
    EXPECT_EQ(seen.buttons.size(), c.nButtons) << c.nType;
    EXPECT_EQ(seen.defaultButton, c.defaultButton) << c.nType;
  }
}

// Just after a file dialog closes no window is active yet under a window
// manager; a box shown then still belongs over the main window.
TEST_F(QtMessageBoxTest, WithNoActiveWindowTheBoxBelongsToTheMainWindowIfItIsShown) {
  CWnd mainWnd;
  mainWnd.m_hWnd = orlix::qt::ToHandle(new QWidget);
  orlix::qt::WidgetOf(mainWnd)->resize(300, 200);
  CWinApp app("Orlix");
  ASSERT_EQ(AfxGetApp(), &app);
  app.m_pMainWnd = &mainWnd;
  QtMessageBoxPresenter presenter("Orlix");
  // The same main window is tried shown, where it must be the box's parent, and then hidden, where
  // the box must have none.
  for (const bool bShown : {true, false}) {
    orlix::qt::WidgetOf(mainWnd)->setVisible(bShown);
    if (bShown) {
      ASSERT_TRUE(QTest::qWaitForWindowExposed(orlix::qt::WidgetOf(mainWnd)));
    }
    // Another window takes the activation and is hidden: none is left active.
    QWidget other;
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    other.hide();
    // If a window were still active, the box could take its parent from there and the main window
    // would not be put to the test.
    ASSERT_EQ(QApplication::activeWindow(), nullptr);
    SeenBox seen;
    WhenTheBoxAppears(seen, [](QMessageBox* box) { Click(box, QMessageBox::Ok); });
    EXPECT_EQ(presenter.Show("Error occurred: cannot open", MB_OK, 0), IDOK);
    ASSERT_TRUE(seen.seen);
    EXPECT_EQ(seen.parent, bShown ? orlix::qt::WidgetOf(mainWnd) : nullptr) << "main window shown: " << bShown;
  }
  app.m_pMainWnd = nullptr;
}

// Over a main window at the screen's corner, partly off it, the box still
// opens wholly on that screen.
TEST_F(QtMessageBoxTest, TheBoxOpensWhollyOnTheMainWindowsScreen) {
  CWnd mainWnd;
  mainWnd.m_hWnd = orlix::qt::ToHandle(new QWidget);
  const QRect screen = orlix::qt::WidgetOf(mainWnd)->screen()->availableGeometry();
  // Puts the top left corner 100 pixels left of and 60 above the last pixel on the screen, so of
  // 300 by 200 only 101 columns and 61 rows fall inside the available area.
  orlix::qt::WidgetOf(mainWnd)->setGeometry(screen.right() - 100, screen.bottom() - 60, 300, 200);
  orlix::qt::WidgetOf(mainWnd)->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(orlix::qt::WidgetOf(mainWnd)));
  CWinApp app("Orlix");
  app.m_pMainWnd = &mainWnd;
  QtMessageBoxPresenter presenter("Orlix");
  QRect box;
  SeenBox seen;
  WhenTheBoxAppears(seen, [&box](QMessageBox* pBox) {
    // The frame's place is known only once the window is on the screen. If the wait times out, box
    // stays an empty rectangle and the isEmpty check below reports it.
    if (QTest::qWaitForWindowExposed(pBox)) box = pBox->frameGeometry();
    Click(pBox, QMessageBox::Ok);
  });
  EXPECT_EQ(presenter.Show("Error occurred: a long line of text that makes the box wide", MB_OK, 0), IDOK);
  ASSERT_TRUE(seen.seen);
  EXPECT_EQ(seen.parent, orlix::qt::WidgetOf(mainWnd));
  ASSERT_FALSE(box.isEmpty()) << "the box was not shown";
  EXPECT_TRUE(screen.contains(box)) << box.x() << "," << box.y() << " " << box.width() << "x" << box.height();
  app.m_pMainWnd = nullptr;
}

TEST_F(QtMessageBoxTest, AfxMessageBoxGoesThroughTheInstalledPresenter) {
  QtMessageBoxPresenter presenter("Orlix");
  CMessageBoxPresenter* pPrevious = AfxSetMessageBoxPresenter(&presenter);
  SeenBox seen;
  WhenTheBoxAppears(seen, [](QMessageBox* box) { Click(box, QMessageBox::Ok); });
  EXPECT_EQ(AfxMessageBox("hello"), IDOK);
  // The presenter is a local object, so the previous one goes back in before this one is
  // destroyed.
  AfxSetMessageBoxPresenter(pPrevious);
  EXPECT_EQ(seen.text, "hello");
}

}  // namespace
