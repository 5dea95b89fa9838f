// A polygon set into the scene at an offset, handing out world coordinates.
#pragma once

#include "scene/Polygon.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"  // the base's destructor is not virtual
class CPlacedPolygon : public CPolygon {
public:
  CPlacedPolygon() = default;
  virtual ~CPlacedPolygon() = default;

  CPlacedPolygon(const CPlacedPolygon&) = delete;
  // The polygon's points, then the offset.
  CPlacedPolygon& operator=(const CPlacedPolygon& other);

  // Point i plus the offset, each sum rounded to float; i is not checked.
  CPoint3D GetWorldPoint(int i) const;

  CPoint3D m_offset;
};
#pragma GCC diagnostic pop
