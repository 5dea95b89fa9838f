// A status bar: one pane per indicator number. Pane 0 (ID_SEPARATOR) is the
// message pane and takes the width the others leave; every other pane shows
// the string of its number while the frame's update pass enables it. The
// window system's status bar peer shows the panes.
#pragma once

#include "platform/core/CControlBar.h"
#include "platform/core/CStatusPanes.h"

class CStatusBarPeer;

class CStatusBar : public CControlBar {
  DECLARE_DYNAMIC(CStatusBar)

public:
  CStatusBar();
  ~CStatusBar() override;

  BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, UINT nID = AFX_IDW_STATUS_BAR);
  BOOL SetIndicators(const UINT* lpIDArray, int nIDCount);

  int GetCount() const override { return m_panes.GetCount(); }
  UINT GetItemID(int nIndex) const { return m_panes.GetItemID(nIndex); }
  int CommandToIndex(UINT nIDFind) const { return m_panes.CommandToIndex(nIDFind); }
  BOOL SetPaneText(int nIndex, LPCTSTR lpszNewText, BOOL bUpdate = TRUE);
  CString GetPaneText(int nIndex) const { return m_panes.GetPaneText(nIndex); }
  // What the pane shows now: its text, or nothing while it is disabled.
  CString GetPaneDisplayText(int nIndex) const;
  void SetPaneEnabled(int nIndex, BOOL bEnabled) { m_panes.SetPaneEnabled(nIndex, bEnabled); }
  // TRUE while the lock key (VK_CAPITAL, VK_NUMLOCK, VK_SCROLL) is on, as
  // the window system reports it.
  BOOL IsLockKeyOn(UINT nVirtKey) const;

  void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;

protected:
  std::unique_ptr<CWindowPeer> CreatePeer(const CREATESTRUCT& cs) override;

private:
  CStatusBarPeer* StatusPeer() const;
  void RefreshPane(int nIndex);
  CStatusPanes m_panes;
};
