/*
 * Carries out the framework's menu operations directly on Qt widgets: a handle is the address of a
 * QMenuBar or QMenu, and a position is an index into that widget's actions. NewItem makes an
 * action as a child of its menu, and a chosen action climbs those parents to find the frame for
 * its command. A popup therefore has to be attached to its parent menu before its commands can
 * arrive.
 */
#include "platform/qt/windows/QtMenuSystem.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "platform/core/MenuSystem.h"
#include "platform/qt/accessibility/MenuItemAccessible.h"
#include "platform/qt/strings/QtStrings.h"
#include "platform/qt/windows/MenuCommands.h"
#include "platform/qt/windows/MenuItems.h"

namespace orlix::qt {

namespace {

// Null when nPos is negative or past the end; the callers rely on this as their range check.
QAction* ItemAt(HMENU hMenu, int nPos) { return MenuWidget(hMenu)->actions().value(nPos); }

QAction* NewItem(QWidget* pMenu, UINT nFlags, UINT nID, LPCTSTR lpszText) {
  UseMenuItemAccessible();  // a screen reader reads the item without its key hint's tab
  auto* pAction = new QAction(pMenu);
  // A separator stops here with no command number or connection.
  if ((nFlags & MF_SEPARATOR) != 0) {
    pAction->setSeparator(true);
    return pAction;
  }
  SetMenuItemText(pAction, CString(lpszText));
  SetMenuItemID(pAction, nID);
  pAction->setEnabled((nFlags & (MF_GRAYED | MF_DISABLED)) == 0);
  // setChecked has no effect on an action that is not checkable, so setCheckable comes first.
  if ((nFlags & MF_CHECKED) != 0) {
    pAction->setCheckable(true);
    pAction->setChecked(true);
  }
  ConnectMenuCommand(pAction);
  return pAction;
}

class QtMenuSystem final : public CMenuSystem {
public:
  HMENU CreateMenu(BOOL bPopup) override { return bPopup ? ToMenuHandle(new QMenu()) : ToMenuHandle(new QMenuBar()); }
  void DestroyMenu(HMENU hMenu) override {
    QWidget* pMenu = MenuWidget(hMenu);
    // A menu with a Qt parent is left for that parent to delete.
    if (pMenu->parent() == nullptr) delete pMenu;
  }
  void WatchMenu(HMENU hMenu) override {
    // By the time destroyed is sent the widget part is already gone, so the handler uses the
    // handle only as a value.
    QObject::connect(MenuWidget(hMenu), &QObject::destroyed, [hMenu] { AfxMenuDestroyed(hMenu); });
  }
  int GetItemCount(HMENU hMenu) const override { return static_cast<int>(MenuWidget(hMenu)->actions().size()); }
  BOOL GetItem(HMENU hMenu, int nPos, CMenuItemInfo& item) const override {
    QAction* pAction = ItemAt(hMenu, nPos);
    if (pAction == nullptr) return FALSE;
    item.nID = pAction->isSeparator() ? 0 : MenuItemID(pAction);
    item.strText = ToCString(pAction->text());
    item.hSubMenu = pAction->menu() != nullptr ? ToMenuHandle(pAction->menu()) : nullptr;
    // A grayed and checked item gives MF_GRAYED | MF_CHECKED. One made with MF_DISABLED also reads
    // back as MF_GRAYED, since Qt keeps a single enabled flag.
    item.nState = 0;
    if (!pAction->isEnabled()) item.nState |= MF_GRAYED;
    if (pAction->isChecked()) item.nState |= MF_CHECKED;
    if (pAction->isSeparator()) item.nState |= MF_SEPARATOR;
    if (item.hSubMenu != nullptr) item.nState |= MF_POPUP;
    return TRUE;
  }
  BOOL InsertItem(HMENU hMenu, int nPos, UINT nFlags, UINT nID, LPCTSTR lpszText) override {
    QWidget* pMenu = MenuWidget(hMenu);
    // In a menu of three items, position 1 inserts before the second; position 3 finds no action,
    // and insertAction then appends.
    pMenu->insertAction(ItemAt(hMenu, nPos), NewItem(pMenu, nFlags, nID, lpszText));
    return TRUE;
  }
  // Fails if hPopup is not a QMenu. Its window flags are handed to setParent, which would
  // otherwise reset them and make the popup a plain child widget.
  BOOL AppendPopup(HMENU hMenu, HMENU hPopup, UINT nFlags, LPCTSTR lpszText) override {
    auto* pQMenu = qobject_cast<QMenu*>(MenuWidget(hPopup));
    if (pQMenu == nullptr) return FALSE;
    // The popup joins this menu's object tree, so commands find their frame.
    pQMenu->setParent(MenuWidget(hMenu), pQMenu->windowFlags());
    pQMenu->setTitle(ToQString(lpszText));
    QAction* pAction = pQMenu->menuAction();
    pAction->setEnabled((nFlags & (MF_GRAYED | MF_DISABLED)) == 0);
    MenuWidget(hMenu)->addAction(pAction);
    return TRUE;
  }
  // The enabled and checked states stay as they are. The command handler reads the number when the
  // item is chosen, so a new one needs no new connection.
  BOOL ModifyItem(HMENU hMenu, int nPos, UINT nID, LPCTSTR lpszText) override {
    QAction* pAction = ItemAt(hMenu, nPos);
    if (pAction == nullptr) return FALSE;
    SetMenuItemText(pAction, CString(lpszText));
    SetMenuItemID(pAction, nID);
    return TRUE;
  }
  BOOL DeleteItem(HMENU hMenu, int nPos) override {
    QAction* pAction = ItemAt(hMenu, nPos);
    if (pAction == nullptr) return FALSE;
    // The list is a copy, so removing the action from its widgets does not disturb the loop.
    for (QObject* pObject : pAction->associatedObjects()) {
      if (auto* pWidget = qobject_cast<QWidget*>(pObject)) pWidget->removeAction(pAction);
    }
    if (QMenu* pSub = pAction->menu()) {
      delete pSub;  // its menu action goes with it
    } else {
      delete pAction;
    }
    return TRUE;
  }
  void EnableItem(HMENU hMenu, int nPos, BOOL bEnable) override {
    if (QAction* pAction = ItemAt(hMenu, nPos)) pAction->setEnabled(bEnable != FALSE);
  }
  void CheckItem(HMENU hMenu, int nPos, BOOL bCheck) override {
    if (QAction* pAction = ItemAt(hMenu, nPos)) {
      pAction->setCheckable(true);
      pAction->setChecked(bCheck != FALSE);
    }
  }
};

}  // namespace

// Made on the first call and shared from then on; it has no fields, as the menus' state lives in
// the widgets.
CMenuSystem& GetMenuSystem() {
  static QtMenuSystem system;
  return system;
}

}  // namespace orlix::qt
