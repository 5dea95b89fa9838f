/*
 * Answers a screen reader's questions about one plain popup menu item straight from its QAction
 * and QMenu, keeping no copy of text or state. UseMenuItemAccessible registers a factory, which
 * pairs an action Qt asks about with a menu that holds it. Both are held through QPointers, so
 * either may be destroyed while the interface lives on; the methods then give null or empty
 * answers. Commands go the other way, through doAction, which closes the popups and triggers the
 * action.
 */
#include "platform/qt/accessibility/MenuItemAccessible.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QWindow>

namespace {

// The part of an item's text that the menu draws as its label.
QString LabelOf(const QAction* pAction) { return pAction->text().section(u'\t', 0, 0); }

// The label as read aloud: "&&" is a literal '&', any other '&' marks the mnemonic.
QString WithoutMnemonic(const QString& strLabel) {
  QString strName;
  for (qsizetype i = 0; i < strLabel.size(); ++i) {
    if (strLabel[i] == u'&') {
      // A lone '&' at the very end is dropped too; the size test comes first so that the next
      // character is not read past the end.
      if (i + 1 >= strLabel.size() || strLabel[i + 1] != u'&') continue;
      // Steps onto the second '&' so that the pair adds just one: "R&&D &Notes" becomes "R&D
      // Notes".
      ++i;
    }
    strName += strLabel[i];
  }
  return strName;
}

// A Qt shortcut first, as Qt's own items report it, then our key hint, then
// the mnemonic.
QString AcceleratorOf(const QAction* pAction) {
  if (!pAction->shortcut().isEmpty()) return pAction->shortcut().toString(QKeySequence::NativeText);
  // Without a tab this section is empty and the mnemonic below is used.
  QString strHint = pAction->text().section(u'\t', 1).trimmed();
  if (!strHint.isEmpty()) return strHint;
  return QKeySequence::mnemonic(LabelOf(pAction)).toString(QKeySequence::NativeText);
}

// As a click does: the open popups close before the command runs.
void ClosePopups() {
  // Nested submenus close one at a time, innermost first; the limit ends the loop should a popup
  // stay active although close() succeeded.
  for (int nLeft = 100; nLeft > 0; --nLeft) {
    QWidget* pPopup = QApplication::activePopupWidget();
    if (pPopup == nullptr || !pPopup->close()) return;
  }
}

QAccessibleInterface* CreateMenuItemAccessible(const QString& /*className*/, QObject* pObject) {
  auto* pAction = qobject_cast<QAction*>(pObject);
  if (pAction == nullptr || pAction->menu() != nullptr) return nullptr;
  // An action can sit in several widgets; the first menu found becomes the parent and gives the
  // position.
  for (QObject* pOwner : pAction->associatedObjects()) {
    if (auto* pMenu = qobject_cast<QMenu*>(pOwner)) return new orlix::qt::MenuItemAccessible(pMenu, pAction);
  }
  return nullptr;
}

}  // namespace

namespace orlix::qt {

MenuItemAccessible::MenuItemAccessible(QMenu* pMenu, QAction* pAction) : m_pMenu(pMenu), m_pAction(pAction) {}

bool MenuItemAccessible::isValid() const { return !m_pMenu.isNull() && !m_pAction.isNull(); }

QObject* MenuItemAccessible::object() const { return m_pAction; }

QWindow* MenuItemAccessible::window() const { return m_pMenu ? m_pMenu->window()->windowHandle() : nullptr; }

QAccessibleInterface* MenuItemAccessible::parent() const {
  return m_pMenu ? QAccessible::queryAccessibleInterface(m_pMenu.data()) : nullptr;
}

QAccessibleInterface* MenuItemAccessible::child(int /*index*/) const { return nullptr; }

int MenuItemAccessible::childCount() const { return 0; }

int MenuItemAccessible::indexOfChild(const QAccessibleInterface* /*pChild*/) const { return -1; }

QAccessibleInterface* MenuItemAccessible::childAt(int /*x*/, int /*y*/) const { return nullptr; }

QString MenuItemAccessible::text(QAccessible::Text t) const {
  if (!isValid() || m_pAction->isSeparator()) return {};
  if (t == QAccessible::Name) return WithoutMnemonic(LabelOf(m_pAction));
  if (t == QAccessible::Accelerator) return AcceleratorOf(m_pAction);
  return {};
}

void MenuItemAccessible::setText(QAccessible::Text /*t*/, const QString& /*text*/) {}

QRect MenuItemAccessible::rect() const {
  if (!isValid()) return {};
  // The geometry is relative to the menu, but callers expect screen coordinates: an item at (4,
  // 30) in a menu at (200, 100) is reported at (204, 130).
  return m_pMenu->actionGeometry(m_pAction).translated(m_pMenu->mapToGlobal(QPoint(0, 0)));
}

QAccessible::Role MenuItemAccessible::role() const {
  return isValid() && m_pAction->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
}

QAccessible::State MenuItemAccessible::state() const {
  QAccessible::State s;
  if (!isValid()) {
    s.invalid = true;
    return s;
  }
  s.invisible = !m_pMenu->isVisible() || !m_pAction->isVisible();
  s.focused = m_pMenu->activeAction() == m_pAction;
  s.disabled = m_pAction->isSeparator() || !m_pAction->isEnabled();
  s.checkable = m_pAction->isCheckable();
  s.checked = m_pAction->isChecked();
  return s;
}

void* MenuItemAccessible::interface_cast(QAccessible::InterfaceType type) {
  // The cast matters: the action interface is the second base, so its address differs from that of
  // this, and a void* cannot be adjusted later.
  return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
}

QStringList MenuItemAccessible::actionNames() const {
  if (!isValid() || m_pAction->isSeparator()) return {};
  return {pressAction()};
}

void MenuItemAccessible::doAction(const QString& actionName) {
  if (actionName != pressAction() || !isValid() || m_pAction->isSeparator() || !m_pAction->isEnabled()) return;
  // The copy is local because Qt can delete this interface along with its action, after which
  // m_pAction must not be read.
  QPointer<QAction> pAction = m_pAction;  // closing the popup may take this item away
  // While this menu is closed, any open popup belongs to something else and stays up.
  if (m_pMenu->isVisible()) ClosePopups();
  if (pAction) pAction->trigger();
}

QStringList MenuItemAccessible::keyBindingsForAction(const QString& actionName) const {
  if (actionName != pressAction() || !isValid()) return {};
  QString strAccelerator = text(QAccessible::Accelerator);
  return strAccelerator.isEmpty() ? QStringList() : QStringList{strAccelerator};
}

void UseMenuItemAccessible() {
  static const bool bInstalled = [] {
    QAccessible::installFactory(CreateMenuItemAccessible);
    return true;
  }();
  (void)bInstalled;
}

}  // namespace orlix::qt
