// The frame's making from its resources, its views and its title.
#include "platform/core/CFrameWnd.h"

#include <algorithm>
#include <utility>

#include "platform/core/CDocument.h"
#include "platform/core/CMenu.h"
#include "platform/core/CView.h"
#include "platform/core/WindowSystem.h"
#include "platform/core/resources/Resources.h"

namespace {

CCmdTarget* g_pRouteEnd = nullptr;

}  // namespace

CCmdTarget* AfxSetRouteEndTarget(CCmdTarget* pTarget) { return std::exchange(g_pRouteEnd, pTarget); }

CCmdTarget* AfxGetRouteEndTarget() {
  if (g_pRouteEnd != nullptr) return g_pRouteEnd;
  CWindowSystem* pSystem = AfxGetWindowSystem();
  return pSystem != nullptr ? pSystem->GetApplication() : nullptr;
}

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
  // Modes that go with the window below must not be asked anything.
  m_modes.clear();
  // When the frame's window goes first, its views' windows are destroyed
  // after this object: they must not reach back to it.
  for (CView* pView : m_views) pView->m_pParentWnd = nullptr;
  m_views.clear();
  // The view's window goes with this one while the frame is still whole.
  if (GetPeer() != nullptr) Detach()->Destroy();
}

void CFrameWnd::PostNcDestroy() {
  // Frames own themselves: their window's end is their end.
  delete this;
}

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCT& /*cs*/) { return TRUE; }

std::unique_ptr<CWindowPeer> CFrameWnd::CreatePeer(const CREATESTRUCT& cs) {
  CWindowSystem* pSystem = AfxGetWindowSystem();
  std::unique_ptr<CFramePeer> pPeer = pSystem != nullptr ? pSystem->CreateFramePeer(*this, cs) : nullptr;
  if (pPeer == nullptr) return nullptr;
  if (m_pendingMenu) m_pMenu = pPeer->SetMenuBar(*m_pendingMenu);
  if (m_pendingIcon) pPeer->SetIcon(*m_pendingIcon);
  m_pendingMenu.reset();
  m_pendingIcon.reset();
  return pPeer;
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

CMenu* CFrameWnd::GetMenu() const { return m_pMenu; }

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
  if (nID == AFX_IDW_PANE_FIRST) FramePeer()->SetClientView(*pView);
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
  const CWindowSystem* pSystem = AfxGetWindowSystem();
  if (bMakeVisible && (pSystem == nullptr || pSystem->ShowsWindows())) {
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

void CFrameWnd::OnClose() {
  // A document the user declines to let go keeps its frame open.
  CDocument* pDoc = GetActiveDocument();
  if (pDoc != nullptr && !pDoc->SaveModified()) return;
  // The window is destroyed once the close request has returned.
  if (GetPeer() != nullptr) FramePeer()->CloseLater();
}
