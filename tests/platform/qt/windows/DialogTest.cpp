/*
 * Runs modal dialogs, nearly all from the about box's template, and checks them from inside their
 * own event loop. DoModal does not return until the dialog ends, so a test first registers a
 * function through WhenTheDialogRuns and then calls DoModal; that function inspects the dialog and
 * closes it. Flags and counters captured by reference carry what happened inside back to the
 * checks after DoModal. The cases go from layout and the ways of closing to ownership, overridden
 * handlers, a dialog nobody closes and a template that does not exist.
 */
#include "platform/core/CDialog.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <chrono>
#include <functional>

#include "platform/core/resources/Resources.h"
#include "platform/qt/windows/DialogPeer.h"
#include "platform/qt/windows/DialogTemplateBuilder.h"
#include "platform/qt/windows/WidgetHandle.h"
#include "res/resource.h"
#include "tests/platform/qt/PaintingTestApp.h"
#include "tests/support/ModalRun.h"
#include "tests/support/ModalWatchdog.h"

namespace {

using orlix::qt::MapDialogRect;

// Runs act on the dialog once it is the active window with the focus.
void WhenTheDialogRuns(std::function<void(QDialog*)> act) {
  // act is captured by value because this function returns before the dialog opens. A failed
  // ASSERT leaves only the lambda: act is then skipped and nothing here closes the window.
  WhenAModalWindowRuns([act](QWidget* pWindow) {
    auto* dialog = qobject_cast<QDialog*>(pWindow);
    ASSERT_TRUE(dialog) << pWindow->metaObject()->className() << " is no dialog";
    act(dialog);
  });
}

// Compares the whole label, so a mnemonic such as "&OK" would not match and the result would be
// null.
QPushButton* OkButton(QDialog* dialog) {
  for (auto* button : dialog->findChildren<QPushButton*>()) {
    if (button->text() == "OK") return button;
  }
  return nullptr;
}

class DialogTest : public ::testing::Test {
protected:
  void SetUp() override { EnsureTestApplication(); }
};

TEST_F(DialogTest, AboutBoxShowsCaptionIconTextsAndDefaultOkAtTheirPlaces) {
  CDialogTemplate about;
  ASSERT_TRUE(AfxLoadDialogTemplate(IDD_ABOUTBOX, about));
  // Template coordinates are dialog units, which scale with the dialog's font. Deriving the units
  // from the template's own font lets the expected pixel places hold whatever font is in use.
  const auto units = orlix::qt::BaseUnitsOf(orlix::qt::DialogFontFor(about));

  CDialog dlg(IDD_ABOUTBOX);
  bool bChecked = false;
  WhenTheDialogRuns([&](QDialog* dialog) {
    bChecked = true;
    EXPECT_EQ(dialog->windowTitle(), "About Orlix");
    EXPECT_EQ(dialog->size(), MapDialogRect(0, 0, 235, 55, units).size());
    EXPECT_EQ(orlix::qt::WindowOf(dialog), &dlg);

    auto* icon = qobject_cast<QLabel*>(orlix::qt::DialogItem(dlg, IDC_STATIC));  // the first static: the picture
    ASSERT_TRUE(icon);
    EXPECT_FALSE(icon->pixmap().isNull());
    EXPECT_EQ(icon->pixmap().size(), QSize(32, 32));
    EXPECT_EQ(icon->pos(), MapDialogRect(11, 17, 0, 0, units).topLeft());

    const auto labels = dialog->findChildren<QLabel*>();
    const QLabel* version = nullptr;
    const QLabel* second = nullptr;
    // Static texts have no id of their own to look them up by, so the two lines are told apart by
    // their rectangles: the same column and size, at heights 10 and 25.
    for (const QLabel* label : labels) {
      if (label->geometry() == MapDialogRect(40, 10, 119, 8, units)) version = label;
      if (label->geometry() == MapDialogRect(40, 25, 119, 8, units)) second = label;
    }
    ASSERT_TRUE(version);
    ASSERT_TRUE(second);
    EXPECT_EQ(version->text(), "Orlix Version 1.0");
    EXPECT_FALSE(second->text().isEmpty());

    QPushButton* ok = OkButton(dialog);
    ASSERT_TRUE(ok);
    EXPECT_EQ(orlix::qt::DialogItem(dlg, IDOK), ok);
    EXPECT_TRUE(ok->isDefault());
    EXPECT_EQ(ok->geometry(), MapDialogRect(178, 7, 50, 14, units));
    EXPECT_EQ(QApplication::focusWidget(), ok);  // the only tab stop
    ok->click();
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_TRUE(bChecked);
  EXPECT_EQ(orlix::qt::WidgetOf(dlg), nullptr);
}

TEST_F(DialogTest, OkEscAndTheCloseBoxEndTheDialogAndEachRunIsFresh) {
  struct Way {
    const char* name;
    std::function<void(QDialog*)> close;
    int nExpected;
  };
  // Both keys are sent to the dialog itself, not to the OK button that holds the focus.
  const Way ways[] = {
      {"OK", [](QDialog* d) { OkButton(d)->click(); }, IDOK},
      {"Enter", [](QDialog* d) { QTest::keyClick(d, Qt::Key_Return); }, IDOK},
      {"Esc", [](QDialog* d) { QTest::keyClick(d, Qt::Key_Escape); }, IDCANCEL},
      {"close box", [](QDialog* d) { d->close(); }, IDCANCEL},
  };
  // One object serves all four runs, which shows that DoModal can be called again after each way
  // of ending.
  CDialog dlg(IDD_ABOUTBOX);
  for (const Way& way : ways) {
    bool bRan = false;
    // A QPointer turns null when its object is deleted, so it tells a destroyed dialog from a
    // hidden one. It also starts null, which is why bRan is checked as well.
    QPointer<QDialog> seen;
    WhenTheDialogRuns([&](QDialog* d) {
      bRan = true;
      seen = d;
      way.close(d);
    });
    EXPECT_EQ(dlg.DoModal(), way.nExpected) << way.name;
    EXPECT_TRUE(bRan) << way.name;
    EXPECT_TRUE(seen.isNull()) << way.name;  // the run's widgets are gone; the next run builds its own
    EXPECT_EQ(orlix::qt::WidgetOf(dlg), nullptr) << way.name;
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << way.name;
  }
}

TEST_F(DialogTest, TheMainWindowOwnsTheDialogAndTakesNoInputMeanwhile) {
  // Keys that reach the window while the dialog runs.
  class CountingWindow : public QWidget {
  public:
    int nKeys = 0;

  protected:
    void keyPressEvent(QKeyEvent*) override { ++nKeys; }
  } mainWindow;
  mainWindow.resize(300, 200);
  mainWindow.show();
  mainWindow.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&mainWindow));

  CDialog dlg(IDD_ABOUTBOX);
  WhenTheDialogRuns([&](QDialog* dialog) {
    EXPECT_EQ(dialog->parentWidget(), &mainWindow);
    EXPECT_TRUE(dialog->isModal());
    // The key goes to the native window because that path honours modality; sent straight to the
    // widget it would arrive despite the dialog.
    QTest::keyClick(mainWindow.windowHandle(), Qt::Key_A);
    EXPECT_EQ(mainWindow.nKeys, 0);
    OkButton(dialog)->click();
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
  // The same key now gets through, so the zero above came from the dialog and not from a key that
  // was lost.
  QTest::keyClick(mainWindow.windowHandle(), Qt::Key_A);
  EXPECT_EQ(mainWindow.nKeys, 1);
}

// A dialog that refuses the first cancel and counts its handlers.
class CRefusingDialog : public CDialog {
public:
  CRefusingDialog() : CDialog(IDD_ABOUTBOX) {}
  int m_nCancels = 0;
  int m_nExchanges = 0;
  BOOL m_bEndInInit = FALSE;

protected:
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    // Ends the run before the dialog is shown; DoModal then returns this 42.
    if (m_bEndInInit) EndDialog(42);
    return TRUE;
  }
  void OnCancel() override {
    // The first cancel raises the count to 1 and stops here, leaving the dialog open; the second
    // makes it 2 and reaches the base class, which ends the run.
    if (++m_nCancels > 1) CDialog::OnCancel();
  }
  void DoDataExchange(CDataExchange* pDX) override {
    ++m_nExchanges;
    CDialog::DoDataExchange(pDX);
  }
};

TEST_F(DialogTest, OverriddenHandlersDecideWhetherTheDialogEnds) {
  CRefusingDialog dlg;
  WhenTheDialogRuns([&](QDialog* d) {
    QTest::keyClick(d, Qt::Key_Escape);
    EXPECT_TRUE(d->isVisible());  // refused
    d->close();                   // the close box is a cancel too
  });
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_EQ(dlg.m_nCancels, 2);
  EXPECT_EQ(dlg.m_nExchanges, 1);  // OnInitDialog's, none for a cancel

  CRefusingDialog ended;
  ended.m_bEndInInit = TRUE;
  EXPECT_EQ(ended.DoModal(), 42);  // never shown
}

// A dialog whose cancel does nothing, as a fault there would leave it.
class CStuckDialog : public CDialog {
public:
  CStuckDialog() : CDialog(IDD_ABOUTBOX) {}

protected:
  void OnCancel() override {}
};

// A modal window that nothing closes fails its test within the watchdog's
// limit and is closed, its own cancel broken or not, instead of holding the
// suite until the test runner's limit.
TEST_F(DialogTest, ADialogLeftOpenFailsItsTestAndIsClosed) {
  ModalWatchdog& watchdog = ModalWatchdog::Install();
  // Far below the backstop's 5000 ms, so the watchdog has ample time to act first. The limit
  // outlasts this test unless it is set back, as the last line does.
  watchdog.SetLimit(std::chrono::milliseconds(300));
  CDialog plain(IDD_ABOUTBOX);
  CStuckDialog stuck;
  // The cast gives both list elements one type, without which the loop's list could not be
  // deduced.
  for (CDialog* pDialog : {&plain, static_cast<CDialog*>(&stuck)}) {
    const char* name = pDialog == &plain ? "a dialog" : "a dialog whose cancel is broken";
    bool bBackstop = false;
    QTimer backstop;  // ends the run should the watchdog not
    backstop.setSingleShot(true);
    QObject::connect(&backstop, &QTimer::timeout, [&bBackstop] {
      bBackstop = true;
      // The qualified call to QDialog::done skips any override, so the run ends even where the
      // dialog's own cancel does nothing.
      if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
        dialog->QDialog::done(QDialog::Rejected);
    });
    backstop.start(5000);
    // Passes only if DoModal produces exactly one non-fatal failure containing this text; that
    // expected failure is not counted against the test.
    EXPECT_NONFATAL_FAILURE(pDialog->DoModal(), "stayed open for more than 300 ms");
    EXPECT_FALSE(bBackstop) << name << " outlived the watchdog";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << name;
  }
  watchdog.SetLimit(ModalWatchdog::kDefaultLimit);
}

TEST_F(DialogTest, AMissingTemplateFailsWithMinusOne) {
  // No template has this id, so no window opens and no closing function is registered. The -1
  // keeps this apart from a cancelled run, which gives IDCANCEL.
  CDialog dlg(4242);
  EXPECT_EQ(dlg.DoModal(), -1);
  EXPECT_EQ(orlix::qt::WidgetOf(dlg), nullptr);
}

}  // namespace
