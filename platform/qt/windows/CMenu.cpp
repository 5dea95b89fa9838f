/*
 * Implements menus as thin wrappers over QMenuBar and QMenu, where an item is a QAction carrying
 * its command number in a dynamic property. Most operations find the action by position or command
 * through FindMenuItem and then read or change it directly, so there is no second item list to
 * keep in step. FromHandle registers its wrappers in a map keyed by widget and frees them when the
 * widget is destroyed. Menus made by CreateMenu or CreatePopupMenu stay outside that map and own
 * their widget until AppendMenu hands it to a parent menu.
 */
#include "platform/core/CMenu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QVariant>
#include <memory>
#include <unordered_map>

#include "platform/qt/accessibility/MenuItemAccessible.h"
#include "platform/qt/strings/QtStrings.h"
#include "platform/qt/windows/MenuCommands.h"
#include "platform/qt/windows/MenuItems.h"

using orlix::qt::FindMenuItem;
using orlix::qt::MenuItemID;
using orlix::qt::MenuWidget;
using orlix::qt::ToCString;
using orlix::qt::ToMenuHandle;
using orlix::qt::ToQString;

namespace {

const char* const kItemIdProperty = "orlixCommandId";

// Wrappers that FromHandle made; each goes when its menu does.
std::unordered_map<QWidget*, CMenu*>& MenuMap() {
  static std::unordered_map<QWidget*, CMenu*> map;
  return map;
}

QList<QAction*> ItemsOf(QWidget* pMenu) { return pMenu ? pMenu->actions() : QList<QAction*>(); }

// Returns an action that is a child of pMenu but not yet listed in it; the caller inserts it. A
// separator leaves early, with no text, number or command connection.
QAction* NewItem(QWidget* pMenu, UINT nFlags, UINT nID, LPCTSTR lpszText) {
  orlix::qt::UseMenuItemAccessible();  // a screen reader reads the item without its key hint's tab
  auto* pAction = new QAction(pMenu);
  if ((nFlags & MF_SEPARATOR) != 0) {
    pAction->setSeparator(true);
    return pAction;
  }
  orlix::qt::SetMenuItemText(pAction, CString(lpszText));
  orlix::qt::SetMenuItemID(pAction, nID);
  // Grayed and disabled are one state here, and GetMenuState reports either as MF_GRAYED.
  pAction->setEnabled((nFlags & (MF_GRAYED | MF_DISABLED)) == 0);
  if ((nFlags & MF_CHECKED) != 0) {
    pAction->setCheckable(true);
    pAction->setChecked(true);
  }
  orlix::qt::ConnectMenuCommand(pAction);
  return pAction;
}

}  // namespace

CMenu::~CMenu() {
  if (QWidget* pMenu = MenuWidget(*this)) {
    auto it = MenuMap().find(pMenu);
    // Two wrappers can refer to one widget, so only the registered one may remove the entry.
    if (it != MenuMap().end() && it->second == this) MenuMap().erase(it);
    // A widget with a parent is left for that parent to delete. Deleting it here also fires the
    // handler set in FromHandle, which frees a separately registered wrapper.
    if (m_bOwnsMenu && pMenu->parent() == nullptr) delete pMenu;
  }
}

CMenu* CMenu::FromHandle(HMENU hMenu) {
  QWidget* pMenuWidget = MenuWidget(hMenu);
  if (pMenuWidget == nullptr) return nullptr;
  auto it = MenuMap().find(pMenuWidget);
  if (it != MenuMap().end()) return it->second;
  auto* pMenu = new CMenu(hMenu);
  MenuMap()[pMenuWidget] = pMenu;
  // The widget is already being destroyed, so its pointer serves only as a key. The entry is
  // erased and m_hMenu cleared before the delete, which keeps the destructor from touching the
  // dying widget. If the wrapper went earlier, no entry is found and nothing happens.
  QObject::connect(pMenuWidget, &QObject::destroyed, [pMenuWidget] {
    auto found = MenuMap().find(pMenuWidget);
    if (found == MenuMap().end()) return;
    CMenu* pWrapper = found->second;
    MenuMap().erase(found);
    pWrapper->m_hMenu = nullptr;
    delete pWrapper;
  });
  return pMenu;
}

BOOL CMenu::CreatePopupMenu() {
  // Replacing an existing handle would lose track of the first menu, so a wrapper that has one
  // refuses.
  if (m_hMenu != nullptr) return FALSE;
  m_hMenu = ToMenuHandle(new QMenu());
  m_bOwnsMenu = TRUE;
  return TRUE;
}

