// The frame's messages in the status bar's first pane: the idle message,
// the prompts of menu items and buttons as they are highlighted, and what
// the frame's modes put in their place.
#include <vector>

#include "platform/core/CFrameWnd.h"
#include "platform/core/CMenu.h"
#include "platform/core/CStatusBar.h"
#include "platform/core/resources/Resources.h"

void CFrameWnd::SetMessageText(LPCTSTR lpszText) {
  const CString strText(lpszText);
  if (auto* pStatus = dynamic_cast<CStatusBar*>(GetControlBar(AFX_IDW_STATUS_BAR))) pStatus->SetPaneText(0, strText);
  for (CFrameMode* pMode : std::vector(m_modes)) pMode->OnMessageText(strText);
}

void CFrameWnd::SetMessageText(UINT nID) {
  CString strMessage;
  if (nID == AFX_IDS_IDLEMESSAGE || nID == AFX_IDS_HELPMODEMESSAGE)
    AfxLoadString(nID, strMessage);
  else
    GetMessageString(nID, strMessage);
  SetMessageText(strMessage);
}

void CFrameWnd::GetMessageString(UINT nID, CString& rMessage) const {
  CString strTip;
  rMessage.Empty();
  if (nID != 0) AfxLoadPrompt(nID, rMessage, strTip);
}

void CFrameWnd::ShowIdleMessage() {
  m_nIDTracking = 0;
  // A mode's own idle text (context help's prompt) goes in its place.
  for (auto it = m_modes.rbegin(); it != m_modes.rend(); ++it) {
    if (const UINT nID = (*it)->GetIdleMessageID()) {
      SetMessageText(nID);
      return;
    }
  }
  SetMessageText(AFX_IDS_IDLEMESSAGE);
  for (CFrameMode* pMode : std::vector(m_modes)) pMode->OnIdleMessage();
}

void CFrameWnd::OnMenuSelect(UINT nID, UINT nFlags) {
  for (const CFrameMode* pMode : m_modes) {
    if (pMode->KeepsMessage()) return;
  }
  if ((nFlags & MF_POPUP) != 0) {
    m_nIDTracking = 0;
    SetMessageText("");
    return;
  }
  CString strPrompt;
  if (nID != 0 && nID != static_cast<UINT>(-1)) GetMessageString(nID, strPrompt);
  if (strPrompt.IsEmpty()) {
    ShowIdleMessage();
    return;
  }
  m_nIDTracking = nID;
  SetMessageText(strPrompt);
}
