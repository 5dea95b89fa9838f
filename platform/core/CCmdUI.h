// One user-interface item (menu item, toolbar button, status pane) during an
// update pass: the command's update handler, or the rule "enabled when some
// target handles the command", decides its state.
#pragma once

#include "platform/core/CString.h"
#include "platform/core/Types.h"

class CCmdTarget;
class CMenu;
class CWnd;

class CCmdUI {
public:
  CCmdUI() = default;
  virtual ~CCmdUI() = default;

  UINT m_nID = 0;
  UINT m_nIndex = 0;         // position of the item in its menu or bar
  UINT m_nIndexMax = 0;      // number of items in that menu or bar
  CMenu* m_pMenu = nullptr;  // the menu holding the item, for menu items
  CWnd* m_pOther = nullptr;  // the bar holding the item, for bar items
  BOOL m_bEnableChanged = FALSE;

  virtual void Enable(BOOL bOn = TRUE);
  virtual void SetCheck(int nCheck = 1);
  virtual void SetText(LPCTSTR lpszText);

  // Runs the update for this item through pTarget's routing. When no update
  // handler decided and bDisableIfNoHandler is set, the item is enabled
  // exactly when some target on the route handles the command.
  void DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHandler);

  // What the item was last told; a plain CCmdUI records it for its caller.
  BOOL m_bEnabled = TRUE;
  int m_nCheck = 0;
  CString m_strText;
  BOOL m_bTextSet = FALSE;
};
