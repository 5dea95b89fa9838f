/*
 * Maps logical coordinates to device units for one drawing device and tracks its current position.
 * The setters change the mode, extents and origins; scale() turns mode and extents into two signed
 * factors, and both point conversions and LineTo work from those. LineTo maps both ends in double
 * precision, clips them and hands what remains to DrawSegment. The free functions at the end wrap
 * the class for HDC callers and add the null checks.
 */
#include "platform/core/CDeviceHandle.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/LineClipper.h"

namespace {

// Lines are clipped a little outside the device so that their ends, which
// the rasteriser rounds, never show.
constexpr double kClipMargin = 4.0;

// Gives an extent that is never zero, since scale() divides by window extents. The negated test
// also catches NaN: 0.4 and NaN both give 1, while 800.5 gives 801.
LONG ExtentFromLength(double length) {
  const double rounded = std::round(length);
  if (!(rounded >= 1.0)) return 1;
  if (rounded > static_cast<double>(std::numeric_limits<LONG>::max())) return std::numeric_limits<LONG>::max();
  return static_cast<LONG>(rounded);
}

double Sign(LONG v) { return v < 0 ? -1.0 : 1.0; }

// Relies on the mode constants forming one unbroken run from MM_TEXT to MM_ANISOTROPIC.
bool IsKnownMode(int mode) { return mode >= MM_TEXT && mode <= MM_ANISOTROPIC; }

bool TakesExtents(int mode) { return mode == MM_ISOTROPIC || mode == MM_ANISOTROPIC; }

// Logical units per inch of the fixed metric modes.
double UnitsPerInch(int mode) {
  switch (mode) {
    case MM_LOMETRIC: return 254.0;
    case MM_HIMETRIC: return 2540.0;
    case MM_LOENGLISH: return 100.0;
    case MM_HIENGLISH: return 1000.0;
    case MM_TWIPS: return 1440.0;
    default: return 1.0;
  }
}

}  // namespace

// Tests the limits before the cast, because converting an out-of-range double to an integer is
// undefined. Halves round away from zero: 2.5 gives 3 and -2.5 gives -3. NaN gives 0.
LONG CDeviceHandle::RoundToLong(double v) {
  if (std::isnan(v)) return 0;
  const double r = std::round(v);
  if (r <= static_cast<double>(std::numeric_limits<LONG>::min())) return std::numeric_limits<LONG>::min();
  if (r >= static_cast<double>(std::numeric_limits<LONG>::max())) return std::numeric_limits<LONG>::max();
  return static_cast<LONG>(r);
}

CDeviceHandle::CDeviceHandle(const CDeviceRect& deviceRect, double dpiX, double dpiY)
    : m_deviceRect(deviceRect), m_dpiX(dpiX), m_dpiY(dpiY) {
  // One bad value, NaN included, replaces both: 120 by 0 becomes 96 by 96, so scale() never
  // divides by a zero resolution.
  if (!(m_dpiX > 0.0) || !(m_dpiY > 0.0)) m_dpiX = m_dpiY = 96.0;
}

CDeviceHandle::~CDeviceHandle() = default;

int CDeviceHandle::SetMapMode(int mode) {
  if (!IsKnownMode(mode)) return 0;
  const int previous = m_mapMode;
  // Re-selecting the isotropic or anisotropic mode keeps the extents chosen.
  if (mode != previous || !TakesExtents(mode)) {
    m_mapMode = mode;
    // Must follow the assignment, since the reset reads m_mapMode. Going from isotropic to
    // anisotropic resets the extents too; the origins stay.
    ResetExtentsForMode();
  }
  return previous;
}

void CDeviceHandle::ResetExtentsForMode() {
  if (TakesExtents(m_mapMode)) {
    // One logical unit to one device unit, y upward, until extents are set.
    const LONG cx = ExtentFromLength(m_deviceRect.width);
    const LONG cy = ExtentFromLength(m_deviceRect.height);
    m_windowExt = CSize(cx, cy);
    // An 800 by 600 device gets window extent (800, 600) and viewport extent (800, -600); the
    // opposite signs make the y scale negative.
    m_viewportExt = CSize(cx, -cy);
  } else {
    // Only reported to callers: scale() does not read the extents in these modes.
    m_windowExt = CSize(1, 1);
    m_viewportExt = CSize(1, 1);
  }
}

