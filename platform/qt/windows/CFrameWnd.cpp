#include "platform/qt/windows/CFrameWnd.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <algorithm>
#include <utility>

#include "platform/core/CCmdUI.h"
#include "platform/core/CDocument.h"
#include "platform/core/CStatusPanes.h"
#include "platform/core/resources/Resources.h"
#include "platform/qt/app/CWinApp.h"
#include "platform/qt/bars/CControlBar.h"
#include "platform/qt/bars/LockKeys.h"
#include "platform/qt/bars/ToolBarRows.h"
#include "platform/qt/input/FrameInput.h"
#include "platform/qt/input/MenuBarMode.h"
#include "platform/qt/input/MenuBarStyle.h"
#include "platform/qt/windows/CMenu.h"
#include "platform/qt/windows/CView.h"
#include "platform/qt/windows/FrameMenuBar.h"
#include "platform/qt/windows/FrameMode.h"
#include "platform/qt/windows/FrameWidget.h"
#include "platform/qt/windows/ResourceIcons.h"

namespace {

CCmdTarget* g_pRouteEnd = nullptr;

}  // namespace

CCmdTarget* AfxSetRouteEndTarget(CCmdTarget* pTarget) { return std::exchange(g_pRouteEnd, pTarget); }

CCmdTarget* AfxGetRouteEndTarget() { return g_pRouteEnd != nullptr ? g_pRouteEnd : AfxGetApp(); }

IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
  ON_WM_CREATE()
  ON_UPDATE_COMMAND_UI(ID_VIEW_STATUS_BAR, OnUpdateControlBarMenu)
  ON_COMMAND_EX(ID_VIEW_STATUS_BAR, OnBarCheck)
  ON_UPDATE_COMMAND_UI(ID_VIEW_TOOLBAR, OnUpdateControlBarMenu)
  ON_COMMAND_EX(ID_VIEW_TOOLBAR, OnBarCheck)
  ON_UPDATE_COMMAND_UI_RANGE(ID_INDICATOR_CAPS, ID_INDICATOR_SCRL, OnUpdateKeyIndicator)
  ON_WM_SYSKEYDOWN()
END_MESSAGE_MAP()

CFrameWnd::CFrameWnd() = default;

CFrameWnd::~CFrameWnd() {
  orlix::qt::UnregisterFrame(this);
  // Modes that go with the window below must not be asked anything.
  m_modes.clear();
  // When the frame's widget goes first, its views' widgets are deleted after
  // this object: they must not reach back to it.
  for (CView* pView : m_views) pView->m_pParentWnd = nullptr;
  m_views.clear();
  // The view's window goes with this one while the frame is still whole.
  if (m_hWnd != nullptr) {
    QWidget* pWidget = Detach();
    delete pWidget;
  }
}

void CFrameWnd::PostNcDestroy() {
  // Frames own themselves: their window's end is their end.
  delete this;
}

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCT& /*cs*/) { return TRUE; }

QWidget* CFrameWnd::CreateWidget(const CREATESTRUCT& cs, QWidget* pParentWidget) {
  auto* pWindow = new orlix::qt::FrameWidget(pParentWidget);
  pWindow->setAttribute(Qt::WA_DeleteOnClose, false);
  pWindow->setDockOptions(QMainWindow::AnimatedDocks);
  pWindow->resize(cs.cx > 0 && cs.cy > 0 ? QSize(cs.cx, cs.cy) : orlix::qt::DefaultFrameSize());
  if (m_pendingMenu) {
    BuildMenuBar(pWindow, *m_pendingMenu);
    m_pendingMenu.reset();
  }
  if (m_pendingIcon) {
    pWindow->setWindowIcon(orlix::qt::IconFromIconGroup(*m_pendingIcon));
    m_pendingIcon.reset();
  }
  orlix::qt::RegisterFrame(this);
  return pWindow;
}

BOOL CFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext) {
  m_nIDHelp = nIDResource;
  CString strFull;
  if (AfxLoadString(nIDResource, strFull)) AfxExtractSubString(m_strTitle, strFull, 0);
  CMenuTemplate menu;
  const BOOL bHasMenu = AfxLoadMenu(nIDResource, menu);
  CAcceleratorTable accel;
  const BOOL bHasAccel = AfxLoadAccelerators(nIDResource, accel);
  CIconGroup iconGroup;
  const BOOL bHasIcon = AfxLoadIconGroup(nIDResource, iconGroup);

  // The window exists before WM_CREATE runs; the menu bar and keys go on it
  // first so that OnCreate sees a complete frame.
  m_accelTable = bHasAccel ? accel : CAcceleratorTable{};
  m_pendingMenu = bHasMenu ? std::make_unique<CMenuTemplate>(std::move(menu)) : nullptr;
  m_pendingIcon = bHasIcon ? std::make_unique<CIconGroup>(std::move(iconGroup)) : nullptr;
  CString strTitle = m_strTitle;
  if (!CreateEx(0, nullptr, strTitle, dwDefaultStyle, CRect(0, 0, 0, 0), pParentWnd, 0, pContext)) {
    return FALSE;  // the frame object is gone with its window
  }
  ShowIdleMessage();
  if (pContext == nullptr) {
    for (CView* pView : m_views) pView->OnInitialUpdate();
  }
  return TRUE;
}

