// A drawing surface that draws nothing and keeps the calls made on it, in
// order, with a fixed client rectangle.
#pragma once

#include <ostream>
#include <vector>

#include "render/DrawSurface.h"

struct SurfaceCall {
  enum Kind { SetMapMode, GetClientRect, SetWindowExt, SetWindowOrg, MoveTo, LineTo };
  Kind kind;
  int a = 0;  // map mode, or x / cx; GetClientRect records nothing here
  int b = 0;  // y / cy
  bool operator==(const SurfaceCall&) const = default;
};

std::ostream& operator<<(std::ostream& os, const SurfaceCall& call);

class CRecordingSurface : public CDrawSurface {
public:
  explicit CRecordingSurface(const CRect& clientRect) : m_clientRect(clientRect) {}

  void SetMapMode(int nMapMode) override { calls.push_back({SurfaceCall::SetMapMode, nMapMode, 0}); }
  CRect GetClientRect() override {
    calls.push_back({SurfaceCall::GetClientRect, 0, 0});
    return m_clientRect;
  }
  void SetWindowExt(int cx, int cy) override { calls.push_back({SurfaceCall::SetWindowExt, cx, cy}); }
  void SetWindowOrg(int x, int y) override { calls.push_back({SurfaceCall::SetWindowOrg, x, y}); }
  void MoveTo(int x, int y) override { calls.push_back({SurfaceCall::MoveTo, x, y}); }
  void LineTo(int x, int y) override { calls.push_back({SurfaceCall::LineTo, x, y}); }

  std::vector<SurfaceCall> calls;

private:
  CRect m_clientRect;
};
