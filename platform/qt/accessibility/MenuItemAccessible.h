// What a screen reader reads for a popup menu's item. Our items carry their
// key hint after a tab in the text and no Qt shortcut (keys are the frame's
// accelerators), so Qt alone would read "New\tCtrl+N" as the name and the
// mnemonic as the accelerator. Here the name is the text before the tab
// without its '&'s, and the accelerator is the key hint, or the mnemonic
// when there is none.
#pragma once

#include <QAccessibleActionInterface>
#include <QAccessibleInterface>
#include <QPointer>

class QAction;
class QMenu;

namespace orlix::qt {

class MenuItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
  MenuItemAccessible(QMenu* pMenu, QAction* pAction);

  bool isValid() const override;
  QObject* object() const override;
  QWindow* window() const override;
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int index) const override;
  int childCount() const override;
  int indexOfChild(const QAccessibleInterface* pChild) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QString text(QAccessible::Text t) const override;
  void setText(QAccessible::Text t, const QString& text) override;
  QRect rect() const override;
  QAccessible::Role role() const override;
  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  QStringList actionNames() const override;
  void doAction(const QString& actionName) override;
  QStringList keyBindingsForAction(const QString& actionName) const override;

private:
  QPointer<QMenu> m_pMenu;
  QPointer<QAction> m_pAction;
};

// Makes Qt use MenuItemAccessible for the plain items of every popup menu;
// items that open a submenu keep Qt's own. Call it before the first item is
// read; calling it again does nothing.
void UseMenuItemAccessible();

}  // namespace orlix::qt
