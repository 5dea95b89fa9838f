/*
 * Searches a window's descendants for the control that answers a mnemonic letter and acts on the
 * first match only.
 */
#include "platform/qt/input/DialogMnemonics.h"

#include <QAbstractButton>
#include <QKeySequence>
#include <QLabel>
#include <QWidget>

namespace orlix::qt {
namespace {

// The window test leaves out controls of child dialogs, which findChildren returns too.
bool CanChoose(const QWidget* pWidget, const QWidget* pWindow) {
  return pWidget->window() == pWindow && pWidget->isVisible() && pWidget->isEnabled();
}

}  // namespace

bool ChooseMnemonic(QWidget* pWindow, QChar letter) {
  // Qt's letter key codes are the uppercase code points, so 'f' becomes Alt+F.
  const QKeySequence wanted(QKeyCombination(Qt::AltModifier, Qt::Key(letter.toUpper().unicode())));
  for (QWidget* pWidget : pWindow->findChildren<QWidget*>()) {
    if (!CanChoose(pWidget, pWindow)) continue;
    if (auto* pButton = qobject_cast<QAbstractButton*>(pWidget); pButton != nullptr && pButton->shortcut() == wanted) {
      if (pButton->focusPolicy() != Qt::NoFocus) pButton->setFocus(Qt::ShortcutFocusReason);
      // The button is released, and clicked, only after a short delay, so the caller gets true
      // before the click's handlers run.
      pButton->animateClick();
      return true;
    }
    auto* pLabel = qobject_cast<QLabel*>(pWidget);
    if (pLabel != nullptr && pLabel->buddy() != nullptr && CanChoose(pLabel->buddy(), pWindow) &&
        QKeySequence::mnemonic(pLabel->text()) == wanted) {
      pLabel->buddy()->setFocus(Qt::ShortcutFocusReason);
      return true;
    }
  }
  return false;
}

}  // namespace orlix::qt
