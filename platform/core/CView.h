// A view: the child window that shows its document inside a frame. Painting
// erases the client area in the window colour and calls OnDraw with a device
// context whose origin is the client area's top-left; keys arrive as
// WM_KEYDOWN with Windows virtual-key codes. Commands are offered to the view,
// then to its document.
#pragma once

#include "platform/core/CPrintInfo.h"
#include "platform/core/CWnd.h"

class CDC;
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
  // The print commands, carried out by the print handler that printing
  // installs.
  BOOL DoPreparePrinting(CPrintInfo* pInfo);
  void OnFilePrint();
  void OnFilePrintPreview();

  // Pane commands; a view that is never split has no other pane to go to.
  BOOL OnNextPrevPane(UINT nID);
  void OnUpdateNextPaneMenu(CCmdUI* pCmdUI);

  // What assistive technology reads for the view, worked out when it reads;
  // empty leaves the window's own name and description.
  virtual CString GetAccessibleName();
  virtual CString GetAccessibleDescription();

  // The view itself, then its document.
  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

protected:
  CView() = default;
  std::unique_ptr<CWindowPeer> CreatePeer(const CREATESTRUCT& cs) override;
  void PostNcDestroy() override;

  CDocument* m_pDocument = nullptr;

  DECLARE_MESSAGE_MAP()

  friend class CFrameWnd;
};
