/*
 * Wraps the window system's menus in CMenu objects: the menus live in CMenuSystem, and a CMenu
 * holds a handle plus a note of whether it must destroy that menu. Reads and changes that name an
 * item first go through FindItem, which turns a command or position into a holder menu and a place
 * in it, and then act on that pair. Wrappers made by FromHandle sit in one map keyed by handle and
 * are deleted by AfxMenuDestroyed, so callers must not delete them. Menus made by CreateMenu or
 * CreatePopupMenu belong to their CMenu until they are appended to another menu.
 */
#include "platform/core/CMenu.h"

#include <unordered_map>

#include "platform/core/MenuSystem.h"
#include "platform/core/WindowSystem.h"

namespace {

// Serves both as the "no such item" answer and, in AppendMenu, as a position past the end of any
// menu.
const UINT kNoItem = static_cast<UINT>(-1);

// Null while there is no window system, so callers must allow for having no menus at all.
CMenuSystem* Menus() {
  CWindowSystem* pSystem = AfxGetWindowSystem();
  return pSystem != nullptr ? pSystem->GetMenuSystem() : nullptr;
}

// Wrappers that FromHandle made; each goes when its menu does.
std::unordered_map<HMENU, CMenu*>& MenuMap() {
  static std::unordered_map<HMENU, CMenu*> map;
  return map;
}

BOOL GetItem(HMENU hMenu, int nPos, CMenuItemInfo& item) {
  CMenuSystem* pMenus = Menus();
  return hMenu != nullptr && pMenus != nullptr && pMenus->GetItem(hMenu, nPos, item);
}

}  // namespace

// Handles without a wrapper are ignored. The entry leaves the map before the delete, and the
// handle is cleared so that the destructor returns at once instead of destroying a menu that is
// already gone.
void AfxMenuDestroyed(HMENU hMenu) {
  auto found = MenuMap().find(hMenu);
  if (found == MenuMap().end()) return;
  CMenu* pWrapper = found->second;
  MenuMap().erase(found);
  pWrapper->m_hMenu = nullptr;
  delete pWrapper;
}

CMenu::~CMenu() {
  if (m_hMenu == nullptr) return;
  auto it = MenuMap().find(m_hMenu);
  // Another CMenu may hold the same handle, such as the temporary ones in FindItem. Only the
  // wrapper that the map itself names may take the entry out.
  if (it != MenuMap().end() && it->second == this) MenuMap().erase(it);
  CMenuSystem* pMenus = Menus();
  if (m_bOwnsMenu && pMenus != nullptr) pMenus->DestroyMenu(m_hMenu);
}

// Repeated calls with one handle give the same object, so pointers to it can be compared and kept
// while the menu lives. The wrapper does not own the menu.
CMenu* CMenu::FromHandle(HMENU hMenu) {
  CMenuSystem* pMenus = Menus();
  if (hMenu == nullptr || pMenus == nullptr) return nullptr;
  auto it = MenuMap().find(hMenu);
  if (it != MenuMap().end()) return it->second;
  auto* pMenu = new CMenu(hMenu);
  MenuMap()[hMenu] = pMenu;
  pMenus->WatchMenu(hMenu);
  return pMenu;
}

// By position, only this menu is looked at. By command, the search goes depth first and the first
// match wins; popups and separators never match themselves. With items 10 and a popup holding 20
// and 21, looking for 21 gives the popup's handle and place 1. hHolder and nPos are written only
// on success.
BOOL CMenu::FindItem(UINT nIDOrPos, UINT nFlags, HMENU& hHolder, int& nPos) const {
  if ((nFlags & MF_BYPOSITION) != 0) {
    if (nIDOrPos >= static_cast<UINT>(GetMenuItemCount())) return FALSE;
    hHolder = m_hMenu;
    nPos = static_cast<int>(nIDOrPos);
    return TRUE;
  }
  CMenuItemInfo item;
  for (int i = 0; GetItem(m_hMenu, i, item); ++i) {
    if (item.hSubMenu != nullptr) {
      // The temporary wrapper neither owns the submenu nor enters the map, so its destruction
      // leaves the menu alone.
      if (CMenu(item.hSubMenu).FindItem(nIDOrPos, nFlags, hHolder, nPos)) return TRUE;
    } else if ((item.nState & MF_SEPARATOR) == 0 && item.nID == nIDOrPos) {
      hHolder = m_hMenu;
      nPos = i;
      return TRUE;
    }
  }
  return FALSE;
}

BOOL CMenu::CreatePopupMenu() { return Create(TRUE); }

BOOL CMenu::CreateMenu() { return Create(FALSE); }

// A CMenu that already has a handle refuses, since replacing it would lose the menu it holds.
BOOL CMenu::Create(BOOL bPopup) {
  CMenuSystem* pMenus = Menus();
  if (m_hMenu != nullptr || pMenus == nullptr) return FALSE;
  m_hMenu = pMenus->CreateMenu(bPopup);
  m_bOwnsMenu = m_hMenu != nullptr;
  return m_bOwnsMenu;
}

int CMenu::GetMenuItemCount() const {
  CMenuSystem* pMenus = Menus();
  if (m_hMenu == nullptr || pMenus == nullptr) return -1;
  return pMenus->GetItemCount(m_hMenu);
}

// A position without an item also gives (UINT)-1, so that answer alone does not prove that there
// is a popup.
UINT CMenu::GetMenuItemID(int nPos) const {
  CMenuItemInfo item;
  if (!GetItem(m_hMenu, nPos, item)) return kNoItem;
  if ((item.nState & MF_SEPARATOR) != 0) return 0;
  if (item.hSubMenu != nullptr) return kNoItem;
  return item.nID;
}

