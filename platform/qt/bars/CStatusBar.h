// A status bar: one pane per indicator number. Pane 0 (ID_SEPARATOR) is the
// message pane and takes the width the others leave; every other pane shows
// the string of its number while the frame's update pass enables it.
#pragma once

#include <vector>

#include "platform/core/CControlBar.h"

class QLabel;

class CStatusBar : public CControlBar {
  DECLARE_DYNAMIC(CStatusBar)

public:
  CStatusBar() = default;
  ~CStatusBar() override;

  BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, UINT nID = AFX_IDW_STATUS_BAR);
  BOOL SetIndicators(const UINT* lpIDArray, int nIDCount);

  int GetCount() const override { return static_cast<int>(m_panes.size()); }
  UINT GetItemID(int nIndex) const;
  int CommandToIndex(UINT nIDFind) const;
  BOOL SetPaneText(int nIndex, LPCTSTR lpszNewText, BOOL bUpdate = TRUE);
  CString GetPaneText(int nIndex) const;
  // What the pane shows now: its text, or nothing while it is disabled.
  CString GetPaneDisplayText(int nIndex) const;
  void SetPaneEnabled(int nIndex, BOOL bEnabled);
  QLabel* GetPaneWidget(int nIndex) const;

  void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;

protected:
  std::unique_ptr<CWindowPeer> CreatePeer(const CREATESTRUCT& cs) override;

private:
  struct Pane {
    UINT nID = 0;
    CString strText;  // the pane's own text (its string)
    BOOL bDisabled = FALSE;
    QLabel* pLabel = nullptr;
  };
  void RefreshPane(int nIndex);
  std::vector<Pane> m_panes;
};
