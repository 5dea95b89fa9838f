// A view: the child window that shows its document inside a frame. Painting
// erases the client area in the window colour and calls OnDraw with a device
// context whose origin is the client area's top-left; keys arrive as
// WM_KEYDOWN with Windows virtual-key codes. Commands are offered to the view,
// then to its document. Invalidating the whole client area repaints the
// pixels that the old and the new drawing's lines cover; the rest of the
// client is the erased background in both.
#pragma once

#include "platform/core/CPrintInfo.h"
#include "platform/qt/windows/CWnd.h"

class CDC;
class QPainter;
namespace orlix::qt {
class DrawingTrace;
}
class CDocument;
struct CCreateContext;

class CView : public CWnd {
  DECLARE_DYNAMIC(CView)

public:
  ~CView() override;

  CDocument* GetDocument() const { return m_pDocument; }

  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  int OnCreate(LPCREATESTRUCT lpcs);

  virtual void OnDraw(CDC* pDC) = 0;
  virtual void OnInitialUpdate();
  virtual void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint);
  virtual void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView);

  // Printing and print preview draw through OnDraw as well.
  virtual BOOL OnPreparePrinting(CPrintInfo* pInfo);
  virtual void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo);
  virtual void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo);
  virtual void OnPrint(CDC* pDC, CPrintInfo* pInfo);
  virtual void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr);
  // The print commands, defined with the printing commands.
  BOOL DoPreparePrinting(CPrintInfo* pInfo);
  void OnFilePrint();
  void OnFilePrintPreview();

  // Pane commands; a view that is never split has no other pane to go to.
  BOOL OnNextPrevPane(UINT nID);
  void OnUpdateNextPaneMenu(CCmdUI* pCmdUI);

  // What assistive technology reads for the view, worked out when it reads;
  // empty leaves the widget's own name and description.
  virtual CString GetAccessibleName();
  virtual CString GetAccessibleDescription();

  // The view itself, then its document.
  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

  // Called by the view's widget for each paint, after the background was
  // erased: a context over the client area, OnPrepareDC, OnDraw. The lines
  // drawn are recorded in pTrace; with no painter they are only recorded.
  void OnPaintWidget(QPainter* pPainter, orlix::qt::DrawingTrace* pTrace);

protected:
  CView() = default;
  QWidget* CreateWidget(const CREATESTRUCT& cs, QWidget* pParentWidget) override;
  void InvalidateClientArea() override;
  void PostNcDestroy() override;

  CDocument* m_pDocument = nullptr;

  DECLARE_MESSAGE_MAP()

  friend class CFrameWnd;
};