CMenu* CMenu::GetSubMenu(int nPos) const {
  CMenuItemInfo item;
  if (!GetItem(m_hMenu, nPos, item)) return nullptr;
  // An item without a submenu has a null handle, which FromHandle turns into a null result.
  return FromHandle(item.hSubMenu);
}

int CMenu::GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const {
  HMENU hHolder = nullptr;
  int nPos = 0;
  CMenuItemInfo item;
  if (FindItem(nIDItem, nFlags, hHolder, nPos)) GetItem(hHolder, nPos, item);
  rString = item.strText;
  return rString.GetLength();
}

// The "no such item" answer has every bit set, so compare with it before testing single flags such
// as MF_CHECKED.
UINT CMenu::GetMenuState(UINT nID, UINT nFlags) const {
  HMENU hHolder = nullptr;
  int nPos = 0;
  CMenuItemInfo item;
  if (!FindItem(nID, nFlags, hHolder, nPos) || !GetItem(hHolder, nPos, item)) return kNoItem;
  return item.nState;
}

BOOL CMenu::AppendMenu(UINT nFlags, UINT nIDNewItem, LPCTSTR lpszNewItem) {
  return InsertMenu(kNoItem, nFlags | MF_BYPOSITION, nIDNewItem, lpszNewItem);
}

BOOL CMenu::AppendMenu(UINT nFlags, CMenu* pPopup, LPCTSTR lpszNewItem) {
  CMenuSystem* pMenus = Menus();
  if (m_hMenu == nullptr || pPopup == nullptr || pPopup->m_hMenu == nullptr || pMenus == nullptr) return FALSE;
  if (!pMenus->AppendPopup(m_hMenu, pPopup->m_hMenu, nFlags, lpszNewItem)) return FALSE;
  // Ownership passes only after the append has succeeded; on failure pPopup still destroys its own
  // menu.
  pPopup->m_bOwnsMenu = FALSE;
  return TRUE;
}

// A position at or past the end appends. In a menu of three items, position 1 inserts before the
// second item, while the value AppendMenu passes leaves nPos at 3.
BOOL CMenu::InsertMenu(UINT nPosition, UINT nFlags, UINT nIDNewItem, LPCTSTR lpszNewItem) {
  CMenuSystem* pMenus = Menus();
  if (m_hMenu == nullptr || pMenus == nullptr) return FALSE;
  HMENU hHolder = m_hMenu;
  int nPos = GetMenuItemCount();
  if ((nFlags & MF_BYPOSITION) != 0) {
    if (nPosition < static_cast<UINT>(nPos)) nPos = static_cast<int>(nPosition);
  } else if (!FindItem(nPosition, MF_BYCOMMAND, hHolder, nPos)) {
    return FALSE;  // a command-positioned insert goes into the menu that holds that item
  }
  // The place is already worked out, so the position flag is dropped before the rest is handed on.
  return pMenus->InsertItem(hHolder, nPos, nFlags & ~static_cast<UINT>(MF_BYPOSITION), nIDNewItem, lpszNewItem);
}

BOOL CMenu::DeleteMenu(UINT nPosition, UINT nFlags) {
  HMENU hHolder = nullptr;
  int nPos = 0;
  if (!FindItem(nPosition, nFlags, hHolder, nPos)) return FALSE;
  return Menus()->DeleteItem(hHolder, nPos);
}

// The item is read before it is changed, so the result is the earlier state. Either MF_GRAYED or
// MF_DISABLED switches it off; MF_ENABLED is zero and cannot be tested for, so the absence of both
// means on.
UINT CMenu::EnableMenuItem(UINT nIDEnableItem, UINT nEnable) {
  HMENU hHolder = nullptr;
  int nPos = 0;
  CMenuItemInfo item;
  if (!FindItem(nIDEnableItem, nEnable, hHolder, nPos) || !GetItem(hHolder, nPos, item)) return kNoItem;
  Menus()->EnableItem(hHolder, nPos, (nEnable & (MF_GRAYED | MF_DISABLED)) == 0);
  return (item.nState & MF_GRAYED) != 0 ? MF_GRAYED : MF_ENABLED;
}

UINT CMenu::CheckMenuItem(UINT nIDCheckItem, UINT nCheck) {
  HMENU hHolder = nullptr;
  int nPos = 0;
  CMenuItemInfo item;
  if (!FindItem(nIDCheckItem, nCheck, hHolder, nPos) || !GetItem(hHolder, nPos, item)) return kNoItem;
  Menus()->CheckItem(hHolder, nPos, (nCheck & MF_CHECKED) != 0);
  return (item.nState & MF_CHECKED) != 0 ? MF_CHECKED : MF_UNCHECKED;
}

// nFlags only helps to find the item. Separators and popups are refused, as they have no command
// of their own to replace.
BOOL CMenu::ModifyMenu(UINT nPosition, UINT nFlags, UINT nIDNewItem, LPCTSTR lpszNewItem) {
  HMENU hHolder = nullptr;
  int nPos = 0;
  CMenuItemInfo item;
  if (!FindItem(nPosition, nFlags, hHolder, nPos) || !GetItem(hHolder, nPos, item)) return FALSE;
  if ((item.nState & (MF_SEPARATOR | MF_POPUP)) != 0) return FALSE;
  return Menus()->ModifyItem(hHolder, nPos, nIDNewItem, lpszNewItem);
}
