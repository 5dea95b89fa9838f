// A menu: the frame's menu bar or one of its popups, a list of items each
// with a command number, text, enabled and checked state. An item's "\t"
// part is shown as its key hint only, since keys are the frame's
// accelerators. The windowing half keeps the menus (MenuSystem.h).
#pragma once

#include "platform/core/CString.h"
#include "platform/core/StandardIds.h"
#include "platform/core/Types.h"

#ifndef MF_BYCOMMAND
#define MF_BYCOMMAND 0x0000
#endif
#ifndef MF_BYPOSITION
#define MF_BYPOSITION 0x0400
#endif
#ifndef MF_ENABLED
#define MF_ENABLED 0x0000
#endif
#ifndef MF_UNCHECKED
#define MF_UNCHECKED 0x0000
#endif

class CMenu {
public:
  CMenu() = default;
  explicit CMenu(HMENU hMenu) : m_hMenu(hMenu) {}
  ~CMenu();
  CMenu(const CMenu&) = delete;
  CMenu& operator=(const CMenu&) = delete;

  HMENU m_hMenu = nullptr;  // a menu bar or a popup

  // The wrapper of a menu; one per menu, living as long as the menu.
  static CMenu* FromHandle(HMENU hMenu);

  BOOL CreatePopupMenu();
  BOOL CreateMenu();

  int GetMenuItemCount() const;
  // The command of the item at nPos: 0 for a separator, (UINT)-1 for a popup.
  UINT GetMenuItemID(int nPos) const;
  CMenu* GetSubMenu(int nPos) const;
  int GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const;
  UINT GetMenuState(UINT nID, UINT nFlags) const;

  BOOL AppendMenu(UINT nFlags, UINT nIDNewItem = 0, LPCTSTR lpszNewItem = nullptr);
  BOOL InsertMenu(UINT nPosition, UINT nFlags, UINT nIDNewItem = 0, LPCTSTR lpszNewItem = nullptr);
  // MF_POPUP: adds pPopup, whose menu this menu then owns.
  BOOL AppendMenu(UINT nFlags, CMenu* pPopup, LPCTSTR lpszNewItem);
  // MF_STRING: the item's new text and command, the rest of it unchanged.
  BOOL ModifyMenu(UINT nPosition, UINT nFlags, UINT nIDNewItem, LPCTSTR lpszNewItem);
  BOOL DeleteMenu(UINT nPosition, UINT nFlags);
  // Previous state (MF_GRAYED or MF_ENABLED, MF_CHECKED or MF_UNCHECKED), or
  // (UINT)-1 when there is no such item.
  UINT EnableMenuItem(UINT nIDEnableItem, UINT nEnable);
  UINT CheckMenuItem(UINT nIDCheckItem, UINT nCheck);

  // The menu holding the item (by command, searching popups too, or by
  // position) and its place there; FALSE when there is none.
  BOOL FindItem(UINT nIDOrPos, UINT nFlags, HMENU& hHolder, int& nPos) const;

private:
  BOOL Create(BOOL bPopup);

  BOOL m_bOwnsMenu = FALSE;
};
