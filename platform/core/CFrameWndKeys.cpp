// The frame's keys: its modes, which see a key first, its accelerators, F10
// and the help keys.
#include <algorithm>
#include <vector>

#include "platform/core/CFrameWnd.h"
#include "platform/core/WindowCommandHandlers.h"

const CAccelEntry* CFrameWnd::FindAccelerator(UINT nVirtKey, BOOL bShift, BOOL bCtrl, BOOL bAlt) const {
  for (const CAccelEntry& entry : m_accelTable.m_entries) {
    if ((entry.m_fFlags & FVIRTKEY) == 0 || entry.m_nKey != nVirtKey) continue;
    if (((entry.m_fFlags & FSHIFT) != 0) != (bShift != FALSE)) continue;
    if (((entry.m_fFlags & FCONTROL) != 0) != (bCtrl != FALSE)) continue;
    if (((entry.m_fFlags & FALT) != 0) != (bAlt != FALSE)) continue;
    return &entry;
  }
  return nullptr;
}

BOOL CFrameWnd::PreTranslateKey(UINT nVirtKey, BOOL bShift, BOOL bCtrl, BOOL bAlt) {
  for (CFrameMode* pMode : std::vector(m_modes)) {
    if (pMode->OnKeyDown(nVirtKey, bShift, bCtrl, bAlt)) return TRUE;
  }
  return TranslateAccelerator(nVirtKey, bShift, bCtrl, bAlt);
}

BOOL CFrameWnd::TranslateAccelerator(UINT nVirtKey, BOOL bShift, BOOL bCtrl, BOOL bAlt) {
  const CAccelEntry* pEntry = FindAccelerator(nVirtKey, bShift, bCtrl, bAlt);
  if (pEntry == nullptr) return FALSE;
  // A mode that takes clicks (context help) ends before the command runs.
  for (CFrameMode* pMode : std::vector(m_modes)) pMode->OnCommandKey();
  // The key is the accelerator's whether or not its command is enabled now;
  // the command's own check decides whether it runs.
  SendMessage(WM_COMMAND, pEntry->m_nCmd, 0);
  return TRUE;
}

void CFrameWnd::OnSysKeyDown(UINT nChar, UINT /*nRepCnt*/, UINT /*nFlags*/) {
  Default();
  if (nChar == VK_F10 && m_pMenu != nullptr && GetPeer() != nullptr) FramePeer()->ToggleMenuBarMode();
}

void CFrameWnd::AddMode(CFrameMode* pMode) {
  if (pMode != nullptr && std::find(m_modes.begin(), m_modes.end(), pMode) == m_modes.end()) m_modes.push_back(pMode);
}

void CFrameWnd::RemoveMode(CFrameMode* pMode) {
  m_modes.erase(std::remove(m_modes.begin(), m_modes.end(), pMode), m_modes.end());
}

void CFrameWnd::OnHelp() {
  if (CFrameHelpHandler* pHelp = AfxGetFrameHelpHandler()) pHelp->ShowHelp(*this, m_nIDHelp);
}

void CFrameWnd::OnContextHelp() {
  if (CFrameHelpHandler* pHelp = AfxGetFrameHelpHandler()) pHelp->BeginContextHelp(*this, m_nIDHelp);
}
