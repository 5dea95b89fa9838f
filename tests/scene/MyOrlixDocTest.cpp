/*
 * Tests the document's life cycle: creation through its runtime class, building the default scene,
 * running out of memory while building it, and saving and opening. A fresh document has empty
 * shapes; OnNewDocument fills the first with a house outline, copies it to the other two and
 * places them by offset. Failures are provoked by an allocator that refuses chosen requests, and
 * observed through recorded message boxes. OnNewDocument returns TRUE throughout, so the boxes and
 * the shapes are the only signs of a lost piece.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "scene/MyOrlixDoc.h"
#include "tests/scene/FailingPointAllocator.h"
#include "tests/scene/SceneTestSupport.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/TempDir.h"

namespace {

// The state expected after every successful OnNewDocument. The three shapes have identical points
// and differ only in the z part of their offset.
void ExpectNewScene(const CMyOrlixDoc& doc) {
  EXPECT_EQ(doc.m_eye, CPoint3D(0, 0, 0));
  EXPECT_EQ(doc.m_fSpare1, 0.0f);
  EXPECT_EQ(doc.m_fSpare2, 0.0f);
  EXPECT_EQ(doc.m_fScale, 10.0f);
  const float depths[] = {0, 30, 50};
  for (int i = 0; i < CMyOrlixDoc::kShapeCount; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(PointsOf(doc.m_shapes[i]), HouseOutline());
    EXPECT_EQ(doc.m_shapes[i].m_offset, CPoint3D(0, 0, depths[i]));
  }
}

}  // namespace

TEST(MyOrlixDoc, IsCreatedFromItsRuntimeClassWithAnEmptyMessageMap) {
  CRuntimeClass* pClass = RUNTIME_CLASS(CMyOrlixDoc);
  EXPECT_STREQ(pClass->m_lpszClassName, "CMyOrlixDoc");
  EXPECT_EQ(pClass->GetBaseClass(), RUNTIME_CLASS(CDocument));
  std::unique_ptr<CObject> pObject(pClass->CreateObject());
  ASSERT_NE(pObject, nullptr);
  // Must hold before the static_cast below, which does no check of its own.
  ASSERT_TRUE(pObject->IsKindOf(RUNTIME_CLASS(CMyOrlixDoc)));

  auto* pDoc = static_cast<CMyOrlixDoc*>(pObject.get());
  for (const CPlacedPolygon& shape : pDoc->m_shapes) {
    EXPECT_TRUE(PointsOf(shape).empty());
    EXPECT_EQ(shape.m_offset, CPoint3D(0, 0, 0));
  }
  const AFX_MSGMAP* pMap = pDoc->GetMessageMapForLookup();
  EXPECT_STREQ(pMap->lpszClassName, "CMyOrlixDoc");
  // An end marker as the first entry means the map is empty, so a lookup goes straight on to the
  // base class map.
  EXPECT_EQ(pMap->lpEntries[0].nSig, static_cast<UINT>(AfxSig_end));
  ASSERT_NE(pMap->pfnGetBaseMap, nullptr);
  EXPECT_STREQ(pMap->pfnGetBaseMap()->lpszClassName, "CDocument");
}

TEST(MyOrlixDoc, NewBuildsThreeHousesOneBehindTheOther) {
  RecordingMessageBox boxes;
  CMyOrlixDoc doc;
  ASSERT_EQ(doc.OnNewDocument(), TRUE);
  ExpectNewScene(doc);
  // The offset is applied on reading: corner 4 is stored as (5, 15, 20), and the third shape's
  // offset adds 50 to z.
  EXPECT_EQ(doc.m_shapes[2].GetWorldPoint(4), CPoint3D(5, 15, 70));
  EXPECT_FALSE(doc.IsModified());
  EXPECT_TRUE(boxes.boxes.empty());
}

// The view fields are changed first so that a reset can be seen. Rebuilding must replace the old
// outline; appending to it would leave more than the expected points.
TEST(MyOrlixDoc, NewAgainRebuildsTheSameSceneAndResetsTheView) {
  CMyOrlixDoc doc;
  ASSERT_EQ(doc.OnNewDocument(), TRUE);
  doc.m_eye = CPoint3D(-3, 4, 21);
  doc.m_fScale = -2;
  doc.m_fSpare1 = 5;
  ASSERT_EQ(doc.OnNewDocument(), TRUE);
  ExpectNewScene(doc);
  ASSERT_EQ(doc.OnNewDocument(), TRUE);
  ExpectNewScene(doc);
}

// New asks for eight blocks: five for the corners, one for Close, one for
// each copy. Refusing any one of them loses just that piece.
TEST(MyOrlixDoc, NewGoesOnAfterAFailedAllocation) {
  // The wording tells which path failed: "allocate" when the polygon was still empty, "resize"
  // when it already had points. The last two columns follow from the first shape, so with one
  // corner or the closing point lost, the copies have 5 points instead of 6.
  struct Case {
    int nRefused;
    const char* message;
    int nLostCorner;  // index into the corners, or -1
    bool bClosed;
    int nShape1Points;
    int nShape2Points;
  } cases[] = {
      {1, "Error occurred: Low on memory: \nUnable to allocate memory for 1 points.", 0, true, 5, 5},
      {2, "Error occurred: Low on memory:\nUnable to resize polygon to 2 points.", 1, true, 5, 5},
      {5, "Error occurred: Low on memory:\nUnable to resize polygon to 5 points.", 4, true, 5, 5},
      {6, "Error occurred: Low on memory:\nUnable to resize polygon to 6 points.", -1, false, 5, 5},
      {7, "Error occurred: Low on memory: \nUnable to allocate memory for 6 points.", -1, true, 0, 6},
      {8, "Error occurred: Low on memory: \nUnable to allocate memory for 6 points.", -1, true, 6, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nRefused);
    CMyOrlixDoc doc;
    RecordingMessageBox boxes;
    // Made anew for each row, so its request count starts again from 1.
    FailingPointAllocator refuse(c.nRefused);
    ASSERT_EQ(doc.OnNewDocument(), TRUE);
    // A refusal neither ends the build nor causes a retry, so the count stays at eight.
    EXPECT_EQ(refuse.nRequests, 8);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, c.message);

    std::vector<CPoint3D> shape0 = kHouseCorners;
    // Erase first, then close: when corner 0 is lost, the outline closes on the corner that has
    // moved to the front, the former corner 1.
    if (c.nLostCorner >= 0) shape0.erase(shape0.begin() + c.nLostCorner);
    if (c.bClosed) shape0.push_back(shape0.front());
    EXPECT_EQ(PointsOf(doc.m_shapes[0]), shape0);
    EXPECT_EQ(doc.m_shapes[1].m_nPoints, c.nShape1Points);
    EXPECT_EQ(doc.m_shapes[2].m_nPoints, c.nShape2Points);
    // The offsets are set even when the copy of the points failed.
    EXPECT_EQ(doc.m_shapes[1].m_offset, CPoint3D(0, 0, 30));
    EXPECT_EQ(doc.m_shapes[2].m_offset, CPoint3D(0, 0, 50));
    EXPECT_EQ(doc.m_fScale, 10.0f);
  }
}

TEST(MyOrlixDoc, NewWithNoMemoryAtAllLeavesEmptyShapesAndStillSucceeds) {
  CMyOrlixDoc doc;
  RecordingMessageBox boxes;
  FailingPointAllocator refuseAll([](int) { return true; });
  ASSERT_EQ(doc.OnNewDocument(), TRUE);
  ASSERT_EQ(boxes.boxes.size(), 5u) << "one per corner; closing and copying an empty outline ask for nothing";
  for (const RecordedMessageBox& box : boxes.boxes) {
    // Each corner finds the polygon still empty, so every attempt asks for 1 point and the number
    // never rises.
    EXPECT_EQ(box.text, "Error occurred: Low on memory: \nUnable to allocate memory for 1 points.");
  }
  for (const CPlacedPolygon& shape : doc.m_shapes) EXPECT_TRUE(PointsOf(shape).empty());
  EXPECT_EQ(doc.m_shapes[2].m_offset, CPoint3D(0, 0, 50));
}

TEST(MyOrlixDoc, SavingWritesNothingAndOpeningReadsNothing) {
  TempDir dir;
  RecordingMessageBox boxes;
  CMyOrlixDoc doc;
  ASSERT_EQ(doc.OnNewDocument(), TRUE);
  // Values that differ from a new scene, so that a reset or a load during opening would show.
  doc.m_eye = CPoint3D(1, -1, 3);
  doc.m_fScale = 12;

  const std::string saved = dir.file("scene.orx");
  ASSERT_EQ(doc.OnSaveDocument(saved.c_str()), TRUE);
  EXPECT_EQ(TempDir::read(saved), "");

  // The array is built after the save, so the first file exists and is empty. The second has 14
  // bytes of content, which must be ignored just the same.
  const std::string opened[] = {saved, dir.write("other.orx", std::string("\x01\x02 not a scene", 14))};
  for (const std::string& path : opened) {
    SCOPED_TRACE(path);
    ASSERT_EQ(doc.OnOpenDocument(path.c_str()), TRUE);
    EXPECT_EQ(doc.m_eye, CPoint3D(1, -1, 3));
    EXPECT_EQ(doc.m_fScale, 12.0f);
    for (const CPlacedPolygon& shape : doc.m_shapes) EXPECT_EQ(PointsOf(shape), HouseOutline());
    EXPECT_FALSE(doc.IsModified());
  }
  EXPECT_TRUE(boxes.boxes.empty());

  // Opening does not build the default scene either: a document that never ran OnNewDocument stays
  // without points, though the call succeeds.
  CMyOrlixDoc openedAtStart;
  ASSERT_EQ(openedAtStart.OnOpenDocument(saved.c_str()), TRUE);
  for (const CPlacedPolygon& shape : openedAtStart.m_shapes) EXPECT_TRUE(PointsOf(shape).empty());
}
