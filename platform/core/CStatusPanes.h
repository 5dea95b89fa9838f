// A status bar's panes as every windowing half's CStatusBar holds them: one
// per indicator number. Pane 0 (ID_SEPARATOR) is the message pane, whose
// text is the frame's; every other pane has the string of its number as its
// text and shows it while the frame's update pass enables the pane.
#pragma once

#include <functional>
#include <vector>

#include "platform/core/CString.h"
#include "platform/core/Types.h"

class CCmdTarget;
class CWnd;

class CStatusPanes {
public:
  // fnShownChanged runs with a pane's index whenever what the pane shows
  // may have changed, for the half to show it.
  explicit CStatusPanes(std::function<void(int nIndex)> fnShownChanged = {});

  // Whether lpIDArray holds nIDCount numbers: a count of 0 or more, and an
  // array unless the count is 0.
  static bool IsIndicatorList(const UINT* lpIDArray, int nIDCount);
  // One pane per number, each enabled. FALSE, keeping the panes before, for
  // no list; FALSE, with the panes made, where a number other than
  // ID_SEPARATOR has no string (its pane's text stays empty).
  BOOL SetIndicators(const UINT* lpIDArray, int nIDCount);

  int GetCount() const { return static_cast<int>(m_panes.size()); }
  // 0 beyond the panes.
  UINT GetItemID(int nIndex) const;
  // -1 where no pane has the number.
  int CommandToIndex(UINT nIDFind) const;
  bool IsMessagePane(int nIndex) const;

  BOOL SetPaneText(int nIndex, LPCTSTR lpszNewText);
  CString GetPaneText(int nIndex) const;
  void SetPaneEnabled(int nIndex, BOOL bEnabled);
  // What the pane shows: its text, or nothing while it is disabled.
  CString GetShownText(int nIndex) const;

  // The frame's update pass over the panes but the message pane: the update
  // handler of each on pTarget's route enables it and may set its text; a
  // pane without one keeps showing its text. pBar is the bar the handlers
  // see as the panes' window.
  void UpdatePanes(CCmdTarget* pTarget, CWnd* pBar);

private:
  struct CPane {
    UINT m_nID = 0;
    CString m_strText;
    bool m_bDisabled = false;
  };
  bool IsPane(int nIndex) const { return nIndex >= 0 && nIndex < GetCount(); }
  void ShownChanged(int nIndex) const;

  std::vector<CPane> m_panes;
  std::function<void(int)> m_fnShownChanged;
};

// The lock key (VK_CAPITAL, VK_NUMLOCK, VK_SCROLL) whose state an indicator
// pane (ID_INDICATOR_CAPS, _NUM, _SCRL) shows; 0 for another number.
UINT AfxLockKeyOfIndicator(UINT nIDIndicator);
