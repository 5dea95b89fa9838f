// Comparing points bit for bit, and reading a polygon's points out.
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

inline void Fill(CPolygon& polygon, const std::vector<CPoint3D>& points) {
  ASSERT_TRUE(polygon.SetSize(0));
  for (const CPoint3D& p : points) ASSERT_TRUE(polygon.AddPoint(p));
}
