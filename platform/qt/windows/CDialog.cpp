/*
 * Runs a modal dialog built from a template resource. DoModal loads the template, builds a Qt
 * dialog with its controls, attaches it as this object's window and blocks in exec until EndDialog
 * stores a result and closes it. Button clicks, Esc and the close box become WM_COMMAND messages,
 * so the message map's handlers choose the ending. The widget and m_controls last only as long as
 * that one DoModal call.
 */
#include "platform/qt/windows/CDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QWidget>

#include "platform/core/CWinApp.h"
#include "platform/core/ErrorLine.h"
#include "platform/core/resources/Resources.h"
#include "platform/qt/windows/ScreenPlacement.h"

namespace {

// The Qt side of a running dialog: Esc, the close box and accept requests go
// back to the framework's handlers, which decide whether it ends.
class DialogWidget : public orlix::qt::ScreenKept<QDialog> {
public:
  DialogWidget(CDialog& owner, QWidget* pParent) : ScreenKept(pParent), m_owner(owner) {}

  void accept() override { m_owner.SendMessage(WM_COMMAND, IDOK); }
  void reject() override { m_owner.SendMessage(WM_COMMAND, IDCANCEL); }

private:
  CDialog& m_owner;
};

}  // namespace

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
  ON_COMMAND(IDOK, OnOK)
  ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd) : m_nIDTemplate(nIDTemplate) { m_pParentWnd = pParentWnd; }

CDialog::~CDialog() = default;

QWidget* CDialog::FindOwnerWidget() const {
  CWnd* pOwner = m_pParentWnd ? m_pParentWnd : AfxGetMainWnd();
  if (pOwner && pOwner->m_hWnd) return pOwner->m_hWnd->window();
  return QApplication::activeWindow();
}

int CDialog::DoModal() {
  // A nested call would overwrite the window and controls of the running dialog, so it fails with
  // -1.
  if (m_bRunning) return -1;
  CDialogTemplate dialogTemplate;
  CString strError;
  if (!AfxLoadDialogTemplate(m_nIDTemplate, dialogTemplate, &strError)) {
    AfxErrorLine("Dialog %u cannot be shown: %s", m_nIDTemplate, strError.GetString());
    return -1;
  }

  auto* pDialog = new DialogWidget(*this, FindOwnerWidget());
  pDialog->setWindowModality(Qt::ApplicationModal);
  pDialog->setAttribute(Qt::WA_QuitOnClose, false);  // closing a dialog never ends the program
  m_controls = orlix::qt::DialogTemplateBuilder(dialogTemplate).Build(*pDialog);
  for (const orlix::qt::DialogControl& control : m_controls) {
    if (auto* pButton = qobject_cast<QAbstractButton*>(control.pWidget)) {
      // Narrowing to WORD keeps the high half of wParam zero: an ID of -1 is sent as 65535, not
      // sign-extended.
      const int nID = control.nID;
      QObject::connect(pButton, &QAbstractButton::clicked, pDialog,
                       [this, nID] { SendMessage(WM_COMMAND, static_cast<WPARAM>(static_cast<WORD>(nID))); });
    }
  }
  Attach(pDialog);
  m_nModalResult = -1;
  // Reset before OnInitDialog, which may itself call EndDialog; exec is then skipped, as it would
  // show the dialog again and wait.
  m_bEnded = false;
  m_bRunning = true;

  if (OnInitDialog()) {
    for (const orlix::qt::DialogControl& control : m_controls) {
      if ((control.dwStyle & WS_TABSTOP) && !(control.dwStyle & WS_DISABLED) && (control.dwStyle & WS_VISIBLE)) {
        control.pWidget->setFocus();
        break;
      }
    }
  }
  if (!m_bEnded) pDialog->exec();

  m_bRunning = false;
  // These entries point at child widgets that the delete below destroys, so they go first.
  m_controls.clear();
  delete Detach();
  return m_nModalResult;
}

BOOL CDialog::OnInitDialog() {
  UpdateData(FALSE);
  return TRUE;
}

void CDialog::EndDialog(int nResult) {
  m_nModalResult = nResult;
  m_bEnded = true;
  // Before the window is attached the cast gives null, and only the result is stored.
  if (auto* pDialog = qobject_cast<QDialog*>(m_hWnd)) pDialog->done(nResult);
}

BOOL CDialog::UpdateData(BOOL bSaveAndValidate) {
  CDataExchange dx(this, bSaveAndValidate);
  DoDataExchange(&dx);
  return TRUE;
}

QWidget* CDialog::GetDlgItem(int nID) const {
  for (const orlix::qt::DialogControl& control : m_controls) {
    if (control.nID == nID) return control.pWidget;
  }
  return nullptr;
}

void CDialog::OnOK() {
  if (!UpdateData(TRUE)) return;
  EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::DoDataExchange(CDataExchange* /*pDX*/) {}