void CFrameWnd::BuildMenuBar(QMainWindow* pWindow, const CMenuTemplate& menu) {
  QMenuBar* pBar = pWindow->menuBar();
  orlix::qt::UseMenuBarStyle(pBar);
  orlix::qt::BuildMenuBarItems(pBar, menu, this);
  m_pMenu = CMenu::FromHandle(pBar);
}

CMenu* CFrameWnd::GetMenu() const { return m_pMenu; }

QMainWindow* CFrameWnd::GetMainWindow() const { return static_cast<QMainWindow*>(m_hWnd); }

int CFrameWnd::OnCreate(LPCREATESTRUCT lpcs) {
  auto* pContext = static_cast<CCreateContext*>(lpcs->lpCreateParams);
  if (!OnCreateClient(lpcs, pContext)) return -1;
  return 0;
}

BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCT /*lpcs*/, CCreateContext* pContext) {
  if (pContext != nullptr && pContext->m_pNewViewClass != nullptr) {
    if (CreateView(pContext, AFX_IDW_PANE_FIRST) == nullptr) return FALSE;
  }
  return TRUE;
}

CWnd* CFrameWnd::CreateView(CCreateContext* pContext, UINT nID) {
  if (pContext == nullptr || pContext->m_pNewViewClass == nullptr ||
      !pContext->m_pNewViewClass->IsDerivedFrom(RUNTIME_CLASS(CWnd)))
    return nullptr;
  auto* pView = static_cast<CWnd*>(pContext->m_pNewViewClass->CreateObject());
  if (pView == nullptr) return nullptr;
  if (!pView->Create(nullptr, nullptr, AFX_WS_DEFAULT_VIEW, CRect(0, 0, 0, 0), this, nID, pContext)) {
    return nullptr;  // a view deletes itself when its window fails
  }
  if (nID == AFX_IDW_PANE_FIRST) GetMainWindow()->setCentralWidget(pView->m_hWnd);
  if (pView->IsKindOf(RUNTIME_CLASS(CView))) m_views.push_back(static_cast<CView*>(pView));
  return pView;
}

void CFrameWnd::OnViewDestroyed(CView* pView) {
  m_views.erase(std::remove(m_views.begin(), m_views.end(), pView), m_views.end());
  if (m_pViewActive == pView) m_pViewActive = nullptr;
}

void CFrameWnd::SetActiveView(CView* pViewNew, BOOL bNotify) {
  CView* pViewOld = m_pViewActive;
  if (pViewNew == pViewOld) return;
  m_pViewActive = pViewNew;
  if (bNotify && pViewOld != nullptr) pViewOld->OnActivateView(FALSE, pViewNew, pViewOld);
  if (bNotify && pViewNew != nullptr) pViewNew->OnActivateView(TRUE, pViewNew, pViewOld);
}

CDocument* CFrameWnd::GetActiveDocument() { return m_pViewActive != nullptr ? m_pViewActive->GetDocument() : nullptr; }

void CFrameWnd::InitialUpdateFrame(CDocument* /*pDoc*/, BOOL bMakeVisible) {
  if (m_pViewActive == nullptr && !m_views.empty()) SetActiveView(m_views.front());
  std::vector<CView*> views = m_views;
  for (CView* pView : views) pView->OnInitialUpdate();
  // The command-line print switches keep the window hidden.
  const CWinApp* pApp = AfxGetApp();
  if (bMakeVisible && (pApp == nullptr || pApp->m_nCmdShow != SW_HIDE)) {
    // The bars show their commands' states in the first frame: changed after
    // the window is shown, they would be painted a second time.
    OnIdleUpdateCmdUI();
    ShowWindow(SW_SHOW);
    if (m_pViewActive != nullptr) m_pViewActive->SetFocus();
  }
  OnUpdateFrameTitle(TRUE);
  ScheduleIdleUpdate();
}

void CFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle) {
  CDocument* pDoc = GetActiveDocument();
  if (bAddToTitle && (GetStyle() & FWS_ADDTOTITLE) != 0 && pDoc != nullptr)
    SetWindowText(pDoc->GetTitle() + " - " + m_strTitle);
  else
    SetWindowText(m_strTitle);
}

// ---- Docking ---------------------------------------------------------------

void CFrameWnd::EnableDocking(DWORD dwDockStyle) {
  m_dwDockStyle |= (dwDockStyle & CBRS_ALIGN_ANY);
  for (CControlBar* pBar : m_listControlBars) pBar->EnableDocking(pBar->GetDockStyle());
}

void CFrameWnd::DockControlBar(CControlBar* pBar, UINT nDockBarID, LPCRECT /*lpRect*/) {
  auto* pToolBar = pBar ? qobject_cast<QToolBar*>(pBar->m_hWnd) : nullptr;
  if (pToolBar == nullptr) return;
  DWORD dwAlign = nDockBarID != 0 ? nDockBarID : (pBar->GetBarStyle() & CBRS_ALIGN_ANY);
  DWORD dwSite = dwAlign & m_dwDockStyle & (pBar->GetDockStyle() != 0 ? pBar->GetDockStyle() : CBRS_ALIGN_ANY);
  if (dwSite == 0) dwSite = m_dwDockStyle & pBar->GetDockStyle();
  Qt::ToolBarArea area = orlix::qt::AreaFromAlign(dwSite);
  if (area == Qt::NoToolBarArea) return;
  m_listDocked.erase(std::remove(m_listDocked.begin(), m_listDocked.end(), pBar), m_listDocked.end());
  m_listDocked.push_back(pBar);
  RedockArea(area);
}

void CFrameWnd::RedockArea(int nArea) {
  // Each bar docked without a position takes a row of its own, in the order
  // docked; bars that were only placed there at creation follow in one row.
  auto area = static_cast<Qt::ToolBarArea>(nArea);
  QMainWindow* pWindow = GetMainWindow();
  std::vector<QToolBar*> docked;
  std::vector<QToolBar*> placed;
  for (CControlBar* pBar : m_listDocked) {
    auto* pTb = qobject_cast<QToolBar*>(pBar->m_hWnd);
    DWORD dwSite = pBar->GetBarStyle() & CBRS_ALIGN_ANY & m_dwDockStyle;
    if (pTb && orlix::qt::AreaFromAlign(dwSite) == area) docked.push_back(pTb);
  }
  for (CControlBar* pBar : m_listControlBars) {
    auto* pTb = qobject_cast<QToolBar*>(pBar->m_hWnd);
    if (pTb && std::find(docked.begin(), docked.end(), pTb) == docked.end() && pWindow->toolBarArea(pTb) == area &&
        !pTb->isFloating())
      placed.push_back(pTb);
  }
  orlix::qt::ToolBarRowPlan plan = AfxPlanToolBarRows(docked, placed);
  // Docking the bars one by one at creation plans the same rows twice. Until
  // the frame is first shown nobody can have moved a bar, so rows laid out
  // as planned are still so.
  const bool bNeverShown = !m_hWnd->testAttribute(Qt::WA_WState_Created);
  auto laidOut = m_mapRowsLaidOut.find(nArea);
  if (bNeverShown && laidOut != m_mapRowsLaidOut.end() && laidOut->second == plan) return;
  orlix::qt::LayOutToolBarRows(pWindow, area, plan);
  m_mapRowsLaidOut[nArea] = std::move(plan);
}

void CFrameWnd::ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL /*bDelay*/) {
  if (pBar == nullptr || pBar->m_hWnd == nullptr) return;
  pBar->ShowWindow(bShow ? SW_SHOWNOACTIVATE : SW_HIDE);
  ScheduleIdleUpdate();
}

QMenu* CFrameWnd::CreateControlBarMenu(QWidget* pParent) {
  auto* pMenu = new QMenu(pParent);
  for (CControlBar* pBar : m_listControlBars) {
    if (pBar->m_hWnd == nullptr) continue;
    QAction* pItem = pMenu->addAction(pBar->m_hWnd->windowTitle());
    pItem->setCheckable(true);
    pItem->setChecked(pBar->IsVisible() != FALSE);
    // The item's prompt is the bar's own, else that of the command that
    // shows and hides it (View > Toolbar for the first toolbar).
    const UINT nID = static_cast<UINT>(pBar->GetDlgCtrlID());
    CMenu::SetItemID(pItem, pBar->GetTitleID() != 0 ? pBar->GetTitleID() : (GetControlBar(nID) == pBar ? nID : 0));
    QObject::connect(pItem, &QAction::triggered, pMenu, [this, pBar](bool bShow) {
      // The bar may have gone while the menu was open.
      if (std::find(m_listControlBars.begin(), m_listControlBars.end(), pBar) != m_listControlBars.end())
        ShowControlBar(pBar, bShow ? TRUE : FALSE, FALSE);
    });
  }
  orlix::qt::ShowMenuPrompts(pMenu, this);
  return pMenu;
}

