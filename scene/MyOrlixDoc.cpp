#include "scene/MyOrlixDoc.h"

IMPLEMENT_DYNCREATE(CMyOrlixDoc, CDocument)

BEGIN_MESSAGE_MAP(CMyOrlixDoc, CDocument)
END_MESSAGE_MAP()

CMyOrlixDoc::CMyOrlixDoc() = default;

CMyOrlixDoc::~CMyOrlixDoc() = default;

BOOL CMyOrlixDoc::OnNewDocument() {
  if (!CDocument::OnNewDocument()) return FALSE;

  m_eye = CPoint3D(0.0f, 0.0f, 0.0f);
  m_fSpare1 = 0.0f;
  m_fSpare2 = 0.0f;
  m_fScale = 10.0f;

  for (CPlacedPolygon& shape : m_shapes) shape.SetSize(0);

  // The front of a house: a 10 by 10 square with a gable point above it.
  CPlacedPolygon& house = m_shapes[0];
  house.AddPoint(CPoint3D(0.0f, 10.0f, 20.0f));
  house.AddPoint(CPoint3D(0.0f, 0.0f, 20.0f));
  house.AddPoint(CPoint3D(10.0f, 0.0f, 20.0f));
  house.AddPoint(CPoint3D(10.0f, 10.0f, 20.0f));
  house.AddPoint(CPoint3D(5.0f, 15.0f, 20.0f));
  house.Close();

  // Two copies of it, farther away.
  m_shapes[1] = house;
  m_shapes[2] = house;
  m_shapes[1].m_offset.z = 30.0f;
  m_shapes[2].m_offset.z = 50.0f;
  return TRUE;
}

void CMyOrlixDoc::Serialize(CArchive& /*ar*/) {}
