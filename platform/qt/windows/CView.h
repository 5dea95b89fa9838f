// A view: the child window that shows its document inside a frame. Painting
// erases the client area in the window colour and calls OnDraw with a device
// context whose origin is the client area's top-left; keys arrive as
// WM_KEYDOWN with Windows virtual-key codes. Commands are offered to the view,
// then to its document.
#pragma once

#include "platform/core/CPrintInfo.h"
#include "platform/qt/windows/CWnd.h"

class CDC;
class QPainter;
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

  // The view itself, then its document.
  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

  // Called by the view's widget for each paint, after the background was
  // erased: a context over the client area, OnPrepareDC, OnDraw.
  void OnPaintWidget(QPainter* pPainter);

protected:
  CView() = default;
  QWidget* CreateWidget(const CREATESTRUCT& cs, QWidget* pParentWidget) override;
  void PostNcDestroy() override;

  CDocument* m_pDocument = nullptr;

  DECLARE_MESSAGE_MAP()

  friend class CFrameWnd;
};