CControlBar* CFrameWnd::GetControlBar(UINT nID) const {
  for (CControlBar* pBar : m_listControlBars) {
    if (static_cast<UINT>(pBar->GetDlgCtrlID()) == nID) return pBar;
  }
  return nullptr;
}

void CFrameWnd::AddControlBar(CControlBar* pBar) {
  m_listControlBars.push_back(pBar);
  m_mapRowsLaidOut.clear();
  QMainWindow* pWindow = GetMainWindow();
  if (auto* pStatus = qobject_cast<QStatusBar*>(pBar->m_hWnd)) {
    pWindow->setStatusBar(pStatus);
  } else if (auto* pTb = qobject_cast<QToolBar*>(pBar->m_hWnd)) {
    Qt::ToolBarArea area = orlix::qt::AreaFromAlign(pBar->GetBarStyle() & CBRS_ALIGN_ANY);
    pWindow->addToolBar(area == Qt::NoToolBarArea ? Qt::TopToolBarArea : area, pTb);
    if (!pBar->IsVisible()) pTb->hide();
  }
}

void CFrameWnd::RemoveControlBar(CControlBar* pBar) {
  m_listControlBars.erase(std::remove(m_listControlBars.begin(), m_listControlBars.end(), pBar),
                          m_listControlBars.end());
  m_mapRowsLaidOut.clear();
  m_listDocked.erase(std::remove(m_listDocked.begin(), m_listDocked.end(), pBar), m_listDocked.end());
}

// ---- Routing and the update pass -------------------------------------------

BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
  if (CView* pView = GetActiveView()) {
    if (pView->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
  }
  if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
  CCmdTarget* pApp = AfxGetRouteEndTarget();
  if (pApp != nullptr && pApp != this && pApp->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
  return FALSE;
}

BOOL CFrameWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  BOOL bDone = CWnd::OnCommand(wParam, lParam);
  ScheduleIdleUpdate();
  return bDone;
}

void CFrameWnd::ScheduleIdleUpdate() {
  if (m_bIdleUpdatePending || m_hWnd == nullptr) return;
  m_bIdleUpdatePending = TRUE;
  QCoreApplication::postEvent(m_hWnd, new QEvent(orlix::qt::IdleUpdateEventType()), orlix::qt::kIdleUpdatePriority);
}

void CFrameWnd::RunIdleUpdate() {
  m_bIdleUpdatePending = FALSE;
  OnIdleUpdateCmdUI();
}

void CFrameWnd::OnIdleUpdateCmdUI() {
  std::vector<CControlBar*> bars = m_listControlBars;
  for (CControlBar* pBar : bars) pBar->OnUpdateCmdUI(this, TRUE);
  if (!QAccessible::isActive()) return;
  if (CMenu* pMenu = GetMenu()) {
    for (int i = 0; i < pMenu->GetMenuItemCount(); ++i) OnInitMenuPopup(pMenu->GetSubMenu(i));
  }
}

void CFrameWnd::OnInitMenuPopup(CMenu* pPopupMenu) {
  if (pPopupMenu == nullptr) return;
  orlix::qt::MenuItemCmdUI state;
  state.m_pMenu = pPopupMenu;
  state.m_nIndexMax = static_cast<UINT>(pPopupMenu->GetMenuItemCount());
  for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; ++state.m_nIndex) {
    state.m_nID = pPopupMenu->GetMenuItemID(static_cast<int>(state.m_nIndex));
    if (state.m_nID == 0 || state.m_nID == static_cast<UINT>(-1)) continue;  // separators, popups
    state.DoUpdate(this, TRUE);
    // An update handler may have inserted or removed items (the recent-file
    // list does); go on after the items it left.
    UINT nCount = static_cast<UINT>(pPopupMenu->GetMenuItemCount());
    if (nCount < state.m_nIndexMax) {
      UINT nRemoved = state.m_nIndexMax - nCount;
      state.m_nIndex = state.m_nIndex >= nRemoved ? state.m_nIndex - nRemoved : 0;
      while (state.m_nIndex < nCount && pPopupMenu->GetMenuItemID(static_cast<int>(state.m_nIndex)) == state.m_nID)
        ++state.m_nIndex;
    }
    state.m_nIndexMax = nCount;
  }
}

