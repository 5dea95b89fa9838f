/*
 * Joins the pane list in m_panes to the peer that draws it. Changes of text or state go into
 * m_panes, which calls back into RefreshPane, and that sends the pane's shown text to the peer.
 * Without a peer the list still takes changes, but nothing is drawn.
 */
#include "platform/core/CStatusBar.h"

#include "platform/core/CFrameWnd.h"
#include "platform/core/WindowSystem.h"

IMPLEMENT_DYNAMIC(CStatusBar, CControlBar)

CStatusBar::CStatusBar() : m_panes([this](int nIndex) { RefreshPane(nIndex); }) {}

CStatusBar::~CStatusBar() = default;

BOOL CStatusBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID) {
  return FinishCreate(pParentWnd, dwStyle, nID, "Status Bar");
}

std::unique_ptr<CWindowPeer> CStatusBar::CreatePeer(const CREATESTRUCT& cs) {
  CWindowSystem* pSystem = AfxGetWindowSystemToCreate("CStatusBar");
  return pSystem != nullptr ? pSystem->CreateStatusBarPeer(*this, cs) : nullptr;
}

CStatusBarPeer* CStatusBar::StatusPeer() const { return static_cast<CStatusBarPeer*>(GetPeer()); }

// Fails without a peer, so the bar must be created first. The arguments are checked before the
// peer's panes are replaced, so a bad list changes nothing. Rebuilding m_panes does not trigger
// RefreshPane, which is why the peer is handed the finished list. FALSE can also mean that a
// string was missing, with the new panes in place.
BOOL CStatusBar::SetIndicators(const UINT* lpIDArray, int nIDCount) {
  CStatusBarPeer* pPeer = StatusPeer();
  if (pPeer == nullptr || !CStatusPanes::IsIndicatorList(lpIDArray, nIDCount)) return FALSE;
  pPeer->SetPanes(CStatusPanes());
  const BOOL bResult = m_panes.SetIndicators(lpIDArray, nIDCount);
  pPeer->SetPanes(m_panes);
  return bResult;
}

BOOL CStatusBar::SetPaneText(int nIndex, LPCTSTR lpszNewText, BOOL /*bUpdate*/) {
  return m_panes.SetPaneText(nIndex, lpszNewText);
}

// Asks the peer rather than m_panes, so it is empty when there is no peer.
CString CStatusBar::GetPaneDisplayText(int nIndex) const {
  CStatusBarPeer* pPeer = StatusPeer();
  return pPeer != nullptr ? pPeer->GetShownPaneText(nIndex) : CString();
}

BOOL CStatusBar::IsLockKeyOn(UINT nVirtKey) const {
  CStatusBarPeer* pPeer = StatusPeer();
  return pPeer != nullptr && pPeer->IsLockKeyOn(nVirtKey) ? TRUE : FALSE;
}

void CStatusBar::RefreshPane(int nIndex) {
  if (CStatusBarPeer* pPeer = StatusPeer()) pPeer->ShowPaneText(nIndex, m_panes.GetShownText(nIndex));
}

void CStatusBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL /*bDisableIfNoHndler*/) { m_panes.UpdatePanes(pTarget, this); }
