// Save and Save As over a file that holds data the document does not keep
// ask first; No leaves everything as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/CDocument.h"
#include "platform/core/DocumentHost.h"
#include "platform/core/resources/Resources.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/TempDir.h"

namespace {

// Makes itself the document host for as long as it lives and then puts the previous one back. The
// test declares it before the document, so it is still in place while the document is destroyed.
class CHost : public CDocumentHost {
public:
  CString answer;  // the name Save As is given
  std::vector<CString> recent;
  int nTitleChanges = 0;
  CHost() : m_pOld(AfxSetDocumentHost(this)) {}
  ~CHost() override { AfxSetDocumentHost(m_pOld); }
  // Returns TRUE, as if the user had confirmed the dialog with the preset name.
  BOOL PromptFileName(CString& fileName, BOOL) override {
    fileName = answer;
    return TRUE;
  }
  void AddToRecentFileList(LPCTSTR p) override { recent.emplace_back(p); }
  void OnDocumentTitleChanged(CDocument*) override { ++nTitleChanges; }

private:
  CDocumentHost* m_pOld;
};

class CPayloadDocument : public CDocument {
public:
  std::string payload;
  // Loading reads nothing, so opening a text file succeeds while the document keeps none of its
  // data. That is the very case the question is meant for.
  void Serialize(CArchive& ar) override {
    if (ar.IsStoring()) ar.Write(payload.data(), static_cast<UINT>(payload.size()));
  }
};

// Builds the expected text from the same string resource, with the path put in for %1. The test
// below fixes the wording itself, so the others need not repeat it.
CString QuestionFor(const std::string& path) {
  CString text;
  EXPECT_TRUE(AfxLoadString(AFX_IDP_REPLACE_DATA, text));
  text.Replace("%1", path.c_str());
  return text;
}

}  // namespace

TEST(SaveQuestion, TheStringNamesTheFileAndAsksWhetherToReplaceIt) {
  EXPECT_EQ(QuestionFor("/home/u/notes.txt"),
            "\"/home/u/notes.txt\" holds data that an Orlix document does not keep. Saving replaces it with an "
            "empty document.\nReplace it?");
}

TEST(SaveQuestion, SaveAndSaveAsOverAFileWithDataAskAndNoChangesNothing) {
  struct Case {
    const char* name;
    UINT nCommand;
    const char* pszContents;  // null: no file there
    int nAnswer;
    bool bAsked;
    bool bSaved;
  };
  // The rows that expect no question still preset No: a box shown there by mistake would stop the
  // save as well as raise the count.
  const Case cases[] = {
      {"Save, data, No", ID_FILE_SAVE, "notes\n", IDNO, true, false},
      {"Save, data, Yes", ID_FILE_SAVE, "notes\n", IDYES, true, true},
      {"Save As, data, No", ID_FILE_SAVE_AS, "notes\n", IDNO, true, false},
      {"Save As, data, Yes", ID_FILE_SAVE_AS, "notes\n", IDYES, true, true},
      {"Save, empty file", ID_FILE_SAVE, "", IDNO, false, true},
      {"Save As, empty file", ID_FILE_SAVE_AS, "", IDNO, false, true},
      {"Save As, new file", ID_FILE_SAVE_AS, nullptr, IDNO, false, true},
  };
  for (const Case& c : cases) {
    TempDir dir;
    std::string path = c.pszContents ? dir.write("notes.txt", c.pszContents) : dir.file("notes.txt");
    CHost host;
    host.answer = path.c_str();
    CPayloadDocument doc;
    if (c.nCommand == ID_FILE_SAVE) {
      // As after File > Open of that file.
      ASSERT_TRUE(doc.OnOpenDocument(path.c_str())) << c.name;
      doc.SetPathName(path.c_str(), FALSE);
    } else {
      doc.SetTitle("Untitled");
    }
    // Taken after the setup, because opening the file and setting the path may already have
    // changed the title. What differs later comes from the command alone.
    const CString title = doc.GetTitle(), pathName = doc.GetPathName();
    const int nTitleChanges = host.nTitleChanges;

    RecordingMessageBox boxes(c.nAnswer);
    doc.OnCmdMsg(c.nCommand, CN_COMMAND, nullptr, nullptr);
    ASSERT_EQ(boxes.boxes.size(), c.bAsked ? 1u : 0u) << c.name;
    if (c.bAsked) {
      EXPECT_EQ(boxes.boxes[0].text, QuestionFor(path)) << c.name;
      // The second button of a Yes/No box is No, so pressing Enter without reading replaces
      // nothing. The last test depends on this default too.
      EXPECT_EQ(boxes.boxes[0].nType, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2)) << c.name;
    }
    // The payload is empty, so a saved file reads as empty and a refused save leaves the old
    // contents. Where the file was empty beforehand this proves little, and the path name and
    // recent list below show that the save took place.
    EXPECT_EQ(TempDir::read(path), c.bSaved ? "" : c.pszContents) << c.name;
    if (!c.bSaved) {
      EXPECT_EQ(doc.GetTitle(), title) << c.name;
      EXPECT_EQ(doc.GetPathName(), pathName) << c.name;
      EXPECT_EQ(host.nTitleChanges, nTitleChanges) << c.name;
      EXPECT_TRUE(host.recent.empty()) << c.name;
    } else {
      EXPECT_EQ(doc.GetPathName(), path.c_str()) << c.name;
      EXPECT_EQ(host.recent.size(), 1u) << c.name;
    }
  }
}

TEST(SaveQuestion, AFileAsThisDocumentLastSavedItIsReplacedWithoutAsking) {
  TempDir dir;
  std::string path = dir.file("scene");
  CPayloadDocument doc;
  doc.payload = "mine";
  // With No preset, any question during the two saves would make DoSave return FALSE.
  RecordingMessageBox boxes(IDNO);
  ASSERT_TRUE(doc.DoSave(path.c_str()));
  doc.payload = "mine, later";
  ASSERT_TRUE(doc.DoSave(path.c_str()));
  EXPECT_TRUE(boxes.boxes.empty());
  EXPECT_EQ(TempDir::read(path), "mine, later");

  // Someone else wrote it since: their data is asked about again.
  dir.write("scene", "theirs, and longer");
  // The file no longer holds what this document wrote, neither in bytes nor in length, so the
  // earlier save gives no right to replace it. The preset No then keeps the other data.
  EXPECT_FALSE(doc.DoSave(path.c_str()));
  EXPECT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(TempDir::read(path), "theirs, and longer");
}

// With no window to show a box in, the default button answers: No.
TEST(SaveQuestion, WithNobodyToAskNothingIsReplaced) {
  // Setting null returns the presenter that was installed. It must be null already, which shows
  // that the recording boxes of earlier tests were taken out again, and so nothing has to be
  // restored at the end.
  ASSERT_EQ(AfxSetMessageBoxPresenter(nullptr), nullptr);
  TempDir dir;
  std::string path = dir.write("notes.txt", "notes\n");
  CPayloadDocument doc;
  EXPECT_FALSE(doc.DoSave(path.c_str()));
  EXPECT_EQ(TempDir::read(path), "notes\n");
}