void CFrameWnd::OnUpdateControlBarMenu(CCmdUI* pCmdUI) {
  CControlBar* pBar = GetControlBar(pCmdUI->m_nID);
  // A mode that hides the bars (print preview) puts them back as they were
  // when it ends; until then they stay hidden.
  const bool bAllowed = std::all_of(m_modes.begin(), m_modes.end(), [](auto* pMode) { return pMode->AllowsBars(); });
  if (pBar == nullptr || !bAllowed) {
    pCmdUI->Enable(FALSE);
    return;
  }
  pCmdUI->Enable(TRUE);
  pCmdUI->SetCheck(pBar->IsVisible() ? 1 : 0);
}

BOOL CFrameWnd::OnBarCheck(UINT nID) {
  CControlBar* pBar = GetControlBar(nID);
  if (pBar == nullptr) return FALSE;
  ShowControlBar(pBar, !pBar->IsVisible(), FALSE);
  return TRUE;
}

void CFrameWnd::OnUpdateKeyIndicator(CCmdUI* pCmdUI) {
  // The state is kept from the window system's reports: the pass, which runs
  // after every key and click, never waits for it.
  pCmdUI->Enable(QueryLockKey(AfxLockKeyOfIndicator(pCmdUI->m_nID)).value_or(false) ? TRUE : FALSE);
}

// ---- Keys ------------------------------------------------------------------

const CAccelEntry* CFrameWnd::FindAccelerator(UINT nVirtKey, BOOL bShift, BOOL bCtrl, BOOL bAlt) const {
  for (const CAccelEntry& entry : m_accelTable.m_entries) {
    if ((entry.m_fFlags & FVIRTKEY) == 0 || entry.m_nKey != nVirtKey) continue;
    if (((entry.m_fFlags & FSHIFT) != 0) != (bShift != FALSE)) continue;
    if (((entry.m_fFlags & FCONTROL) != 0) != (bCtrl != FALSE)) continue;
    if (((entry.m_fFlags & FALT) != 0) != (bAlt != FALSE)) continue;
    return &entry;
  }
  return nullptr;
}

BOOL CFrameWnd::PreTranslateKey(UINT nVirtKey, BOOL bShift, BOOL bCtrl, BOOL bAlt) {
  for (orlix::qt::FrameMode* pMode : std::vector(m_modes)) {
    if (pMode->OnKeyDown(nVirtKey, bShift, bCtrl, bAlt)) return TRUE;
  }
  return TranslateAccelerator(nVirtKey, bShift, bCtrl, bAlt);
}

BOOL CFrameWnd::TranslateAccelerator(UINT nVirtKey, BOOL bShift, BOOL bCtrl, BOOL bAlt) {
  const CAccelEntry* pEntry = FindAccelerator(nVirtKey, bShift, bCtrl, bAlt);
  if (pEntry == nullptr) return FALSE;
  // A mode that takes clicks (context help) ends before the command runs.
  for (orlix::qt::FrameMode* pMode : std::vector(m_modes)) pMode->OnCommandKey();
  // The key is the accelerator's whether or not its command is enabled now;
  // the command's own check decides whether it runs.
  SendMessage(WM_COMMAND, pEntry->m_nCmd, 0);
  return TRUE;
}

void CFrameWnd::OnSysKeyDown(UINT nChar, UINT /*nRepCnt*/, UINT /*nFlags*/) {
  Default();
  if (nChar == VK_F10 && m_pMenu != nullptr) orlix::qt::ToggleMenuBarMode(qobject_cast<QMenuBar*>(m_pMenu->m_hMenu));
}

void CFrameWnd::OnClose() {
  // A document the user declines to let go keeps its frame open.
  CDocument* pDoc = GetActiveDocument();
  if (pDoc != nullptr && !pDoc->SaveModified()) return;
  // The window is deleted once the close event has returned.
  if (m_hWnd == nullptr) return;
  m_hWnd->hide();
  m_hWnd->deleteLater();
}

void CFrameWnd::AddMode(orlix::qt::FrameMode* pMode) {
  if (pMode != nullptr && std::find(m_modes.begin(), m_modes.end(), pMode) == m_modes.end()) m_modes.push_back(pMode);
}

void CFrameWnd::RemoveMode(orlix::qt::FrameMode* pMode) {
  m_modes.erase(std::remove(m_modes.begin(), m_modes.end(), pMode), m_modes.end());
}
