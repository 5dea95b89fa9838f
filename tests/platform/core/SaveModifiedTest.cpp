/*
 * Checks that SaveModified asks only about a changed document and tells its caller whether to go
 * on. The message box gives a preset answer, and the document counts how often it is stored, so
 * each test sees both the question and its effect.
 */
#include <gtest/gtest.h>

#include "platform/core/CDocument.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/TempDir.h"

namespace {
class CCountingDocument : public CDocument {
public:
  int nStores = 0;
  void Serialize(CArchive& ar) override {
    if (ar.IsStoring()) ++nStores;
  }
};
}  // namespace

TEST(SaveModified, AnUnmodifiedDocumentNeverAsks) {
  // Cancel is the preset answer, so a box shown by mistake would also turn the result to FALSE.
  RecordingMessageBox boxes(IDCANCEL);
  CCountingDocument doc;
  EXPECT_TRUE(doc.SaveModified());
  EXPECT_TRUE(boxes.boxes.empty());
}

TEST(SaveModified, TheAnswerDecidesWhetherToSaveAndWhetherToGoOn) {
  struct Case {
    int nAnswer;
    BOOL bGoesOn;
    int nStores;
  };
  for (const Case& c : {Case{IDYES, TRUE, 1}, Case{IDNO, TRUE, 0}, Case{IDCANCEL, FALSE, 0}}) {
    TempDir dir;
    std::string path = dir.file("scene");
    CCountingDocument doc;
    doc.SetPathName(path.c_str(), FALSE);
    doc.SetModifiedFlag(TRUE);
    RecordingMessageBox boxes(c.nAnswer);
    EXPECT_EQ(doc.SaveModified(), c.bGoesOn) << c.nAnswer;
    EXPECT_EQ(doc.nStores, c.nStores) << c.nAnswer;
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, CString("Save changes to ") + path.c_str() + "?");
    // The mask leaves only the set of buttons, so the icon and default button are not tested here.
    EXPECT_EQ(boxes.boxes[0].nType & MB_TYPEMASK, static_cast<UINT>(MB_YESNOCANCEL));
  }
}

TEST(SaveModified, AFailedSaveStopsTheCaller) {
  TempDir dir;
  CCountingDocument doc;
  // The parent folder does not exist, so the save fails after the Yes. The document must stay
  // modified, or its changes could be dropped without another question.
  std::string path = dir.file("no such folder/scene");
  doc.SetPathName(path.c_str(), FALSE);
  doc.SetModifiedFlag(TRUE);
  RecordingMessageBox boxes(IDYES);
  EXPECT_FALSE(doc.SaveModified());
  EXPECT_TRUE(doc.IsModified());
  EXPECT_EQ(boxes.boxes.size(), 2u);  // the question, then why the save failed
}
