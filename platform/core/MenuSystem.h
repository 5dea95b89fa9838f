// The windowing half's menus as CMenu reaches them, by handle. Positions
// count from 0; CMenu does the flags' lookups and results itself.
#pragma once

#include "platform/core/CString.h"
#include "platform/core/Types.h"

// One item: a command, a popup or a separator.
struct CMenuItemInfo {
  UINT nID = 0;
  CString strText;
  UINT nState = 0;  // MF_GRAYED, MF_CHECKED, MF_SEPARATOR, MF_POPUP
  HMENU hSubMenu = nullptr;
};

class CMenuSystem {
public:
  virtual ~CMenuSystem() = default;

  // A new empty menu bar (bPopup FALSE) or popup; null when none can be made.
  virtual HMENU CreateMenu(BOOL bPopup) = 0;
  // Destroys hMenu unless a window or another menu has taken it.
  virtual void DestroyMenu(HMENU hMenu) = 0;
  // Calls AfxMenuDestroyed(hMenu) when hMenu goes.
  virtual void WatchMenu(HMENU hMenu) = 0;
  virtual int GetItemCount(HMENU hMenu) const = 0;
  // FALSE when there is no item at nPos.
  virtual BOOL GetItem(HMENU hMenu, int nPos, CMenuItemInfo& item) const = 0;
  // A command or separator (nFlags' MF_SEPARATOR, MF_GRAYED, MF_CHECKED)
  // before nPos, or at the end when nPos is past it.
  virtual BOOL InsertItem(HMENU hMenu, int nPos, UINT nFlags, UINT nID, LPCTSTR lpszText) = 0;
  // Adds popup hPopup at the end under lpszText; hMenu then owns it.
  virtual BOOL AppendPopup(HMENU hMenu, HMENU hPopup, UINT nFlags, LPCTSTR lpszText) = 0;
  // A command item's new command and text.
  virtual BOOL ModifyItem(HMENU hMenu, int nPos, UINT nID, LPCTSTR lpszText) = 0;
  // Removes the item, destroying its popup.
  virtual BOOL DeleteItem(HMENU hMenu, int nPos) = 0;
  virtual void EnableItem(HMENU hMenu, int nPos, BOOL bEnable) = 0;
  virtual void CheckItem(HMENU hMenu, int nPos, BOOL bCheck) = 0;
};

// The half says hMenu is gone; its FromHandle wrapper goes with it.
void AfxMenuDestroyed(HMENU hMenu);
