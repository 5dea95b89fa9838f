/*
 * Shows a message box described by MB_* flags as a QMessageBox and turns the button clicked back
 * into an ID* result. Show builds one list of button and result pairs, which decides the buttons
 * offered, the one Esc stands for and how the click is translated. The box hangs under an owner
 * widget and runs a nested event loop, so it may be gone when exec returns.
 */
#include "platform/qt/windows/QtMessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include <utility>
#include <vector>

#include "platform/core/CWinApp.h"
#include "platform/core/MessageBox.h"
#include "platform/qt/strings/QtStrings.h"
#include "platform/qt/windows/ScreenPlacement.h"
#include "platform/qt/windows/WidgetHandle.h"

namespace orlix::qt {

namespace {

struct ButtonChoice {
  QMessageBox::StandardButton button;
  int nResult;
};

// IDOK has no case of its own: it takes the default, as does every result not listed here.
QMessageBox::StandardButton ButtonFor(int nResult) {
  switch (nResult) {
    case IDCANCEL: return QMessageBox::Cancel;
    case IDABORT: return QMessageBox::Abort;
    case IDRETRY: return QMessageBox::Retry;
    case IDIGNORE: return QMessageBox::Ignore;
    case IDYES: return QMessageBox::Yes;
    case IDNO: return QMessageBox::No;
    default: return QMessageBox::Ok;
  }
}

std::vector<ButtonChoice> ButtonsFor(UINT nType) {
  std::vector<ButtonChoice> choices;
  for (const int nResult : AfxMessageBoxResults(nType)) choices.push_back({ButtonFor(nResult), nResult});
  return choices;
}

QMessageBox::Icon IconFor(UINT nType) {
  switch (nType & MB_ICONMASK) {
    case MB_ICONSTOP: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONEXCLAMATION: return QMessageBox::Warning;
    case MB_ICONINFORMATION: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

// The button that Esc and the close box stand for: Cancel, else No, else
// the only button.
QMessageBox::StandardButton EscapeButtonFor(const std::vector<ButtonChoice>& choices) {
  // The wanted button is the outer loop, so priority decides and not the order of the list: for
  // Yes, No, Cancel the answer is Cancel, although No comes earlier.
  for (const QMessageBox::StandardButton wanted : {QMessageBox::Cancel, QMessageBox::No, QMessageBox::Ok}) {
    for (const ButtonChoice& c : choices) {
      if (c.button == wanted) return wanted;
    }
  }
  // Needs at least one choice, since back() of an empty vector is undefined.
  return choices.back().button;
}

// An open modal dialog comes first, so that a box raised from it lies over it. Null means a box
// without an owner.
QWidget* OwnerWindow() {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  if (QWidget* active = QApplication::activeWindow()) return active;
  // Just after a dialog closes, the window manager may not yet have handed
  // activation back to the main window; the box still belongs over it.
  const CWnd* pMainWnd = AfxGetMainWnd();
  QWidget* pMain = pMainWnd != nullptr ? orlix::qt::WidgetOf(*pMainWnd) : nullptr;
  return pMain != nullptr && pMain->isVisible() ? pMain->window() : nullptr;
}

}  // namespace

QtMessageBoxPresenter::QtMessageBoxPresenter(const CString& strCaption) : m_strCaption(strCaption) {}

int QtMessageBoxPresenter::Show(const CString& text, UINT nType, UINT /*nIDHelp*/) {
  const std::vector<ButtonChoice> choices = ButtonsFor(nType);
  QMessageBox::StandardButtons buttons;
  for (const ButtonChoice& c : choices) buttons |= c.button;

  // The QPointer turns null if the box is destroyed during exec, which is what the test after it
  // relies on.
  QPointer<QMessageBox> box = new orlix::qt::ScreenKept<QMessageBox>(
      IconFor(nType), orlix::qt::ToQString(m_strCaption), orlix::qt::ToQString(text), buttons, OwnerWindow());
  // Qt's default guesses the format and would render a message that looks like HTML as rich text.
  box->setTextFormat(Qt::PlainText);
  box->setWindowModality(Qt::ApplicationModal);
  box->setDefaultButton(ButtonFor(AfxMessageBoxDefaultResult(nType)));
  box->setEscapeButton(EscapeButtonFor(choices));
  box->exec();
  if (!box) return IDCANCEL;  // destroyed with its owner while open
  const QMessageBox::StandardButton clicked = box->standardButton(box->clickedButton());
  delete box;

  for (const ButtonChoice& c : choices) {
    if (c.button == clicked) return c.nResult;
  }
  // Reached when the click matches no choice: a box with a single button still yields that
  // button's result, any other yields IDCANCEL.
  return choices.size() == 1 ? choices.front().nResult : IDCANCEL;
}

}  // namespace orlix::qt
