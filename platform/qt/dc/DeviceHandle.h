// One drawing device as the device-context functions see it: the painter that
// draws (none for a device that only maps), the device rectangle, the mapping
// from logical to device units and the current position. An HDC points at one.
#pragma once

#include <QColor>
#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <vector>

#include "platform/core/StandardIds.h"
#include "platform/core/Types.h"

class QPainter;

namespace orlix::qt {

class DrawingTrace;

class DeviceHandle {
public:
  // The rectangle is in the painter's coordinates: a view's client area in
  // device-independent pixels, a printer page's printable area in printer
  // pixels. dpi serves the metric mapping modes. The painter, if any, gets the
  // default pen: one device pixel wide, of penColor, without antialiasing.
  DeviceHandle(QPainter* painter, const QRectF& deviceRect, QSizeF dpi = QSizeF(96.0, 96.0),
               const QColor& penColor = Qt::black);

  // Draws the lines still held (see holdLines).
  ~DeviceHandle();

  DeviceHandle(const DeviceHandle&) = delete;
  DeviceHandle& operator=(const DeviceHandle&) = delete;

  // Lines drawn from now on are also recorded in trace (none: not recorded).
  // A handle without a painter draws nothing but still records.
  void setTrace(DrawingTrace* trace) { m_trace = trace; }
  // Lines are held and given to the painter in one call when the handle
  // ends, which costs the painter far less than a call a line. Only for a
  // drawing that nothing else paints into while the handle lives (a page
  // break, for one, must not come between).
  void holdLines() {
    m_holdLines = true;
    if (m_painter) m_heldLines.reserve(32);
  }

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
  // Draws from the current position with the painter's pen and moves there.
  bool LineTo(int x, int y);

  QPointF LogicalToDevice(double x, double y) const;
  // The inverse; an axis with a zero scale maps to the window origin.
  QPointF DeviceToLogical(double x, double y) const;

  // Device units per logical unit on each axis, signed.
  struct Scale {
    double x;
    double y;
  };
  Scale scale() const;

  // Rounds to the nearest device unit; beyond the 32-bit range saturates.
  static LONG RoundToLong(double v);

private:
  void ResetExtentsForMode();
  QPointF LogicalToDevice(double x, double y, const Scale& s) const;

  QPainter* m_painter;
  DrawingTrace* m_trace = nullptr;
  bool m_holdLines = false;
  std::vector<QLineF> m_heldLines;
  QRectF m_deviceRect;
  QSizeF m_dpi;
  int m_mapMode = MM_TEXT;
  CSize m_windowExt{1, 1};
  CPoint m_windowOrg{0, 0};
  CSize m_viewportExt{1, 1};
  CPoint m_viewportOrg{0, 0};
  CPoint m_position{0, 0};
};

}  // namespace orlix::qt

using HDC = orlix::qt::DeviceHandle*;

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
