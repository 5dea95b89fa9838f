// What the scene drawing needs from a device context: the mapping set-up and
// straight lines. Results of the device are of no interest to the drawing.
#pragma once

#include "platform/core/Types.h"

class CDrawSurface {
public:
  virtual ~CDrawSurface() = default;
  virtual void SetMapMode(int nMapMode) = 0;
  // The client rectangle of the view the picture is for, in device units.
  virtual CRect GetClientRect() = 0;
  virtual void SetWindowExt(int cx, int cy) = 0;
  virtual void SetWindowOrg(int x, int y) = 0;
  virtual void MoveTo(int x, int y) = 0;
  virtual void LineTo(int x, int y) = 0;
};
