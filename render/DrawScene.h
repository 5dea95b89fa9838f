// The perspective wire-frame picture of a document's scene.
#pragma once

#include "render/DrawSurface.h"
#include "scene/MyOrlixDoc.h"

// Sets the isotropic mapping from the surface's client size, with logical y
// upward and the origin a quarter of the width in and half the height down,
// then draws each shape as a polyline of its projected points. Nothing set
// on the surface is undone; the document is only read.
void DrawScene(const CMyOrlixDoc& doc, CDrawSurface& surface);