CSize CDeviceHandle::SetWindowExt(int cx, int cy) {
  const CSize previous = m_windowExt;
  if (TakesExtents(m_mapMode) && cx != 0 && cy != 0) m_windowExt = CSize(cx, cy);
  return previous;
}

CPoint CDeviceHandle::SetWindowOrg(int x, int y) {
  const CPoint previous = m_windowOrg;
  m_windowOrg = CPoint(x, y);
  return previous;
}

CSize CDeviceHandle::SetViewportExt(int cx, int cy) {
  // Read before the change and through the getter, so in the isotropic mode the caller gets the
  // effective extent, which can differ from the stored one.
  const CSize previous = GetViewportExt();
  if (TakesExtents(m_mapMode) && cx != 0 && cy != 0) m_viewportExt = CSize(cx, cy);
  return previous;
}

CSize CDeviceHandle::GetViewportExt() const {
  if (m_mapMode != MM_ISOTROPIC) return m_viewportExt;
  // With a window of 100 by 100, a viewport of 800 by 600 and equal resolutions, the ratios are 8
  // and 6; the smaller wins and the result is 600 by 600.
  const Scale s = scale();
  return CSize(RoundToLong(s.x * m_windowExt.cx), RoundToLong(s.y * m_windowExt.cy));
}

CPoint CDeviceHandle::SetViewportOrg(int x, int y) {
  const CPoint previous = m_viewportOrg;
  m_viewportOrg = CPoint(x, y);
  return previous;
}

CDeviceHandle::Scale CDeviceHandle::scale() const {
  switch (m_mapMode) {
    case MM_ISOTROPIC: {
      // Equal physical length on both axes: the smaller of the two ratios,
      // measured in inches, wins; each axis keeps its direction.
      const double inchesX =
          std::abs(static_cast<double>(m_viewportExt.cx)) / m_dpiX / std::abs(static_cast<double>(m_windowExt.cx));
      const double inchesY =
          std::abs(static_cast<double>(m_viewportExt.cy)) / m_dpiY / std::abs(static_cast<double>(m_windowExt.cy));
      const double inches = std::min(inchesX, inchesY);
      // Multiplying by each axis's own resolution turns inches back into device units, so the
      // factors differ in size when the resolutions do. Opposite signs of window and viewport
      // extent flip the axis.
      return {inches * m_dpiX * Sign(m_viewportExt.cx) * Sign(m_windowExt.cx),
              inches * m_dpiY * Sign(m_viewportExt.cy) * Sign(m_windowExt.cy)};
    }
    case MM_ANISOTROPIC:
      return {static_cast<double>(m_viewportExt.cx) / static_cast<double>(m_windowExt.cx),
              static_cast<double>(m_viewportExt.cy) / static_cast<double>(m_windowExt.cy)};
    case MM_TEXT: return {1.0, 1.0};
    default: {
      const double perInch = UnitsPerInch(m_mapMode);
      // At 96 dots per inch MM_LOENGLISH gives 0.96 and -0.96: 100 units to the right are 96
      // device units, and y grows upward.
      return {m_dpiX / perInch, -m_dpiY / perInch};
    }
  }
}

CDevicePoint CDeviceHandle::LogicalToDevice(double x, double y) const { return LogicalToDevice(x, y, scale()); }

CDevicePoint CDeviceHandle::LogicalToDevice(double x, double y, const Scale& s) const {
  // With left 0, viewport origin 5, window origin 10 and scale 2, x = 30 becomes 5 + (30 - 10) * 2
  // = 45. The arithmetic is in double, so extreme 32-bit values do not overflow.
  return CDevicePoint{m_deviceRect.left + m_viewportOrg.x + (x - m_windowOrg.x) * s.x,
                      m_deviceRect.top + m_viewportOrg.y + (y - m_windowOrg.y) * s.y};
}

CDevicePoint CDeviceHandle::DeviceToLogical(double x, double y) const {
  const Scale s = scale();
  const double dx = x - m_deviceRect.left - m_viewportOrg.x;
  const double dy = y - m_deviceRect.top - m_viewportOrg.y;
  return CDevicePoint{m_windowOrg.x + (s.x != 0.0 ? dx / s.x : 0.0), m_windowOrg.y + (s.y != 0.0 ? dy / s.y : 0.0)};
}

