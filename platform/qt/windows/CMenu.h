// A menu: the frame's menu bar or one of its popups, a list of items each
// with a command number, text, enabled and checked state. Items are Qt
// actions; an item's "\t" part is shown as its key hint only, since keys are
// the frame's accelerators.
#pragma once

#include "platform/core/CString.h"
#include "platform/core/StandardIds.h"
#include "platform/core/Types.h"

class QWidget;
class QAction;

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
  explicit CMenu(QWidget* pMenuWidget) : m_hMenu(pMenuWidget) {}
  ~CMenu();
  CMenu(const CMenu&) = delete;
  CMenu& operator=(const CMenu&) = delete;

  QWidget* m_hMenu = nullptr;  // a QMenuBar or a QMenu

  // The wrapper of a Qt menu; one per menu, living as long as the menu.
  static CMenu* FromHandle(QWidget* pMenuWidget);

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
  BOOL DeleteMenu(UINT nPosition, UINT nFlags);
  // Previous state (MF_GRAYED or MF_ENABLED, MF_CHECKED or MF_UNCHECKED), or
  // (UINT)-1 when there is no such item.
  UINT EnableMenuItem(UINT nIDEnableItem, UINT nEnable);
  UINT CheckMenuItem(UINT nIDCheckItem, UINT nCheck);

  // The item's action, by command (MF_BYCOMMAND, searching popups too) or by
  // position; null when there is none.
  QAction* FindItem(UINT nIDOrPos, UINT nFlags) const;
  // Sets up an action made from a menu text: mnemonic, key hint, number.
  static void SetItemText(QAction* pAction, const CString& strText);
  static UINT GetItemID(const QAction* pAction);
  static void SetItemID(QAction* pAction, UINT nID);

private:
  BOOL m_bOwnsMenu = FALSE;
};