BOOL CMenu::CreateMenu() {
  if (m_hMenu != nullptr) return FALSE;
  m_hMenu = ToMenuHandle(new QMenuBar());
  m_bOwnsMenu = TRUE;
  return TRUE;
}

int CMenu::GetMenuItemCount() const {
  if (m_hMenu == nullptr) return -1;
  return static_cast<int>(ItemsOf(MenuWidget(*this)).size());
}

UINT CMenu::GetMenuItemID(int nPos) const {
  QList<QAction*> items = ItemsOf(MenuWidget(*this));
  // An invalid position gives the same -1 as a popup, so callers that must tell them apart check
  // the count first.
  if (nPos < 0 || nPos >= items.size()) return static_cast<UINT>(-1);
  QAction* pAction = items[nPos];
  if (pAction->isSeparator()) return 0;
  if (pAction->menu() != nullptr) return static_cast<UINT>(-1);
  return MenuItemID(pAction);
}

CMenu* CMenu::GetSubMenu(int nPos) const {
  QList<QAction*> items = ItemsOf(MenuWidget(*this));
  if (nPos < 0 || nPos >= items.size() || items[nPos]->menu() == nullptr) return nullptr;
  return FromHandle(ToMenuHandle(items[nPos]->menu()));
}

// By position, only this menu's own items count. By command, the search goes depth first in item
// order and returns the first match: with a popup holding 20 ahead of a plain item 20, the popup's
// item wins. A popup's own action is never matched by command.
QAction* orlix::qt::FindMenuItem(const CMenu& menu, UINT nIDOrPos, UINT nFlags) {
  QList<QAction*> items = ItemsOf(MenuWidget(menu));
  if ((nFlags & MF_BYPOSITION) != 0) {
    if (nIDOrPos >= static_cast<UINT>(items.size())) return nullptr;
    return items[static_cast<int>(nIDOrPos)];
  }
  for (QAction* pAction : items) {
    if (pAction->menu() != nullptr) {
      if (QAction* pFound = FindMenuItem(*CMenu::FromHandle(ToMenuHandle(pAction->menu())), nIDOrPos, nFlags))
        return pFound;
    } else if (!pAction->isSeparator() && MenuItemID(pAction) == nIDOrPos) {
      return pAction;
    }
  }
  return nullptr;
}

// The text includes the mnemonic and any tab part. A missing item gives an empty string and 0,
// just like an item without text.
int CMenu::GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const {
  QAction* pAction = FindMenuItem(*this, nIDItem, nFlags);
  rString = pAction ? ToCString(pAction->text()) : CString();
  return rString.GetLength();
}

UINT CMenu::GetMenuState(UINT nID, UINT nFlags) const {
  QAction* pAction = FindMenuItem(*this, nID, nFlags);
  // This value has every bit set, so compare against it before testing single flags.
  if (pAction == nullptr) return static_cast<UINT>(-1);
  UINT nState = 0;
  if (!pAction->isEnabled()) nState |= MF_GRAYED;
  if (pAction->isChecked()) nState |= MF_CHECKED;
  if (pAction->isSeparator()) nState |= MF_SEPARATOR;
  if (pAction->menu() != nullptr) nState |= MF_POPUP;
  return nState;
}

BOOL CMenu::AppendMenu(UINT nFlags, UINT nIDNewItem, LPCTSTR lpszNewItem) {
  // The largest UINT is never below the item count, so InsertMenu finds no item to insert before
  // and adds at the end.
  return InsertMenu(static_cast<UINT>(-1), nFlags | MF_BYPOSITION, nIDNewItem, lpszNewItem);
}

BOOL CMenu::AppendMenu(UINT nFlags, CMenu* pPopup, LPCTSTR lpszNewItem) {
  if (m_hMenu == nullptr || pPopup == nullptr) return FALSE;
  auto* pQMenu = qobject_cast<QMenu*>(MenuWidget(*pPopup));
  if (pQMenu == nullptr) return FALSE;
  // The popup joins this menu's object tree, so commands find their frame.
  pQMenu->setParent(MenuWidget(*this), pQMenu->windowFlags());
  // The parent menu's widget now deletes the popup, so pPopup's destructor must not.
  pPopup->m_bOwnsMenu = FALSE;
  pQMenu->setTitle(ToQString(lpszNewItem));
  QAction* pAction = pQMenu->menuAction();
  pAction->setEnabled((nFlags & (MF_GRAYED | MF_DISABLED)) == 0);
  MenuWidget(*this)->addAction(pAction);
  return TRUE;
}

