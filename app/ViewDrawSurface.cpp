#include "app/ViewDrawSurface.h"

#include "platform/core/CDC.h"
#include "platform/core/CWnd.h"

void CViewDrawSurface::SetMapMode(int nMapMode) {
  // On the output handle only: a separate attribute handle keeps its mode.
  ::SetMapMode(m_dc.m_hDC, nMapMode);
}

CRect CViewDrawSurface::GetClientRect() {
  CRect rect;
  m_view.GetClientRect(&rect);
  return rect;
}

void CViewDrawSurface::SetWindowExt(int cx, int cy) { m_dc.SetWindowExt(cx, cy); }

void CViewDrawSurface::SetWindowOrg(int x, int y) { m_dc.SetWindowOrg(x, y); }

void CViewDrawSurface::MoveTo(int x, int y) { m_dc.MoveTo(x, y); }

void CViewDrawSurface::LineTo(int x, int y) { m_dc.LineTo(x, y); }