CPoint CDeviceHandle::MoveTo(int x, int y) {
  const CPoint previous = m_position;
  m_position = CPoint(x, y);
  return previous;
}

bool CDeviceHandle::LineTo(int x, int y) {
  const Scale s = scale();
  const CDevicePoint from = LogicalToDevice(m_position.x, m_position.y, s);
  const CDevicePoint to = LogicalToDevice(x, y, s);
  // Moves only after the start point is mapped, and before the Draws() test, so a handle that only
  // maps still follows the line.
  m_position = CPoint(x, y);
  if (!Draws()) return true;
  const orlix::ClipRect bounds{m_deviceRect.left - kClipMargin, m_deviceRect.top - kClipMargin,
                               m_deviceRect.left + m_deviceRect.width + kClipMargin,
                               m_deviceRect.top + m_deviceRect.height + kClipMargin};
  if (const auto visible = orlix::ClipSegment({from.x, from.y, to.x, to.y}, bounds))
    DrawSegment(visible->x1, visible->y1, visible->x2, visible->y2);
  return true;
}

int SetMapMode(HDC hDC, int nMapMode) { return hDC ? hDC->SetMapMode(nMapMode) : 0; }

int GetMapMode(HDC hDC) { return hDC ? hDC->GetMapMode() : 0; }

BOOL SetWindowExtEx(HDC hDC, int cx, int cy, SIZE* pOld) {
  if (!hDC) return FALSE;
  const CSize previous = hDC->SetWindowExt(cx, cy);
  if (pOld) *pOld = previous;
  // A zero extent reports FALSE, though pOld has been filled with the current extent by then.
  return cx != 0 && cy != 0 ? TRUE : FALSE;
}

BOOL SetWindowOrgEx(HDC hDC, int x, int y, POINT* pOld) {
  if (!hDC) return FALSE;
  const CPoint previous = hDC->SetWindowOrg(x, y);
  if (pOld) *pOld = previous;
  return TRUE;
}

BOOL SetViewportExtEx(HDC hDC, int cx, int cy, SIZE* pOld) {
  if (!hDC) return FALSE;
  const CSize previous = hDC->SetViewportExt(cx, cy);
  if (pOld) *pOld = previous;
  return cx != 0 && cy != 0 ? TRUE : FALSE;
}

BOOL SetViewportOrgEx(HDC hDC, int x, int y, POINT* pOld) {
  if (!hDC) return FALSE;
  const CPoint previous = hDC->SetViewportOrg(x, y);
  if (pOld) *pOld = previous;
  return TRUE;
}

BOOL MoveToEx(HDC hDC, int x, int y, POINT* pOld) {
  if (!hDC) return FALSE;
  const CPoint previous = hDC->MoveTo(x, y);
  if (pOld) *pOld = previous;
  return TRUE;
}

BOOL LineTo(HDC hDC, int x, int y) { return hDC && hDC->LineTo(x, y) ? TRUE : FALSE; }

BOOL LPtoDP(HDC hDC, POINT* pPoints, int nCount) {
  // A null array is accepted when the count is zero or less; the loop then does not run and the
  // result is TRUE.
  if (!hDC || (!pPoints && nCount > 0)) return FALSE;
  for (int i = 0; i < nCount; ++i) {
    const CDevicePoint p = hDC->LogicalToDevice(pPoints[i].x, pPoints[i].y);
    pPoints[i].x = CDeviceHandle::RoundToLong(p.x);
    pPoints[i].y = CDeviceHandle::RoundToLong(p.y);
  }
  return TRUE;
}

BOOL DPtoLP(HDC hDC, POINT* pPoints, int nCount) {
  if (!hDC || (!pPoints && nCount > 0)) return FALSE;
  for (int i = 0; i < nCount; ++i) {
    // Rounding both ways can shift a point: at scale 0.5, logical 1 maps to 0.5, rounds to 1, and
    // comes back as 2.
    const CDevicePoint p = hDC->DeviceToLogical(pPoints[i].x, pPoints[i].y);
    pPoints[i].x = CDeviceHandle::RoundToLong(p.x);
    pPoints[i].y = CDeviceHandle::RoundToLong(p.y);
  }
  return TRUE;
}