// A position past the end appends, while an unknown command fails before any action is created.
BOOL CMenu::InsertMenu(UINT nPosition, UINT nFlags, UINT nIDNewItem, LPCTSTR lpszNewItem) {
  if (m_hMenu == nullptr) return FALSE;
  QAction* pBefore = nullptr;
  if ((nFlags & MF_BYPOSITION) != 0) {
    QList<QAction*> items = ItemsOf(MenuWidget(*this));
    if (nPosition < static_cast<UINT>(items.size())) pBefore = items[static_cast<int>(nPosition)];
  } else {
    pBefore = FindMenuItem(*this, nPosition, MF_BYCOMMAND);
    if (pBefore == nullptr) return FALSE;
  }
  QWidget* pMenu = MenuWidget(*this);
  QAction* pAction = NewItem(pMenu, nFlags, nIDNewItem, lpszNewItem);
  // A command-positioned insert goes into the menu that holds that item.
  QWidget* pTarget = pMenu;
  // Inserting before command 20 through the menu bar, when 20 sits in a popup, finds no such
  // action in the bar's own list. The popup showing it becomes the target and also the new
  // action's parent, so the item lives as long as the menu that holds it.
  if (pBefore != nullptr && !pMenu->actions().contains(pBefore)) {
    for (QObject* pObject : pBefore->associatedObjects()) {
      if (auto* pWidget = qobject_cast<QMenu*>(pObject)) pTarget = pWidget;
    }
    pAction->setParent(pTarget);
  }
  pTarget->insertAction(pBefore, pAction);
  return TRUE;
}

BOOL CMenu::DeleteMenu(UINT nPosition, UINT nFlags) {
  QAction* pAction = FindMenuItem(*this, nPosition, nFlags);
  if (pAction == nullptr) return FALSE;
  // The list is returned by value, so removing the action from its widgets does not disturb the
  // loop.
  for (QObject* pObject : pAction->associatedObjects()) {
    if (auto* pWidget = qobject_cast<QWidget*>(pObject)) pWidget->removeAction(pAction);
  }
  // Reached only by position, since a command lookup never returns a popup; its whole content is
  // deleted too.
  if (QMenu* pSub = pAction->menu()) {
    delete pSub;  // its menu action goes with it
  } else {
    delete pAction;
  }
  return TRUE;
}

UINT CMenu::EnableMenuItem(UINT nIDEnableItem, UINT nEnable) {
  // nEnable carries both the lookup mode and the new state, as in MF_BYPOSITION | MF_GRAYED.
  QAction* pAction = FindMenuItem(*this, nIDEnableItem, nEnable);
  if (pAction == nullptr) return static_cast<UINT>(-1);
  UINT nPrevious = pAction->isEnabled() ? MF_ENABLED : MF_GRAYED;
  pAction->setEnabled((nEnable & (MF_GRAYED | MF_DISABLED)) == 0);
  return nPrevious;
}

UINT CMenu::CheckMenuItem(UINT nIDCheckItem, UINT nCheck) {
  QAction* pAction = FindMenuItem(*this, nIDCheckItem, nCheck);
  if (pAction == nullptr) return static_cast<UINT>(-1);
  UINT nPrevious = pAction->isChecked() ? MF_CHECKED : MF_UNCHECKED;
  // Qt checks only checkable actions. The item stays checkable even when unchecked here, so
  // triggering it later toggles its mark.
  pAction->setCheckable(true);
  pAction->setChecked((nCheck & MF_CHECKED) != 0);
  return nPrevious;
}

BOOL CMenu::ModifyMenu(UINT nPosition, UINT nFlags, UINT nIDNewItem, LPCTSTR lpszNewItem) {
  QAction* pAction = FindMenuItem(*this, nPosition, nFlags);
  // Separators and popups are refused. For other items nFlags serves only the lookup, and the
  // enabled and checked states are kept.
  if (pAction == nullptr || pAction->isSeparator() || pAction->menu() != nullptr) return FALSE;
  orlix::qt::SetMenuItemText(pAction, CString(lpszNewItem));
  orlix::qt::SetMenuItemID(pAction, nIDNewItem);
  return TRUE;
}

void orlix::qt::SetMenuItemText(QAction* pAction, const CString& strText) {
  // The framework's '&' mnemonics are Qt's; the part after a tab is drawn by
  // QMenu as the key hint, with no Qt shortcut behind it.
  pAction->setText(ToQString(strText));
}

UINT orlix::qt::MenuItemID(const QAction* pAction) {
  QVariant value = pAction->property(kItemIdProperty);
  // An action that was never given a number reads as 0, the value GetMenuItemID also returns for
  // separators.
  return value.isValid() ? value.toUInt() : 0;
}

void orlix::qt::SetMenuItemID(QAction* pAction, UINT nID) { pAction->setProperty(kItemIdProperty, nID); }
