// A bar docked at an edge of its frame or floating: the base of toolbars and
// status bars. Its style word holds the CBRS_* flags it was made with.
#pragma once

#include "platform/core/CWnd.h"

class CFrameWnd;
class CCmdUI;

class CControlBar : public CWnd {
  DECLARE_DYNAMIC(CControlBar)

public:
  ~CControlBar() override;

  DWORD GetBarStyle() const { return m_dwBarStyle; }
  virtual void SetBarStyle(DWORD dwStyle);
  // The edges (CBRS_ALIGN_*) the user may dock the bar at; 0 keeps it fixed.
  virtual void EnableDocking(DWORD dwDockStyle);
  DWORD GetDockStyle() const { return m_dwDockStyle; }
  BOOL IsVisible() const { return IsShown(); }

  // Number of buttons or panes.
  virtual int GetCount() const = 0;
  // Enables, checks and texts each item through the frame's route.
  virtual void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) = 0;

  // A right click on the bar, docked or floating: the frame's menu of bars,
  // at ptScreen.
  void ShowBarsMenu(POINT ptScreen);
  // Names the bar from string nIDString, in a command string's form: the
  // prompt of the bar's item in the bars' menu, "\n", and the bar's title.
  // FALSE when there is no such string.
  BOOL LoadTitle(UINT nIDString);
  // The string whose prompt the bars' menu shows for the bar: LoadTitle's,
  // or 0 for a bar that was given none.
  UINT GetTitleID() const { return m_nIDTitle; }

protected:
  CControlBar() = default;
  // Registers the made bar with its frame; common to Create of each bar.
  // A bar without a title gets lpszDefaultTitle, numbered from the second
  // bar of that title on ("Toolbar 2"), so that the bars' menu can name it.
  BOOL FinishCreate(CWnd* pParentWnd, DWORD dwStyle, UINT nID, LPCTSTR lpszDefaultTitle);
  void PostNcDestroy() override {}

  DWORD m_dwBarStyle = 0;
  DWORD m_dwDockStyle = 0;
  CFrameWnd* m_pDockSite = nullptr;
  UINT m_nIDTitle = 0;

  DECLARE_MESSAGE_MAP()
};
