/*
 * Ties a view to its document and frame from creation to destruction, and supplies default
 * behaviour for updating, commands and printing. OnCreate attaches the document named in the
 * create context; the destructor detaches it and tells the frame. Updates end in Invalidate, and
 * the default OnPrint calls OnDraw, so a derived class can serve screen and paper with one drawing
 * method. Print jobs go to the installed print handler, and without one the print commands do
 * nothing.
 */
#include "platform/core/CView.h"

#include "platform/core/CCmdUI.h"
#include "platform/core/CDocument.h"
#include "platform/core/CFrameWnd.h"
#include "platform/core/WindowCommandHandlers.h"
#include "platform/core/WindowSystem.h"

IMPLEMENT_DYNAMIC(CView, CWnd)

BEGIN_MESSAGE_MAP(CView, CWnd)
  ON_WM_CREATE()
  ON_UPDATE_COMMAND_UI(ID_NEXT_PANE, OnUpdateNextPaneMenu)
  ON_COMMAND_EX(ID_NEXT_PANE, OnNextPrevPane)
  ON_UPDATE_COMMAND_UI(ID_PREV_PANE, OnUpdateNextPaneMenu)
  ON_COMMAND_EX(ID_PREV_PANE, OnNextPrevPane)
END_MESSAGE_MAP()

CView::~CView() {
  // The derived part is already destroyed here, so virtual calls on this view made from these two
  // reach CView's versions.
  if (m_pDocument != nullptr) m_pDocument->RemoveView(this);
  if (CFrameWnd* pFrame = GetParentFrame()) pFrame->OnViewDestroyed(this);
}

// A view must therefore be allocated with new, and nothing may touch it after this call.
void CView::PostNcDestroy() {
  // Views own themselves: their window's end is their end.
  delete this;
}

BOOL CView::PreCreateWindow(CREATESTRUCT& cs) {
  // The border of a view is drawn as a sunken client edge.
  if ((cs.style & WS_BORDER) != 0) {
    cs.dwExStyle |= WS_EX_CLIENTEDGE;
    // The plain border is cleared so that the view doesn't get both edges.
    cs.style &= ~static_cast<LONG>(WS_BORDER);
  }
  return TRUE;
}

std::unique_ptr<CWindowPeer> CView::CreatePeer(const CREATESTRUCT& cs) {
  CWindowSystem* pSystem = AfxGetWindowSystem();
  return pSystem != nullptr ? pSystem->CreateViewPeer(*this, cs) : nullptr;
}

int CView::OnCreate(LPCREATESTRUCT lpcs) {
  // The cast is unchecked: whoever creates a view passes a CCreateContext or null as the creation
  // parameter. Without a document in it the view is created unattached.
  auto* pContext = static_cast<CCreateContext*>(lpcs->lpCreateParams);
  if (pContext != nullptr && pContext->m_pCurrentDoc != nullptr) {
    pContext->m_pCurrentDoc->AddView(this);
    // Set after AddView, so GetDocument still returns null while AddView runs.
    m_pDocument = pContext->m_pCurrentDoc;
  }
  return 0;
}

CString CView::GetAccessibleName() { return CString(); }

CString CView::GetAccessibleDescription() { return CString(); }

// The first update has no sender and no hint, which an OnUpdate override must accept.
void CView::OnInitialUpdate() { OnUpdate(nullptr, 0, nullptr); }

void CView::OnUpdate(CView* /*pSender*/, LPARAM /*lHint*/, CObject* /*pHint*/) { Invalidate(TRUE); }

void CView::OnActivateView(BOOL bActivate, CView* pActivateView, CView* /*pDeactiveView*/) {
  // Focus moves only if this view is the one being activated and its window exists; deactivation
  // needs no action.
  if (bActivate && pActivateView == this && m_hWnd != nullptr) SetFocus();
}

BOOL CView::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
  // The view's own handlers come first, so a command handled here does not reach the document.
  if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
  if (m_pDocument != nullptr && m_pDocument->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
  return FALSE;
}

BOOL CView::OnPreparePrinting(CPrintInfo* pInfo) { return DoPreparePrinting(pInfo); }

void CView::OnBeginPrinting(CDC* /*pDC*/, CPrintInfo* /*pInfo*/) {}

void CView::OnEndPrinting(CDC* /*pDC*/, CPrintInfo* /*pInfo*/) {}

void CView::OnPrint(CDC* pDC, CPrintInfo* /*pInfo*/) { OnDraw(pDC); }

void CView::OnPrepareDC(CDC* /*pDC*/, CPrintInfo* pInfo) {
  // Without a page count a job has one page.
  if (pInfo != nullptr && pInfo->GetMaxPage() == 0xFFFF) pInfo->m_bContinuePrinting = pInfo->m_nCurPage == 1;
}

BOOL CView::DoPreparePrinting(CPrintInfo* pInfo) {
  CViewPrintHandler* pPrint = AfxGetViewPrintHandler();
  // FALSE, so nothing is prepared, without a print handler or print info.
  return pPrint != nullptr && pInfo != nullptr && pPrint->PreparePrinting(*this, *pInfo);
}

void CView::OnFilePrint() {
  // One handler for both: Print Direct goes without the print dialog.
  if (CViewPrintHandler* pPrint = AfxGetViewPrintHandler())
    pPrint->FilePrint(*this, GetCurrentCommandID() == ID_FILE_PRINT_DIRECT);
}

void CView::OnFilePrintPreview() {
  if (CViewPrintHandler* pPrint = AfxGetViewPrintHandler()) pPrint->FilePrintPreview(*this);
}

// TRUE marks the command as handled, which ends its routing here although nothing moves.
BOOL CView::OnNextPrevPane(UINT /*nID*/) { return TRUE; }

void CView::OnUpdateNextPaneMenu(CCmdUI* pCmdUI) {
  // A view that is never split has no other pane.
  pCmdUI->Enable(FALSE);
}
