#include "platform/qt/windows/CView.h"

#include <QBackingStore>
#include <QFrame>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>

#include "platform/core/CCmdUI.h"
#include "platform/core/CDocument.h"
#include "platform/qt/accessibility/AccessibleRole.h"
#include "platform/qt/accessibility/AccessibleTextSource.h"
#include "platform/qt/dc/CDC.h"
#include "platform/qt/dc/DrawingTrace.h"
#include "platform/qt/strings/QtStrings.h"
#include "platform/qt/windows/CFrameWnd.h"
#include "platform/qt/windows/RetainedPicture.h"
#include "platform/qt/windows/WindowBridge.h"

namespace {

constexpr int kClientEdge = QFrame::WinPanel | QFrame::Sunken;

// One ring of the client edge: its top and left in one colour, its bottom
// and right (with both far corners) in the other.
void FillEdgeRing(QPainter& painter, const QRect& r, const QColor& topLeft, const QColor& bottomRight) {
  painter.fillRect(r.left(), r.top(), r.width() - 1, 1, topLeft);
  painter.fillRect(r.left(), r.top(), 1, r.height() - 1, topLeft);
  painter.fillRect(r.left(), r.bottom(), r.width(), 1, bottomRight);
  painter.fillRect(r.right(), r.top(), 1, r.height(), bottomRight);
}

class ViewWidget : public orlix::qt::WindowBridge<QFrame>, public orlix::qt::AccessibleTextSource {
public:
  using WindowBridge::WindowBridge;

  QString accessibleText(QAccessible::Text text) const override {
    auto* pView = static_cast<CView*>(CWnd::FromHandle(const_cast<ViewWidget*>(this)));
    if (pView == nullptr) return QString();
    CString str;
    if (text == QAccessible::Name) str = pView->GetAccessibleName();
    if (text == QAccessible::Description) str = pView->GetAccessibleDescription();
    return str.IsEmpty() ? QString() : orlix::qt::ToQString(str);
  }

protected:
  void paintEvent(QPaintEvent* e) override {
    const QRect client = contentsRect();
    const bool bClientOnly = client.contains(e->rect());
    // The client edge, unless only the client area is to be painted.
    if (!bClientOnly) DrawEdge(e);
    CWnd* pWnd = CWnd::FromHandle(this);
    if (pWnd == nullptr) return;
    QPainter painter(this);
    // The client area is erased in the window colour before each paint; Qt
    // clips the painter to the region being painted, so the part of the
    // client in its bounds is all there is to fill. The clip rectangle also
    // spares the painter the lines outside it.
    painter.fillRect(client & e->rect(), palette().color(QPalette::Base));
    painter.setClipRect(client);
    orlix::qt::DrawingTrace drawn;
    static_cast<CView*>(pWnd)->OnPaintWidget(&painter, &drawn);
    // A grab or render paints elsewhere; only the backing store is what the
    // client shows.
    QBackingStore* store = backingStore();
    if (store == nullptr || painter.paintEngine()->paintDevice() != store->paintDevice()) return;
    const QRegion rest = picture_.painted(e->region(), drawn, client);
    if (!rest.isEmpty()) update(rest);
    // A listening screen reader learns the words may have changed; they
    // are worked out when it reads them.
    if (QAccessible::isActive()) {
      QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
      QAccessible::updateAccessibility(&changed);
    }
  }

public:
  orlix::qt::RetainedPicture& picture() { return picture_; }

  // The view shows no focus, so gaining or losing it repaints nothing (Qt's
  // default repaints the whole widget).
  void focusInEvent(QFocusEvent*) override {}
  void focusOutEvent(QFocusEvent*) override {}

private:
  orlix::qt::RetainedPicture picture_;

  // The sunken client edge is the two rings QFrame draws for it, filled
  // directly rather than through the style's polylines, which cost as much
  // as the whole picture.
  void DrawEdge(QPaintEvent* e) {
    if (frameStyle() != kClientEdge || frameWidth() != 2) {
      QFrame::paintEvent(e);
      return;
    }
    QPainter painter(this);
    const QPalette& pal = palette();
    FillEdgeRing(painter, frameRect(), pal.color(QPalette::Dark), pal.color(QPalette::Light));
    FillEdgeRing(painter, frameRect().adjusted(1, 1, -1, -1), pal.color(QPalette::Shadow),
                 pal.color(QPalette::Midlight));
  }
};

}  // namespace

