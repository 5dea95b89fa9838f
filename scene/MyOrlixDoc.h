// The document: the eye, the picture scale and the three house outlines of
// the scene, built from constants by New. It has no stored form.
#pragma once

#include "platform/core/CDocument.h"
#include "scene/PlacedPolygon.h"
#include "scene/Point3D.h"

class CMyOrlixDoc : public CDocument {
  DECLARE_DYNCREATE(CMyOrlixDoc)

public:
  static constexpr int kShapeCount = 3;

  CMyOrlixDoc();
  ~CMyOrlixDoc() override;

  // Rebuilds the scene and resets the eye and the scale. An allocation that
  // fails is reported and New goes on, so it succeeds whenever the base does.
  BOOL OnNewDocument() override;
  // Stores nothing and loads nothing.
  void Serialize(CArchive& ar) override;

  CPoint3D m_eye;
  float m_fSpare1 = 0.0f;
  float m_fSpare2 = 0.0f;
  float m_fScale = 10.0f;
  CPlacedPolygon m_shapes[kShapeCount];

  DECLARE_MESSAGE_MAP()
};
