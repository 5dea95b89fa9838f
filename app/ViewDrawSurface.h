// The drawing routine's surface on a view's device context: the mapping mode
// goes to the context's output handle, extents, origin and lines through the
// context's own operations, and the client rectangle is the view's.
#pragma once

#include "render/DrawSurface.h"

class CDC;
class CWnd;

class CViewDrawSurface : public CDrawSurface {
public:
  CViewDrawSurface(CDC& dc, const CWnd& view) : m_dc(dc), m_view(view) {}

  void SetMapMode(int nMapMode) override;
  CRect GetClientRect() override;
  void SetWindowExt(int cx, int cy) override;
  void SetWindowOrg(int x, int y) override;
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;

private:
  CDC& m_dc;
  const CWnd& m_view;
};
