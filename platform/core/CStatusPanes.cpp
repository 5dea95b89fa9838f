/*
 * Holds the panes of a status bar apart from any window: a number, a text and a disabled flag for
 * each. SetPaneText and SetPaneEnabled report changes through one callback, whose owner then asks
 * GetShownText what to draw. UpdatePanes sends each indicator through the command route, and the
 * handlers' answers come back through those same two setters.
 */
#include "platform/core/CStatusPanes.h"

#include <utility>

#include "platform/core/CCmdUI.h"
#include "platform/core/StandardIds.h"
#include "platform/core/resources/Resources.h"

namespace {

// A pane during the update pass.
class CStatusPaneCmdUI : public CCmdUI {
public:
  explicit CStatusPaneCmdUI(CStatusPanes& panes) : m_panes(panes) {}
  // m_nIndex is the pane UpdatePanes has reached, so the handler's answer lands on that pane.
  void Enable(BOOL bOn) override {
    CCmdUI::Enable(bOn);
    m_panes.SetPaneEnabled(static_cast<int>(m_nIndex), bOn);
  }
  void SetText(LPCTSTR lpszText) override {
    CCmdUI::SetText(lpszText);
    m_panes.SetPaneText(static_cast<int>(m_nIndex), lpszText);
  }

private:
  CStatusPanes& m_panes;
};

}  // namespace

CStatusPanes::CStatusPanes(std::function<void(int)> fnShownChanged) : m_fnShownChanged(std::move(fnShownChanged)) {}

// A null array is accepted only with a count of zero, which gives a bar without panes.
bool CStatusPanes::IsIndicatorList(const UINT* lpIDArray, int nIDCount) {
  return nIDCount >= 0 && (nIDCount == 0 || lpIDArray != nullptr);
}

// Replaces the whole list without calling the callback, so the owner must redraw. A string that
// fails to load makes the result FALSE, but its pane is still added, which keeps later indexes in
// step with the array.
BOOL CStatusPanes::SetIndicators(const UINT* lpIDArray, int nIDCount) {
  if (!IsIndicatorList(lpIDArray, nIDCount)) return FALSE;
  m_panes.clear();
  BOOL bResult = TRUE;
  for (int i = 0; i < nIDCount; ++i) {
    CPane pane;
    pane.m_nID = lpIDArray[i];
    if (pane.m_nID != ID_SEPARATOR && !AfxLoadString(pane.m_nID, pane.m_strText)) bResult = FALSE;
    m_panes.push_back(pane);
  }
  return bResult;
}

UINT CStatusPanes::GetItemID(int nIndex) const {
  return IsPane(nIndex) ? m_panes[static_cast<size_t>(nIndex)].m_nID : 0;
}

// When several panes share a number, the first is found; -1 means none.
int CStatusPanes::CommandToIndex(UINT nIDFind) const {
  for (int i = 0; i < GetCount(); ++i) {
    if (m_panes[static_cast<size_t>(i)].m_nID == nIDFind) return i;
  }
  return -1;
}

bool CStatusPanes::IsMessagePane(int nIndex) const {
  return IsPane(nIndex) && m_panes[static_cast<size_t>(nIndex)].m_nID == ID_SEPARATOR;
}

// The callback runs even when the text is the same or the pane is disabled. A disabled pane stores
// the text and shows it once enabled.
BOOL CStatusPanes::SetPaneText(int nIndex, LPCTSTR lpszNewText) {
  if (!IsPane(nIndex)) return FALSE;
  m_panes[static_cast<size_t>(nIndex)].m_strText = lpszNewText;
  ShownChanged(nIndex);
  return TRUE;
}

CString CStatusPanes::GetPaneText(int nIndex) const {
  return IsPane(nIndex) ? m_panes[static_cast<size_t>(nIndex)].m_strText : CString();
}

void CStatusPanes::SetPaneEnabled(int nIndex, BOOL bEnabled) {
  if (!IsPane(nIndex)) return;
  CPane& pane = m_panes[static_cast<size_t>(nIndex)];
  // The update pass enables each pane again and again; the pane already
  // shows what the unchanged state says.
  if (pane.m_bDisabled == !bEnabled) return;
  // The negation turns any nonzero bEnabled into plain FALSE here, so callers need not pass
  // exactly TRUE.
  pane.m_bDisabled = !bEnabled;
  ShownChanged(nIndex);
}

CString CStatusPanes::GetShownText(int nIndex) const {
  return IsPane(nIndex) && !m_panes[static_cast<size_t>(nIndex)].m_bDisabled
             ? m_panes[static_cast<size_t>(nIndex)].m_strText
             : CString();
}

// The count is taken once before the loop, so an update handler must not shorten the list during
// the pass.
void CStatusPanes::UpdatePanes(CCmdTarget* pTarget, CWnd* pBar) {
  CStatusPaneCmdUI state(*this);
  state.m_pOther = pBar;
  state.m_nIndexMax = static_cast<UINT>(GetCount());
  for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; ++state.m_nIndex) {
    state.m_nID = m_panes[state.m_nIndex].m_nID;
    if (state.m_nID == ID_SEPARATOR) continue;  // the message pane is the frame's
    // Panes without an update handler keep showing their text.
    state.DoUpdate(pTarget, FALSE);
  }
}

// The callback may be empty, as for a list that no bar is drawing.
void CStatusPanes::ShownChanged(int nIndex) const {
  if (m_fnShownChanged) m_fnShownChanged(nIndex);
}

// Zero means that the indicator stands for no lock key.
UINT AfxLockKeyOfIndicator(UINT nIDIndicator) {
  switch (nIDIndicator) {
    case ID_INDICATOR_CAPS: return VK_CAPITAL;
    case ID_INDICATOR_NUM: return VK_NUMLOCK;
    case ID_INDICATOR_SCRL: return VK_SCROLL;
    default: return 0;
  }
}
