// The frame's control bars: the list of them, where they dock, and the
// View menu's commands that show and hide them.
#include <algorithm>
#include <vector>

#include "platform/core/CCmdUI.h"
#include "platform/core/CControlBar.h"
#include "platform/core/CFrameWnd.h"
#include "platform/core/CStatusBar.h"
#include "platform/core/CStatusPanes.h"
#include "platform/core/ToolBarRows.h"
#include "platform/core/WindowPeer.h"

// Keeps two lists of bars: every bar added to the frame, in the order added, and those docked by
// DockControlBar, in the order docked. Docking picks an edge the frame and the bar both accept,
// then lays that whole edge out again through the frame's window. The View commands and the bar
// menu both show and hide bars through ShowControlBar, and the update handlers read the result
// back from the bars.
void CFrameWnd::EnableDocking(DWORD dwDockStyle) {
  m_dwDockStyle |= (dwDockStyle & CBRS_ALIGN_ANY);
  for (CControlBar* pBar : m_listControlBars) pBar->EnableDocking(pBar->GetDockStyle());
}

void CFrameWnd::DockControlBar(CControlBar* pBar, UINT nDockBarID, LPCRECT /*lpRect*/) {
  if (pBar == nullptr || pBar->m_hWnd == nullptr || GetPeer() == nullptr) return;
  DWORD dwAlign = nDockBarID != 0 ? nDockBarID : (pBar->GetBarStyle() & CBRS_ALIGN_ANY);
  DWORD dwSite = dwAlign & m_dwDockStyle & (pBar->GetDockStyle() != 0 ? pBar->GetDockStyle() : CBRS_ALIGN_ANY);
  // The wanted edge is refused, so any edge both sides accept will do. With a frame taking top and
  // bottom, and a bar aligned left that may dock only at the top, the first mask gives 0 and this
  // one gives top.
  if (dwSite == 0) dwSite = m_dwDockStyle & pBar->GetDockStyle();
  const DWORD dwEdge = AfxDockEdgeFromAlign(dwSite);
  if (dynamic_cast<CToolBarPeer*>(pBar->GetPeer()) == nullptr || dwEdge == 0) return;
  // Docking a bar again moves it to the end of the order instead of listing it twice.
  m_dockedBars.erase(std::remove(m_dockedBars.begin(), m_dockedBars.end(), pBar), m_dockedBars.end());
  m_dockedBars.push_back(pBar);
  LayOutDockedRows(dwEdge);
}

void CFrameWnd::LayOutDockedRows(DWORD dwEdge) {
  std::vector<CControlBar*> docked;
  std::vector<CControlBar*> placed;
  for (CControlBar* pBar : m_dockedBars) {
    if (AfxDockEdgeFromAlign(pBar->GetBarStyle() & CBRS_ALIGN_ANY & m_dwDockStyle) == dwEdge) docked.push_back(pBar);
  }
  for (CControlBar* pBar : m_listControlBars) {
    const auto* pPeer = dynamic_cast<const CToolBarPeer*>(pBar->GetPeer());
    // A bar already among the docked ones is skipped, or it would be laid out twice.
    if (pPeer != nullptr && std::find(docked.begin(), docked.end(), pBar) == docked.end() &&
        pPeer->GetDockedEdge() == dwEdge)
      placed.push_back(pBar);
  }
  FramePeer()->LayOutToolBarRows(dwEdge, AfxPlanToolBarRows(docked, placed));
}

void CFrameWnd::ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL /*bDelay*/) {
  if (pBar == nullptr || pBar->m_hWnd == nullptr) return;
  // Shown without activation, so the active window keeps its place.
  pBar->ShowWindow(bShow ? SW_SHOWNOACTIVATE : SW_HIDE);
  ScheduleIdleUpdate();
}

CControlBar* CFrameWnd::GetControlBar(UINT nID) const {
  for (CControlBar* pBar : m_listControlBars) {
    if (static_cast<UINT>(pBar->GetDlgCtrlID()) == nID) return pBar;
  }
  return nullptr;
}

std::vector<CBarMenuItem> CFrameWnd::GetBarMenuItems() const {
  std::vector<CBarMenuItem> items;
  for (CControlBar* pBar : m_listControlBars) {
    if (pBar->m_hWnd == nullptr) continue;
    const UINT nID = static_cast<UINT>(pBar->GetDlgCtrlID());
    // A bar without a title string borrows its command's prompt only if it is the first with that
    // number, the one the command acts on. Of two such bars numbered alike, the second gets 0.
    const UINT nIDPrompt = pBar->GetTitleID() != 0 ? pBar->GetTitleID() : (GetControlBar(nID) == pBar ? nID : 0);
    items.push_back({pBar, pBar->GetWindowText(), pBar->IsVisible(), nIDPrompt});
  }
  return items;
}

void CFrameWnd::OnBarMenuItem(CControlBar* pBar, BOOL bShow) {
  // The pointer is only compared, not followed, until it is found in the list, since the bar may
  // be gone by now.
  if (std::find(m_listControlBars.begin(), m_listControlBars.end(), pBar) != m_listControlBars.end())
    ShowControlBar(pBar, bShow, FALSE);
}

void CFrameWnd::AddControlBar(CControlBar* pBar) {
  m_listControlBars.push_back(pBar);
  if (GetPeer() != nullptr) FramePeer()->AddBar(*pBar);
}

void CFrameWnd::RemoveControlBar(CControlBar* pBar) {
  m_listControlBars.erase(std::remove(m_listControlBars.begin(), m_listControlBars.end(), pBar),
                          m_listControlBars.end());
  // Both lists must drop the bar, as a later layout follows the pointers in each.
  m_dockedBars.erase(std::remove(m_dockedBars.begin(), m_dockedBars.end(), pBar), m_dockedBars.end());
  if (GetPeer() != nullptr) FramePeer()->RemoveBar(*pBar);
}

void CFrameWnd::OnUpdateControlBarMenu(CCmdUI* pCmdUI) {
  CControlBar* pBar = GetControlBar(pCmdUI->m_nID);
  // A mode that hides the bars (print preview) puts them back as they were
  // when it ends; until then they stay hidden.
  const bool bAllowed = std::all_of(m_modes.begin(), m_modes.end(), [](auto* pMode) { return pMode->AllowsBars(); });
  if (pBar == nullptr || !bAllowed) {
    pCmdUI->Enable(FALSE);
    return;
  }
  pCmdUI->Enable(TRUE);
  pCmdUI->SetCheck(pBar->IsVisible() ? 1 : 0);
}

BOOL CFrameWnd::OnBarCheck(UINT nID) {
  CControlBar* pBar = GetControlBar(nID);
  // FALSE leaves the command unhandled, so routing goes on.
  if (pBar == nullptr) return FALSE;
  ShowControlBar(pBar, !pBar->IsVisible(), FALSE);
  return TRUE;
}

void CFrameWnd::OnUpdateKeyIndicator(CCmdUI* pCmdUI) {
  // The state is kept from the window system's reports: the pass, which runs
  // after every key and click, never waits for it.
  const UINT nVirtKey = AfxLockKeyOfIndicator(pCmdUI->m_nID);
  const auto* pStatus = dynamic_cast<CStatusBar*>(GetControlBar(AFX_IDW_STATUS_BAR));
  // Without a status bar the pane is disabled, just as when the key is off.
  pCmdUI->Enable(pStatus != nullptr && pStatus->IsLockKeyOn(nVirtKey) ? TRUE : FALSE);
}
