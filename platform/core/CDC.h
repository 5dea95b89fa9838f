// The framework's device context: drawing and coordinate mapping on device
// handles. The output handle m_hDC receives the drawing; the attribute
// handle m_hAttribDC answers mapping queries. Screen and printer contexts use
// one handle for both; a print-preview context holds separate ones. The
// handles belong to whoever made them (the windowing half's contexts).
#pragma once

#include "platform/core/CDeviceHandle.h"
#include "platform/core/CObject.h"
#include "platform/core/Types.h"

class CDC : public CObject {
  DECLARE_DYNAMIC(CDC)

public:
  // A context with no device yet; its operations do nothing until handles
  // are set.
  CDC();
  ~CDC() override;

  void SetAttribDC(HDC hDC) { m_hAttribDC = hDC; }

  BOOL IsPrinting() const { return m_bPrinting; }

  // Mapping. Setters act on both handles and return the attribute handle's
  // previous value.
  virtual int SetMapMode(int nMapMode);
  int GetMapMode() const;
  virtual CSize SetWindowExt(int cx, int cy);
  CSize GetWindowExt() const;
  CPoint SetWindowOrg(int x, int y);
  CPoint GetWindowOrg() const;
  virtual CSize SetViewportExt(int cx, int cy);
  CSize GetViewportExt() const;
  virtual CPoint SetViewportOrg(int x, int y);
  CPoint GetViewportOrg() const;
  void LPtoDP(POINT* pPoints, int nCount = 1) const;
  void DPtoLP(POINT* pPoints, int nCount = 1) const;

  // Lines, in logical units; coordinates may lie anywhere in the 32-bit range.
  CPoint MoveTo(int x, int y);
  BOOL LineTo(int x, int y);
  CPoint GetCurrentPosition() const;

  HDC m_hDC = nullptr;
  HDC m_hAttribDC = nullptr;
  BOOL m_bPrinting = FALSE;

private:
  // A setter goes to the output handle, then to the attribute handle (once
  // when they are one): the previous value it gives is the attribute
  // handle's, which answers the queries.
  template <typename Call>
  void ForBothHandles(Call call) {
    if (m_hDC != m_hAttribDC) call(m_hDC);
    if (m_hAttribDC) call(m_hAttribDC);
  }
};
