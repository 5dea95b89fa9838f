// Comparing points bit for bit, reading a polygon's points out, and the
// house outline of the scene.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <vector>

#include "scene/Polygon.h"

inline bool operator==(const CPoint3D& a, const CPoint3D& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

inline std::ostream& operator<<(std::ostream& os, const CPoint3D& p) {
  return os << "(" << p.x << ", " << p.y << ", " << p.z << ")";
}

inline std::vector<CPoint3D> PointsOf(const CPolygon& polygon) {
  EXPECT_EQ(polygon.m_pPoints == nullptr, polygon.m_nPoints == 0) << "null block exactly when empty";
  return polygon.m_nPoints > 0 ? std::vector<CPoint3D>(polygon.m_pPoints, polygon.m_pPoints + polygon.m_nPoints)
                               : std::vector<CPoint3D>();
}

// The front of the house that New builds: its five corners, and the closed
// outline that repeats the first.
inline const std::vector<CPoint3D> kHouseCorners = {{0, 10, 20}, {0, 0, 20}, {10, 0, 20}, {10, 10, 20}, {5, 15, 20}};

inline std::vector<CPoint3D> HouseOutline() {
  std::vector<CPoint3D> points = kHouseCorners;
  points.push_back(kHouseCorners[0]);
  return points;
}

inline void Fill(CPolygon& polygon, const std::vector<CPoint3D>& points) {
  ASSERT_TRUE(polygon.SetSize(0));
  for (const CPoint3D& p : points) ASSERT_TRUE(polygon.AddPoint(p));
}
