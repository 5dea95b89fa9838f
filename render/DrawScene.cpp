/*
 * Projects each shape's world points using the document's eye and scale and joins them with lines;
 * an outline closes only if its last point repeats the first.
 */
#include "render/DrawScene.h"

#include "platform/core/StandardIds.h"
#include "render/Projection.h"

void DrawScene(const CMyOrlixDoc& doc, CDrawSurface& surface) {
  surface.SetMapMode(MM_ISOTROPIC);
  const CRect clientRect = surface.GetClientRect();
  const int width = clientRect.Width();
  const int height = clientRect.Height();
  surface.SetWindowExt(width, height);
  // An 800 by 600 client gives (-200, 300), the logical point placed at the viewport origin.
  surface.SetWindowOrg(-(width / 4), height / 2);

  const CPoint3D& eye = doc.m_eye;
  for (const CPlacedPolygon& shape : doc.m_shapes) {
    for (int i = 0; i < shape.m_nPoints; ++i) {
      const CPoint3D p = shape.GetWorldPoint(i);
      const int x = ProjectCoordinate(p.x, eye.x, p.z, eye.z, doc.m_fScale);
      const int y = ProjectCoordinate(p.y, eye.y, p.z, eye.z, doc.m_fScale);
      if (i == 0) {
        surface.MoveTo(x, y);
      } else {
        surface.LineTo(x, y);
      }
    }
  }
}
