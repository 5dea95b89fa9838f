/*
 * Links the document to the screen, the printer and screen readers. Keys and movement commands
 * change the document through the navigation functions and then invalidate the view; the drawing
 * follows later, when the framework calls OnDraw, which reads the document afresh.
 */
#include "app/MyOrlixView.h"

#include "app/ViewDrawSurface.h"
#include "platform/core/CDC.h"
#include "platform/core/resources/Resources.h"
#include "render/DrawScene.h"
#include "render/Navigation.h"
#include "render/PictureDescription.h"
#include "res/resource.h"

IMPLEMENT_DYNCREATE(CMyOrlixView, CView)

BEGIN_MESSAGE_MAP(CMyOrlixView, CView)
  ON_COMMAND(ID_MOVE_DOWN, OnMoveDown)
  ON_COMMAND(ID_MOVE_UP, OnMoveUp)
  ON_COMMAND(ID_MOVE_FORWARD, OnMoveForward)
  ON_COMMAND(ID_MOVE_BACK, OnMoveBack)
  ON_COMMAND(ID_MOVE_LEFT, OnMoveLeft)
  ON_COMMAND(ID_MOVE_RIGHT, OnMoveRight)
  ON_WM_KEYDOWN()
  ON_COMMAND(ID_FILE_PRINT, CView::OnFilePrint)
  ON_COMMAND(ID_FILE_PRINT_DIRECT, CView::OnFilePrint)
  ON_COMMAND(ID_FILE_PRINT_PREVIEW, CView::OnFilePrintPreview)
END_MESSAGE_MAP()

CMyOrlixView::CMyOrlixView() = default;

CMyOrlixView::~CMyOrlixView() = default;

BOOL CMyOrlixView::PreCreateWindow(CREATESTRUCT& cs) { return CView::PreCreateWindow(cs); }

void CMyOrlixView::OnDraw(CDC* pDC) {
  CMyOrlixDoc* pDoc = GetDocument();
  if (pDoc == nullptr || pDC == nullptr) return;
  // The surface takes its client rectangle from the view even when pDC belongs to a printer, so
  // the picture's layout follows the window's size.
  CViewDrawSurface surface(*pDC, *this);
  DrawScene(*pDoc, surface);
}

CString CMyOrlixView::GetAccessibleName() { return PictureString(0); }

CString CMyOrlixView::GetAccessibleDescription() {
  CMyOrlixDoc* pDoc = GetDocument();
  return pDoc == nullptr ? CString() : ::DescribePicture(*pDoc, PictureString(1));
}

// The parts of IDS_PICTURE are separated by newlines and counted from 0: of "a\nb", part 1 is "b".
// A part past the end comes back empty.
CString CMyOrlixView::PictureString(int iSubString) {
  CString strStrings, strPart;
  AfxLoadString(IDS_PICTURE, strStrings);
  AfxExtractSubString(strPart, strStrings, iSubString);
  return strPart;
}

BOOL CMyOrlixView::OnPreparePrinting(CPrintInfo* pInfo) { return DoPreparePrinting(pInfo); }

void CMyOrlixView::OnBeginPrinting(CDC* /*pDC*/, CPrintInfo* /*pInfo*/) {}

void CMyOrlixView::OnEndPrinting(CDC* /*pDC*/, CPrintInfo* /*pInfo*/) {}

void CMyOrlixView::OnKeyDown(UINT nChar, UINT /*nRepCnt*/, UINT /*nFlags*/) {
  if (CMyOrlixDoc* pDoc = GetDocument()) ApplyNavigationKey(*pDoc, nChar);
  // The null rectangle marks the whole client area, and TRUE has the background erased, so the old
  // lines do not stay under the new ones. It is done whatever the key was.
  InvalidateRect(nullptr, TRUE);
  // Passes the message being handled on to the default processing with its original parameters.
  Default();
}

void CMyOrlixView::Move(UINT nID) {
  if (CMyOrlixDoc* pDoc = GetDocument()) ApplyMoveCommand(*pDoc, nID);
  InvalidateRect(nullptr, TRUE);
}

void CMyOrlixView::OnMoveDown() { Move(ID_MOVE_DOWN); }

void CMyOrlixView::OnMoveUp() { Move(ID_MOVE_UP); }

void CMyOrlixView::OnMoveForward() { Move(ID_MOVE_FORWARD); }

void CMyOrlixView::OnMoveBack() { Move(ID_MOVE_BACK); }

void CMyOrlixView::OnMoveLeft() { Move(ID_MOVE_LEFT); }

void CMyOrlixView::OnMoveRight() { Move(ID_MOVE_RIGHT); }
