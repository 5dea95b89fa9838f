/*
 * Passes mapping, position and line calls from a context on to one or two device handles. Setters
 * go through ForBothHandles, so the output and attribute handles stay in step, while queries read
 * m_hAttribDC alone. With a null attribute handle the queries return a zero or default value
 * instead of dereferencing it.
 */
#include "platform/core/CDC.h"

IMPLEMENT_DYNAMIC(CDC, CObject)

CDC::CDC() = default;

CDC::~CDC() = default;

int CDC::SetMapMode(int nMapMode) {
  int nPrevious = 0;
  // The attribute handle is called last and overwrites nPrevious, so its old mode is the one
  // returned. The :: is needed because the member of the same name hides the free function.
  ForBothHandles([&](HDC hDC) { nPrevious = ::SetMapMode(hDC, nMapMode); });
  return nPrevious;
}

int CDC::GetMapMode() const { return ::GetMapMode(m_hAttribDC); }

CSize CDC::SetWindowExt(int cx, int cy) {
  CSize previous;
  ForBothHandles([&](HDC hDC) { ::SetWindowExtEx(hDC, cx, cy, &previous); });
  return previous;
}

CSize CDC::GetWindowExt() const { return m_hAttribDC ? m_hAttribDC->GetWindowExt() : CSize(); }

CPoint CDC::SetWindowOrg(int x, int y) {
  CPoint previous;
  ForBothHandles([&](HDC hDC) { ::SetWindowOrgEx(hDC, x, y, &previous); });
  return previous;
}

CPoint CDC::GetWindowOrg() const { return m_hAttribDC ? m_hAttribDC->GetWindowOrg() : CPoint(); }

CSize CDC::SetViewportExt(int cx, int cy) {
  CSize previous;
  ForBothHandles([&](HDC hDC) { ::SetViewportExtEx(hDC, cx, cy, &previous); });
  return previous;
}

// In the isotropic mode this is the shrunk extent the handle works out, not the one given to
// SetViewportExt.
CSize CDC::GetViewportExt() const { return m_hAttribDC ? m_hAttribDC->GetViewportExt() : CSize(); }

CPoint CDC::SetViewportOrg(int x, int y) {
  CPoint previous;
  ForBothHandles([&](HDC hDC) { ::SetViewportOrgEx(hDC, x, y, &previous); });
  return previous;
}

CPoint CDC::GetViewportOrg() const { return m_hAttribDC ? m_hAttribDC->GetViewportOrg() : CPoint(); }

void CDC::LPtoDP(POINT* pPoints, int nCount) const { ::LPtoDP(m_hAttribDC, pPoints, nCount); }

void CDC::DPtoLP(POINT* pPoints, int nCount) const { ::DPtoLP(m_hAttribDC, pPoints, nCount); }

CPoint CDC::MoveTo(int x, int y) {
  CPoint previous;
  ForBothHandles([&](HDC hDC) { ::MoveToEx(hDC, x, y, &previous); });
  return previous;
}

BOOL CDC::LineTo(int x, int y) {
  // The attribute handle only follows the position; the output handle draws.
  if (m_hAttribDC && m_hAttribDC != m_hDC) ::MoveToEx(m_hAttribDC, x, y, nullptr);
  // The result is the output handle's alone, FALSE when m_hDC is null.
  return ::LineTo(m_hDC, x, y);
}

CPoint CDC::GetCurrentPosition() const { return m_hAttribDC ? m_hAttribDC->GetCurrentPosition() : CPoint(); }
