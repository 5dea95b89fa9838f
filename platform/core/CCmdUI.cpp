/*
 * Keeps the state an update handler sets; DoUpdate can fall back to a handler lookup when nothing
 * called Enable.
 */
#include "platform/core/CCmdUI.h"

#include "platform/core/CCmdTarget.h"

void CCmdUI::Enable(BOOL bOn) {
  m_bEnabled = bOn ? TRUE : FALSE;
  m_bEnableChanged = TRUE;
}

void CCmdUI::SetCheck(int nCheck) { m_nCheck = nCheck; }

void CCmdUI::SetText(LPCTSTR lpszText) {
  m_strText = lpszText;
  m_bTextSet = TRUE;
}

void CCmdUI::DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHandler) {
  m_bEnableChanged = FALSE;
  if (pTarget == nullptr) return;
  pTarget->OnCmdMsg(m_nID, static_cast<int>(CN_UPDATE_COMMAND_UI), this, nullptr);
  if (m_bEnableChanged || !bDisableIfNoHandler) return;
  // Passing info makes the base OnCmdMsg find the handler without running the command.
  AFX_CMDHANDLERINFO info;
  Enable(pTarget->OnCmdMsg(m_nID, static_cast<int>(CN_COMMAND), this, &info));
}
