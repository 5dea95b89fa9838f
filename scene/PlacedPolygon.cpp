/*
 * Copies a polygon's points together with its offset and adds that offset only when a world point
 * is requested, leaving the points unchanged.
 */
#include "scene/PlacedPolygon.h"

#include "scene/SingleRounding.h"

CPlacedPolygon& CPlacedPolygon::operator=(const CPlacedPolygon& other) {
  if (&other == this) return *this;
  CPolygon::operator=(other);
  m_offset = other.m_offset;
  return *this;
}

CPoint3D CPlacedPolygon::GetWorldPoint(int i) const {
  const CPoint3D& p = m_pPoints[i];
  return CPoint3D(AddInSingle(p.x, m_offset.x), AddInSingle(p.y, m_offset.y), AddInSingle(p.z, m_offset.z));
}
