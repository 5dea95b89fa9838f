// The main frame window: the frame with its flat main toolbar, the movement
// toolbar and the status bar, made when the window is created.
#pragma once

#include "platform/core/CFrameWnd.h"
#include "platform/core/CStatusBar.h"
#include "platform/core/CToolBar.h"

class CMainFrame : public CFrameWnd {
protected:
  CMainFrame();
  DECLARE_DYNCREATE(CMainFrame)

public:
  ~CMainFrame() override;
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;

protected:
  // Constructed in this order; their windows are made in another (see OnCreate).
  CToolBar m_wndMoveBar;
  CStatusBar m_wndStatusBar;
  CToolBar m_wndToolBar;

  int OnCreate(LPCREATESTRUCT lpCreateStruct);

  DECLARE_MESSAGE_MAP()
};