IMPLEMENT_DYNAMIC(CView, CWnd)

BEGIN_MESSAGE_MAP(CView, CWnd)
  ON_WM_CREATE()
  ON_UPDATE_COMMAND_UI(ID_NEXT_PANE, OnUpdateNextPaneMenu)
  ON_COMMAND_EX(ID_NEXT_PANE, OnNextPrevPane)
  ON_UPDATE_COMMAND_UI(ID_PREV_PANE, OnUpdateNextPaneMenu)
  ON_COMMAND_EX(ID_PREV_PANE, OnNextPrevPane)
END_MESSAGE_MAP()

CView::~CView() {
  if (m_pDocument != nullptr) m_pDocument->RemoveView(this);
  if (CFrameWnd* pFrame = GetParentFrame()) pFrame->OnViewDestroyed(this);
}

void CView::PostNcDestroy() {
  // Views own themselves: their window's end is their end.
  delete this;
}

BOOL CView::PreCreateWindow(CREATESTRUCT& cs) {
  // The border of a view is drawn as a sunken client edge.
  if ((cs.style & WS_BORDER) != 0) {
    cs.dwExStyle |= WS_EX_CLIENTEDGE;
    cs.style &= ~static_cast<LONG>(WS_BORDER);
  }
  return TRUE;
}

QWidget* CView::CreateWidget(const CREATESTRUCT& cs, QWidget* pParentWidget) {
  auto* pWidget = new ViewWidget(pParentWidget);
  // A styled panel comes out flat in some styles; this one is always sunken.
  if ((cs.dwExStyle & WS_EX_CLIENTEDGE) != 0) pWidget->setFrameStyle(kClientEdge);
  pWidget->setFocusPolicy(Qt::StrongFocus);
  pWidget->setAutoFillBackground(false);
  // What OnDraw paints is a picture to assistive technology.
  orlix::qt::SetAccessibleRole(pWidget, QAccessible::Graphic);
  // Every paint covers all it repaints (the edge, and the client area erased),
  // so nothing beneath need be painted first.
  pWidget->setAttribute(Qt::WA_OpaquePaintEvent);
  return pWidget;
}

int CView::OnCreate(LPCREATESTRUCT lpcs) {
  auto* pContext = static_cast<CCreateContext*>(lpcs->lpCreateParams);
  if (pContext != nullptr && pContext->m_pCurrentDoc != nullptr) {
    pContext->m_pCurrentDoc->AddView(this);
    m_pDocument = pContext->m_pCurrentDoc;
  }
  return 0;
}

void CView::OnPaintWidget(QPainter* pPainter, orlix::qt::DrawingTrace* pTrace) {
  QRect contents = m_hWnd->contentsRect();
  CDC dc(pPainter, QRectF(contents), QSizeF(96.0, 96.0), Qt::black);
  dc.m_hDC->setTrace(pTrace);
  dc.m_hDC->holdLines();
  OnPrepareDC(&dc, nullptr);
  OnDraw(&dc);
}

void CView::InvalidateClientArea() {
  auto* pWidget = dynamic_cast<ViewWidget*>(m_hWnd);
  if (pWidget == nullptr) {
    CWnd::InvalidateClientArea();
    return;
  }
  // The drawing the next paint will make, traced without a painter.
  orlix::qt::DrawingTrace next;
  OnPaintWidget(nullptr, &next);
  pWidget->update(pWidget->picture().changeTo(next, pWidget->contentsRect()));
}

CString CView::GetAccessibleName() { return CString(); }

CString CView::GetAccessibleDescription() { return CString(); }

void CView::OnInitialUpdate() { OnUpdate(nullptr, 0, nullptr); }

void CView::OnUpdate(CView* /*pSender*/, LPARAM /*lHint*/, CObject* /*pHint*/) { Invalidate(TRUE); }

void CView::OnActivateView(BOOL bActivate, CView* pActivateView, CView* /*pDeactiveView*/) {
  if (bActivate && pActivateView == this && m_hWnd != nullptr) SetFocus();
}

BOOL CView::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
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

BOOL CView::OnNextPrevPane(UINT /*nID*/) { return TRUE; }

void CView::OnUpdateNextPaneMenu(CCmdUI* pCmdUI) {
  // A view that is never split has no other pane.
  pCmdUI->Enable(FALSE);
}
