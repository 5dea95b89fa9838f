// The scene view: draws the document's picture and sends keys and the six
// movement commands to the navigation tables.
#pragma once

#include "platform/qt/windows/CView.h"
#include "scene/MyOrlixDoc.h"

class CMyOrlixView : public CView {
protected:
  CMyOrlixView();
  DECLARE_DYNCREATE(CMyOrlixView)

public:
  ~CMyOrlixView() override;
  CMyOrlixDoc* GetDocument() const { return static_cast<CMyOrlixDoc*>(m_pDocument); }

  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  void OnDraw(CDC* pDC) override;

protected:
  BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
  void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
  void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;

  void OnMoveDown();
  void OnMoveUp();
  void OnMoveForward();
  void OnMoveBack();
  void OnMoveLeft();
  void OnMoveRight();
  void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);

  DECLARE_MESSAGE_MAP()

private:
  void Move(UINT nID);
  // Names the view and says in words what it shows, for screen readers.
  void DescribePicture(const CMyOrlixDoc& doc);
};
