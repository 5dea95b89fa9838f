// A toolbar: buttons and separators from a toolbar resource, images from the
// bitmap of the same number, recoloured to the desktop's button colours.
// CBRS_TOOLTIPS shows each button's tooltip text, CBRS_FLYBY its prompt in the
// frame's message pane, CBRS_GRIPPER a handle to drag it by; TBSTYLE_FLAT
// draws the buttons flat, otherwise raised. The window system's tool bar
// peer shows the buttons.
#pragma once

#include "platform/core/CControlBar.h"
#include "platform/core/CToolBarButtons.h"

class CToolBarPeer;

class CToolBar : public CControlBar {
  DECLARE_DYNAMIC(CToolBar)

public:
  CToolBar();
  ~CToolBar() override;

  BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP, UINT nID = AFX_IDW_TOOLBAR);
  BOOL CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle = TBSTYLE_FLAT,
                DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP, CRect rcBorders = CRect(0, 0, 0, 0),
                UINT nID = AFX_IDW_TOOLBAR);

  // Buttons from toolbar resource nIDResource, images from bitmap nIDResource.
  BOOL LoadToolBar(UINT nIDResource);
  BOOL LoadBitmap(UINT nIDResource);
  // Sets the buttons (0 for a separator); images are taken in order.
  BOOL SetButtons(const UINT* lpIDArray, int nIDCount);
  void SetSizes(CSize sizeButton, CSize sizeImage);

  int GetCount() const override;
  UINT GetItemID(int nIndex) const;
  int CommandToIndex(UINT nIDFind) const;
  UINT GetButtonStyle(int nIndex) const;
  DWORD GetToolBarCtrlStyle() const { return m_dwCtrlStyle; }
  // The items, their bitmap and image size, for the peer to show.
  const CToolBarButtons& GetButtons() const { return m_buttons; }

  void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;
  void EnableDocking(DWORD dwDockStyle) override;

  // What the peer tells the bar. The pointer enters (bEnter) or leaves the
  // button of command nID.
  void OnButtonHover(UINT nID, bool bEnter);
  BOOL ShowsToolTip(const CString& strTip) const;
  // The close box of the floating bar's window: the bar is hidden.
  void OnCloseBox();
  // The buttons were made anew: their states come back with the next
  // update pass.
  void OnButtonsRemade();

protected:
  std::unique_ptr<CWindowPeer> CreatePeer(const CREATESTRUCT& cs) override;

private:
  CToolBarPeer* ToolPeer() const;
  DWORD m_dwCtrlStyle = 0;
  CToolBarButtons m_buttons;
};
