// A point or vector in the scene: x across, y up, z away from the eye.
#pragma once

struct CPoint3D {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  CPoint3D() = default;
  CPoint3D(float fx, float fy, float fz) : x(fx), y(fy), z(fz) {}
};
