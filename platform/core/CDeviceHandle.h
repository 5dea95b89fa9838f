// One drawing device as the device-context functions see it: the device
// rectangle, the mapping from logical to device units and the current
// position. What draws the lines is the windowing half's (DrawSegment); a
// handle that only maps draws nothing. An HDC points at one.
#pragma once

#include "platform/core/StandardIds.h"
#include "platform/core/Types.h"

// A point or a rectangle in device units, unrounded.
struct CDevicePoint {
  double x;
  double y;
};
struct CDeviceRect {
  double left;
  double top;
  double width;
  double height;
};

class CDeviceHandle {
public:
  // The rectangle is in the device's own coordinates: a view's client area
  // in device-independent pixels, a printer page's printable area in printer
  // pixels. Dots per inch serve the metric mapping modes.
  explicit CDeviceHandle(const CDeviceRect& deviceRect, double dpiX = 96.0, double dpiY = 96.0);
  virtual ~CDeviceHandle();

  CDeviceHandle(const CDeviceHandle&) = delete;
  CDeviceHandle& operator=(const CDeviceHandle&) = delete;

  // Each setter returns the previous value; SetMapMode returns 0 for an
  // unknown mode and changes nothing.
  int SetMapMode(int mode);
  int GetMapMode() const { return m_mapMode; }
  CSize SetWindowExt(int cx, int cy);
  CSize GetWindowExt() const { return m_windowExt; }
  CPoint SetWindowOrg(int x, int y);
  CPoint GetWindowOrg() const { return m_windowOrg; }
  // Extents count only in the isotropic and anisotropic modes; the other
  // modes keep their fixed ones. A zero extent is refused (the previous one
  // stays), so the mapping never divides by zero.
  CSize SetViewportExt(int cx, int cy);
  // The effective viewport extent: for the isotropic mode one axis shrunk so
  // that both scales are equal.
  CSize GetViewportExt() const;
  // Device units from the device rectangle's top-left corner.
  CPoint SetViewportOrg(int x, int y);
  CPoint GetViewportOrg() const { return m_viewportOrg; }

  CPoint MoveTo(int x, int y);
  CPoint GetCurrentPosition() const { return m_position; }
  // Draws from the current position (the part near the device) and moves there.
  bool LineTo(int x, int y);

  CDevicePoint LogicalToDevice(double x, double y) const;
  // The inverse; an axis with a zero scale maps to the window origin.
  CDevicePoint DeviceToLogical(double x, double y) const;

  // Device units per logical unit on each axis, signed.
  struct Scale {
    double x;
    double y;
  };
  Scale scale() const;

  // Rounds to the nearest device unit; beyond the 32-bit range saturates.
  static LONG RoundToLong(double v);

protected:
  // Whether the device draws (or records) lines at all: a handle that only
  // maps skips the clipping.
  virtual bool Draws() const { return false; }
  // One visible line, in device units, already clipped to the device.
  virtual void DrawSegment(double /*x1*/, double /*y1*/, double /*x2*/, double /*y2*/) {}

private:
  void ResetExtentsForMode();
  CDevicePoint LogicalToDevice(double x, double y, const Scale& s) const;

  CDeviceRect m_deviceRect;
  double m_dpiX;
  double m_dpiY;
  int m_mapMode = MM_TEXT;
  CSize m_windowExt{1, 1};
  CPoint m_windowOrg{0, 0};
  CSize m_viewportExt{1, 1};
  CPoint m_viewportOrg{0, 0};
  CPoint m_position{0, 0};
};

using HDC = CDeviceHandle*;

// The device-context functions on a handle; a null handle does nothing and
// returns 0.
int SetMapMode(HDC hDC, int nMapMode);
int GetMapMode(HDC hDC);
BOOL SetWindowExtEx(HDC hDC, int cx, int cy, SIZE* pOld);
BOOL SetWindowOrgEx(HDC hDC, int x, int y, POINT* pOld);
BOOL SetViewportExtEx(HDC hDC, int cx, int cy, SIZE* pOld);
BOOL SetViewportOrgEx(HDC hDC, int x, int y, POINT* pOld);
BOOL MoveToEx(HDC hDC, int x, int y, POINT* pOld);
BOOL LineTo(HDC hDC, int x, int y);
// Rounds to the nearest device unit; results beyond the 32-bit range saturate.
BOOL LPtoDP(HDC hDC, POINT* pPoints, int nCount);
BOOL DPtoLP(HDC hDC, POINT* pPoints, int nCount);
