// The frame's command route and its update pass over bars and menus.
#include <vector>

#include "platform/core/CCmdUI.h"
#include "platform/core/CControlBar.h"
#include "platform/core/CFrameWnd.h"
#include "platform/core/CMenu.h"
#include "platform/core/CView.h"

namespace {

// A menu item during the update pass: what its handler says goes on the item.
class CMenuItemCmdUI : public CCmdUI {
public:
  void Enable(BOOL bOn) override {
    CCmdUI::Enable(bOn);
    m_pMenu->EnableMenuItem(m_nIndex, MF_BYPOSITION | (bOn ? MF_ENABLED : MF_GRAYED));
  }
  void SetCheck(int nCheck) override {
    CCmdUI::SetCheck(nCheck);
    m_pMenu->CheckMenuItem(m_nIndex, MF_BYPOSITION | (nCheck != 0 ? MF_CHECKED : MF_UNCHECKED));
  }
  void SetText(LPCTSTR lpszText) override {
    CCmdUI::SetText(lpszText);
    m_pMenu->ModifyMenu(m_nIndex, MF_BYPOSITION | MF_STRING, m_nID, lpszText);
  }
};

}  // namespace

BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
  if (CView* pView = GetActiveView()) {
    if (pView->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
  }
  if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
  CCmdTarget* pApp = AfxGetRouteEndTarget();
  if (pApp != nullptr && pApp != this && pApp->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
  return FALSE;
}

BOOL CFrameWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  BOOL bDone = CWnd::OnCommand(wParam, lParam);
  ScheduleIdleUpdate();
  return bDone;
}

void CFrameWnd::ScheduleIdleUpdate() {
  // One pass for any number of requests before it runs.
  if (m_bIdleUpdatePending || GetPeer() == nullptr) return;
  m_bIdleUpdatePending = TRUE;
  FramePeer()->PostIdleUpdate();
}

void CFrameWnd::RunIdleUpdate() {
  m_bIdleUpdatePending = FALSE;
  OnIdleUpdateCmdUI();
}

void CFrameWnd::OnIdleUpdateCmdUI() {
  std::vector<CControlBar*> bars = m_listControlBars;
  for (CControlBar* pBar : bars) pBar->OnUpdateCmdUI(this, TRUE);
  if (GetPeer() == nullptr || !FramePeer()->ReadsClosedMenus()) return;
  if (CMenu* pMenu = GetMenu()) {
    for (int i = 0; i < pMenu->GetMenuItemCount(); ++i) OnInitMenuPopup(pMenu->GetSubMenu(i));
  }
}

void CFrameWnd::OnInitMenuPopup(CMenu* pPopupMenu) {
  if (pPopupMenu == nullptr) return;
  CMenuItemCmdUI state;
  state.m_pMenu = pPopupMenu;
  state.m_nIndexMax = static_cast<UINT>(pPopupMenu->GetMenuItemCount());
  for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; ++state.m_nIndex) {
    state.m_nID = pPopupMenu->GetMenuItemID(static_cast<int>(state.m_nIndex));
    if (state.m_nID == 0 || state.m_nID == static_cast<UINT>(-1)) continue;  // separators, popups
    state.DoUpdate(this, TRUE);
    // An update handler may have inserted or removed items (the recent-file
    // list does); go on after the items it left.
    UINT nCount = static_cast<UINT>(pPopupMenu->GetMenuItemCount());
    if (nCount < state.m_nIndexMax) {
      UINT nRemoved = state.m_nIndexMax - nCount;
      state.m_nIndex = state.m_nIndex >= nRemoved ? state.m_nIndex - nRemoved : 0;
      while (state.m_nIndex < nCount && pPopupMenu->GetMenuItemID(static_cast<int>(state.m_nIndex)) == state.m_nID)
        ++state.m_nIndex;
    }
    state.m_nIndexMax = nCount;
  }
}
