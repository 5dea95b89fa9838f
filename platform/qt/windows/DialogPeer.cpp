/*
 * Builds the Qt dialog for a CDialog and wires it both ways. CreateDialogPeer makes the widget,
 * lets DialogTemplateBuilder fill it with controls, connects the buttons and hands the control
 * list to the peer. From then on clicks and close requests travel to the CDialog as WM_COMMAND,
 * while the CDialog drives the widget through the peer, whose End is what makes RunModal return.
 */
#include "platform/qt/windows/DialogPeer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <vector>

#include "platform/core/CDialog.h"
#include "platform/core/CWinApp.h"
#include "platform/qt/windows/DialogTemplateBuilder.h"
#include "platform/qt/windows/ScreenPlacement.h"
#include "platform/qt/windows/WidgetPeer.h"

namespace orlix::qt {

namespace {

// The Qt side of a running dialog: Esc, the close box and accept requests go
// back to the framework's handlers, which decide whether it ends.
class DialogWidget : public ScreenKept<QDialog> {
public:
  DialogWidget(CDialog& owner, QWidget* pParent) : ScreenKept(pParent), m_owner(owner) {}

  // The base version is not called, since it would close the dialog before the IDOK handler could
  // refuse.
  void accept() override { m_owner.SendMessage(WM_COMMAND, IDOK); }
  void reject() override { m_owner.SendMessage(WM_COMMAND, IDCANCEL); }

private:
  CDialog& m_owner;
};

class DialogPeer final : public WidgetPeerOf<CDialogPeer> {
public:
  DialogPeer(QDialog* pDialog, std::vector<DialogControl> controls)
      : WidgetPeerOf(pDialog), m_pDialog(pDialog), m_controls(std::move(controls)) {}

  void FocusFirstTabStop() override {
    // Goes by the template's styles in template order, so a control disabled or hidden since then
    // still counts.
    for (const DialogControl& control : m_controls) {
      if ((control.dwStyle & WS_TABSTOP) && !(control.dwStyle & WS_DISABLED) && (control.dwStyle & WS_VISIBLE)) {
        control.pWidget->setFocus();
        break;
      }
    }
  }
  void RunModal() override { m_pDialog->exec(); }
  void End(int nResult) override { m_pDialog->done(nResult); }
  HWND GetItem(int nID) const override {
    for (const DialogControl& control : m_controls) {
      // The first match wins: with several controls of id -1, the earliest in the template is
      // returned.
      if (control.nID == nID) return ToHandle(control.pWidget);
    }
    return nullptr;
  }

private:
  QDialog* m_pDialog;
  std::vector<DialogControl> m_controls;
};

// The widget that would own the dialog now.
QWidget* OwnerWidget(CWnd* pOwner) {
  if (pOwner == nullptr) pOwner = AfxGetMainWnd();
  // A child window as owner yields the top-level window around it.
  if (pOwner != nullptr && pOwner->m_hWnd != nullptr) return WidgetOf(*pOwner)->window();
  return QApplication::activeWindow();
}

}  // namespace

std::unique_ptr<CDialogPeer> CreateDialogPeer(CDialog& dialog, const CDialogTemplate& dialogTemplate, CWnd* pOwner) {
  auto* pDialog = new DialogWidget(dialog, OwnerWidget(pOwner));
  pDialog->setWindowModality(Qt::ApplicationModal);
  pDialog->setAttribute(Qt::WA_QuitOnClose, false);  // closing a dialog never ends the program
  std::vector<DialogControl> controls = DialogTemplateBuilder(dialogTemplate).Build(*pDialog);
  for (const DialogControl& control : controls) {
    if (auto* pButton = qobject_cast<QAbstractButton*>(control.pWidget)) {
      const int nID = control.nID;
      // The id is captured by value because the list is moved away below. The WORD cast keeps it
      // to 16 bits, so -1 is sent as 65535.
      QObject::connect(pButton, &QAbstractButton::clicked, pDialog,
                       [&dialog, nID] { dialog.SendMessage(WM_COMMAND, static_cast<WPARAM>(static_cast<WORD>(nID))); });
    }
  }
  return std::make_unique<DialogPeer>(pDialog, std::move(controls));
}

QWidget* DialogItem(const CDialog& dialog, int nID) {
  HWND hItem = nullptr;
  dialog.GetDlgItem(nID, &hItem);
  return ToWidget(hItem);
}

}  // namespace orlix::qt
