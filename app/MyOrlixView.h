// The scene view: draws the document's picture and sends keys and the six
// movement commands to the navigation tables.
#pragma once

#include "platform/core/CView.h"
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
  // For screen readers: the view's name, and what it shows in words.
  CString GetAccessibleName() override;
  CString GetAccessibleDescription() override;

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
  // Part iSubString of the picture's strings: its name, then the words' format.
  static CString PictureString(int iSubString);
};
