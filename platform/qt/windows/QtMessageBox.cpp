#include "platform/qt/windows/QtMessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include <utility>
#include <vector>

#include "platform/qt/app/CWinApp.h"
#include "platform/qt/windows/CWnd.h"

namespace {

// Button sets without a name among the standard numbers.
constexpr UINT kAbortRetryIgnore = 0x2;
constexpr UINT kRetryCancel = 0x5;

struct ButtonChoice {
  QMessageBox::StandardButton button;
  int nResult;
};

std::vector<ButtonChoice> ButtonsFor(UINT nType) {
  switch (nType & MB_TYPEMASK) {
    case MB_OKCANCEL: return {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}};
    case kAbortRetryIgnore:
      return {{QMessageBox::Abort, IDABORT}, {QMessageBox::Retry, IDRETRY}, {QMessageBox::Ignore, IDIGNORE}};
    case MB_YESNOCANCEL: return {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}};
    case MB_YESNO: return {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}};
    case kRetryCancel: return {{QMessageBox::Retry, IDRETRY}, {QMessageBox::Cancel, IDCANCEL}};
    default: return {{QMessageBox::Ok, IDOK}};
  }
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
  for (const QMessageBox::StandardButton wanted : {QMessageBox::Cancel, QMessageBox::No, QMessageBox::Ok}) {
    for (const ButtonChoice& c : choices) {
      if (c.button == wanted) return wanted;
    }
  }
  return choices.back().button;
}

QWidget* OwnerWindow() {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  if (QWidget* active = QApplication::activeWindow()) return active;
  // Just after a dialog closes, the window manager may not yet have handed
  // activation back to the main window; the box still belongs over it.
  const CWnd* pMainWnd = AfxGetMainWnd();
  QWidget* pMain = pMainWnd != nullptr ? pMainWnd->m_hWnd : nullptr;
  return pMain != nullptr && pMain->isVisible() ? pMain->window() : nullptr;
}

}  // namespace

CQtMessageBoxPresenter::CQtMessageBoxPresenter(const CString& strCaption) : m_strCaption(strCaption) {}

int CQtMessageBoxPresenter::Show(const CString& text, UINT nType, UINT /*nIDHelp*/) {
  const std::vector<ButtonChoice> choices = ButtonsFor(nType);
  QMessageBox::StandardButtons buttons;
  for (const ButtonChoice& c : choices) buttons |= c.button;

  QPointer<QMessageBox> box = new QMessageBox(IconFor(nType), QString::fromStdString(m_strCaption.str()),
                                              QString::fromStdString(text.str()), buttons, OwnerWindow());
  box->setTextFormat(Qt::PlainText);
  box->setWindowModality(Qt::ApplicationModal);
  const size_t nDefault = (nType & MB_DEFMASK) >> 8;
  box->setDefaultButton(choices[nDefault < choices.size() ? nDefault : 0].button);
  box->setEscapeButton(EscapeButtonFor(choices));
  box->exec();
  if (!box) return IDCANCEL;  // destroyed with its owner while open
  const QMessageBox::StandardButton clicked = box->standardButton(box->clickedButton());
  delete box;

  for (const ButtonChoice& c : choices) {
    if (c.button == clicked) return c.nResult;
  }
  return choices.size() == 1 ? choices.front().nResult : IDCANCEL;
}
