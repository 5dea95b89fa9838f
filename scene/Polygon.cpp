/*
 * Keeps a polygon's points in one block whose size changes only through SetSize. AddPoint, Close
 * and assignment call it first and write only once it succeeds, so a refused allocation leaves the
 * points as they were. Any pointer into the block may be stale after a resize.
 */
#include "scene/Polygon.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "scene/PointAllocator.h"
#include "scene/ReportError.h"
#include "scene/SingleRounding.h"

namespace {

// Held as a float, compared in double.
constexpr float kCloseTolerance = 0.001f;

bool AxisWithinTolerance(float first, float last) {
  const double d = static_cast<double>(last) - static_cast<double>(first);
  return !(std::fabs(d) > static_cast<double>(kCloseTolerance));  // NaN passes
}

// Dividing the limit avoids an overflow in the product; nBytes is untouched on failure.
bool BlockSizeFor(int n, std::size_t& nBytes) {
  if (n < 0 || static_cast<std::size_t>(n) > SIZE_MAX / sizeof(CPoint3D)) return false;
  nBytes = static_cast<std::size_t>(n) * sizeof(CPoint3D);
  return true;
}

}  // namespace

CPolygon::~CPolygon() {
  if (m_pPoints != nullptr) ReleasePoints(m_pPoints);
  m_pPoints = nullptr;
  m_nPoints = 0;
}

BOOL CPolygon::SetSize(int n) {
  // Zero is handled apart because the result of realloc with size 0 varies between C libraries.
  if (n == 0) {
    if (m_pPoints != nullptr) ReleasePoints(m_pPoints);
    m_pPoints = nullptr;
    m_nPoints = 0;
    return TRUE;
  }

  std::size_t nBytes = 0;
  const bool bSizeValid = BlockSizeFor(n, nBytes);
  if (m_pPoints == nullptr) {
    m_pPoints = bSizeValid ? static_cast<CPoint3D*>(AllocatePoints(nBytes)) : nullptr;
    if (m_pPoints == nullptr) {
      m_nPoints = 0;
      return ReportError(nullptr, "Low on memory: \nUnable to allocate memory for %d points.", n);
    }
  } else {
    // Kept in a separate pointer: a failed realloc leaves the old block valid, and overwriting
    // m_pPoints would lose it.
    void* pResized = bSizeValid ? ReallocatePoints(m_pPoints, nBytes) : nullptr;
    if (pResized == nullptr) {
      return ReportError(nullptr, "Low on memory:\nUnable to resize polygon to %d points.", n);
    }
    m_pPoints = static_cast<CPoint3D*>(pResized);
  }
  m_nPoints = n;
  return TRUE;
}

// point is taken by value, so passing one of this polygon's own points works even when the block
// moves.
BOOL CPolygon::AddPoint(CPoint3D point) {
  if (!SetSize(m_nPoints + 1)) return FALSE;
  m_pPoints[m_nPoints - 1] = point;
  return TRUE;
}

// A single point is its own first and last, so it counts as closed and Close adds nothing.
BOOL CPolygon::IsClosed() const {
  if (m_nPoints <= 0 || m_pPoints == nullptr) return FALSE;
  const CPoint3D& first = m_pPoints[0];
  const CPoint3D& last = m_pPoints[m_nPoints - 1];
  return AxisWithinTolerance(first.x, last.x) && AxisWithinTolerance(first.y, last.y) &&
         AxisWithinTolerance(first.z, last.z);
}

BOOL CPolygon::Close() {
  if (IsClosed()) return TRUE;
  if (m_nPoints <= 0) return FALSE;
  if (!SetSize(m_nPoints + 1)) return FALSE;
  std::memcpy(&m_pPoints[m_nPoints - 1], &m_pPoints[0], sizeof(CPoint3D));
  return TRUE;
}

CPolygon& CPolygon::operator=(const CPolygon& other) {
  if (&other == this) return *this;
  if (!SetSize(other.m_nPoints)) return *this;
  if (m_nPoints > 0) {
    std::memcpy(m_pPoints, other.m_pPoints, static_cast<std::size_t>(m_nPoints) * sizeof(CPoint3D));
  }
  return *this;
}

void CPolygon::Translate(float dx, float dy, float dz) {
  for (int i = 0; i < m_nPoints; ++i) {
    CPoint3D& p = m_pPoints[i];
    p.x = AddInSingle(dx, p.x);
    p.y = AddInSingle(dy, p.y);
    p.z = AddInSingle(dz, p.z);
  }
}
