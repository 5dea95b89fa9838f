/*
 * Builds the main window's bars in OnCreate, which the message map calls while the frame window is
 * being created. The main toolbar and the status bar are required, and a failure in either stops
 * the creation; the movement toolbar's results are not checked. Docking comes last, once the bars
 * have their windows.
 */
#include "app/MainFrm.h"

#include "res/resource.h"

IMPLEMENT_DYNCREATE(CMainFrame, CFrameWnd)

BEGIN_MESSAGE_MAP(CMainFrame, CFrameWnd)
  ON_WM_CREATE()
  ON_COMMAND(ID_HELP_FINDER, CWnd::OnHelpFinder)
  ON_COMMAND(ID_HELP, CFrameWnd::OnHelp)
  ON_COMMAND(ID_CONTEXT_HELP, CFrameWnd::OnContextHelp)
  ON_COMMAND(ID_DEFAULT_HELP, CWnd::OnHelpFinder)
END_MESSAGE_MAP()

// The status bar's panes, left to right: the message pane, then the lock keys.
static const UINT indicators[] = {
    ID_SEPARATOR,
    ID_INDICATOR_CAPS,
    ID_INDICATOR_NUM,
    ID_INDICATOR_SCRL,
};

CMainFrame::CMainFrame() = default;

CMainFrame::~CMainFrame() = default;

int CMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  // Returning -1 from WM_CREATE makes the creation of the window fail, so the base class's refusal
  // is passed on.
  if (CFrameWnd::OnCreate(lpCreateStruct) == -1) return -1;

  if (!m_wndToolBar.CreateEx(
          this, TBSTYLE_FLAT,
          WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC,
          CRect(0, 0, 0, 0), AFX_IDW_TOOLBAR) ||
      !m_wndToolBar.LoadToolBar(IDR_MAINFRAME)) {
    return -1;
  }

  // The movement toolbar is a convenience: the frame works without it.
  m_wndMoveBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER | CBRS_TOOLTIPS | CBRS_FLYBY,
                      AFX_IDW_TOOLBAR);
  m_wndMoveBar.LoadToolBar(IDR_MOVEBAR);
  m_wndMoveBar.LoadTitle(IDS_MOVEBAR);

  if (!m_wndStatusBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, AFX_IDW_STATUS_BAR) ||
      !m_wndStatusBar.SetIndicators(indicators, static_cast<int>(sizeof(indicators) / sizeof(UINT)))) {
    return -1;
  }

  // Both the bar and the frame must allow docking before DockControlBar is called; CBRS_ALIGN_ANY
  // permits all four sides.
  m_wndMoveBar.EnableDocking(CBRS_ALIGN_ANY);
  EnableDocking(CBRS_ALIGN_ANY);
  DockControlBar(&m_wndMoveBar);

  m_wndToolBar.EnableDocking(CBRS_ALIGN_ANY);
  EnableDocking(CBRS_ALIGN_ANY);
  DockControlBar(&m_wndToolBar);

  return 0;
}

BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs) {
  if (!CFrameWnd::PreCreateWindow(cs)) return FALSE;
  return TRUE;
}
