// An ordered list of points in one heap block of exactly m_nPoints points,
// grown one point at a time. A closed outline ends with a repeat of its
// first point.
#pragma once

#include "platform/core/Types.h"
#include "scene/Point3D.h"

// Translate is the one virtual operation; the destructor is made virtual by
// CPlacedPolygon, and nothing deletes a polygon through a CPolygon pointer.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"
class CPolygon {
public:
  CPolygon() = default;
  virtual void Translate(float dx, float dy, float dz);
  ~CPolygon();

  CPolygon(const CPolygon&) = delete;
  // Copies the other's points into this polygon's own block. If the block
  // cannot be resized the user is told and this polygon keeps its points.
  CPolygon& operator=(const CPolygon& other);

  // Makes the block hold exactly n points; points below the smaller of the
  // old and new counts keep their values. On failure the user is told, the
  // polygon keeps its points, and FALSE is returned. A negative n, or one
  // whose size in bytes cannot be expressed, fails the same way.
  BOOL SetSize(int n);
  BOOL AddPoint(CPoint3D point);
  // Appends a copy of the first point unless the outline is closed already.
  // An empty polygon has no first point: FALSE, and nothing changes.
  BOOL Close();
  // Whether the last point repeats the first within the tolerance on every
  // axis; FALSE for an empty polygon.
  BOOL IsClosed() const;

  int m_nPoints = 0;
  CPoint3D* m_pPoints = nullptr;  // null exactly when m_nPoints is 0
};
#pragma GCC diagnostic pop
