// Save and Save As over a file that holds data the document does not keep
// ask first; No leaves everything as it was. A file that cannot be written
// is never asked about: the user is told why and offered another name.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/CDocument.h"
#include "platform/core/DocumentHost.h"
#include "platform/core/resources/Resources.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/TempDir.h"
#include "tests/support/UnprivilegedUser.h"

namespace {

class CHost : public CDocumentHost {
public:
  CString answer;                // the name Save As is given
  std::deque<CString> answers;   // or these in turn while there are any; "" cancels
  std::vector<CString> offered;  // the names the prompts proposed
  std::vector<CString> recent;
  int nTitleChanges = 0;
  CHost() : m_pOld(AfxSetDocumentHost(this)) {}
  ~CHost() override { AfxSetDocumentHost(m_pOld); }
  BOOL PromptFileName(CString& fileName, BOOL) override {
    offered.push_back(fileName);
    if (answers.empty()) {
      fileName = answer;
      return TRUE;
    }
    fileName = answers.front();
    answers.pop_front();
    return !fileName.IsEmpty();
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

CString UnwritableText(UINT nID, const std::string& path, int nErrno) {
  CString text;
  EXPECT_TRUE(AfxLoadString(nID, text));
  text.Replace("%2", (std::string(std::strerror(nErrno)) + ".").c_str());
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

// The file cannot be written (read-only, or in a folder that takes no new
// file): Save says why and offers Save As, Save As says why and asks again;
// "Replace it?" is never asked and nothing there changes.
TEST(SaveQuestion, ANameThatCannotBeWrittenIsRefusedWithTheReasonBeforeAnyQuestion) {
  enum Name { kTarget, kOther, kCancel };
  struct Case {
    const char* name;
    UINT nCommand;
    const char* pszContents;  // of the read-only target; null: a new name in a read-only folder
    int nAnswer;
    std::vector<Name> prompts;  // what the Save As prompts answer, in turn
    UINT nIDBox;                // the one box shown
    bool bSavedAsOther;
  };
  const Case cases[] = {
      {"Save, No", ID_FILE_SAVE, "notes\n", IDNO, {}, AFX_IDP_SAVE_UNWRITABLE, false},
      {"Save, Yes, another name", ID_FILE_SAVE, "notes\n", IDYES, {kOther}, AFX_IDP_SAVE_UNWRITABLE, true},
      {"Save of an empty file, Yes, cancelled", ID_FILE_SAVE, "", IDYES, {kCancel}, AFX_IDP_SAVE_UNWRITABLE, false},
      {"Save As, then another name",
       ID_FILE_SAVE_AS,
       "notes\n",
       IDOK,
       {kTarget, kOther},
       AFX_IDP_SAVE_AS_UNWRITABLE,
       true},
      {"Save As onto an empty file, then cancelled",
       ID_FILE_SAVE_AS,
       "",
       IDOK,
       {kTarget, kCancel},
       AFX_IDP_SAVE_AS_UNWRITABLE,
       false},
      {"Save As into a read-only folder",
       ID_FILE_SAVE_AS,
       nullptr,
       IDOK,
       {kTarget, kCancel},
       AFX_IDP_SAVE_AS_UNWRITABLE,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    std::filesystem::create_directory(dir.file("locked"));
    const std::string target = c.pszContents ? dir.write("locked/notes.txt", c.pszContents) : dir.file("locked/new");
    const std::string other = dir.file("other.txt");
    if (c.pszContents) {
      ASSERT_EQ(::chmod(target.c_str(), 0444), 0);
    }
    ASSERT_EQ(::chmod(dir.file("locked").c_str(), 0555), 0);
    CHost host;
    for (Name n : c.prompts) host.answers.push_back(n == kTarget ? target.c_str() : n == kOther ? other.c_str() : "");
    CPayloadDocument doc;
    if (c.nCommand == ID_FILE_SAVE) {
      ASSERT_TRUE(doc.OnOpenDocument(target.c_str()));
      doc.SetPathName(target.c_str(), FALSE);
    } else {
      doc.SetTitle("Untitled");
    }
    RecordingMessageBox boxes(c.nAnswer);
    {
      UnprivilegedUser user(dir.path());  // root may write anything
      ASSERT_TRUE(user.active()) << "cannot take the ids of user nobody";
      doc.OnCmdMsg(c.nCommand, CN_COMMAND, nullptr, nullptr);
    }
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text, UnwritableText(c.nIDBox, target, EACCES));
    EXPECT_EQ(host.offered.size(), c.prompts.size());
    if (c.nCommand == ID_FILE_SAVE && !host.offered.empty()) {
      EXPECT_EQ(host.offered[0], target.c_str());  // Save As starts from the document's name
    }
    if (c.pszContents) {
      EXPECT_EQ(TempDir::read(target), c.pszContents);
      struct stat st = {};
      ASSERT_EQ(::stat(target.c_str(), &st), 0);
      EXPECT_EQ(st.st_mode & 07777, 0444u);
    }
    EXPECT_EQ(TempDir::namesIn(dir.file("locked")).size(), c.pszContents ? 1u : 0u);
    EXPECT_EQ(std::filesystem::exists(other), c.bSavedAsOther);
    EXPECT_EQ(doc.GetPathName(), c.bSavedAsOther ? other.c_str() : c.nCommand == ID_FILE_SAVE ? target.c_str() : "");
  }
}
