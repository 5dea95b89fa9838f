/*
 * Exercises CDocument's open, save and Save As paths against files, links and permissions on disk.
 * CProbeDocument is the document under test: its counters show whether the base class reached
 * DeleteContents or Serialize, and its payload is the text a save must leave in the file. Failures
 * are read from RecordingMessageBox, so a test can check how many boxes came up and which path
 * they name. The last test goes below the document, to how CArchive tells a read error from the
 * end of a file.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <set>

#include "platform/core/CDocument.h"
#include "platform/core/DocumentHost.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/TempDir.h"
#include "tests/support/UnprivilegedUser.h"

namespace {

// Counts what the base document calls and writes a fixed payload when stored.
class CProbeDocument : public CDocument {
public:
  int nDeleteContents = 0;
  int nLoads = 0;
  int nStores = 0;
  std::string payload;
  void DeleteContents() override { ++nDeleteContents; }
  void Serialize(CArchive& ar) override {
    if (ar.IsStoring()) {
      ++nStores;
      ar.Write(payload.data(), static_cast<UINT>(payload.size()));
    } else {
      // Loading is only counted; the file's bytes are not read here.
      ++nLoads;
    }
  }
};

struct FileCase {
  const char* name;
  // Sets up the case in the given folder and returns the path to open. A plain function pointer is
  // enough because the lambdas capture nothing.
  std::string (*make)(const TempDir&);
};

}  // namespace

TEST(Document, OpenClearsThenLoadsAndTakesTheFileName) {
  TempDir dir;
  std::string path = dir.write("scene one", "anything");
  CProbeDocument doc;
  ASSERT_TRUE(doc.OnOpenDocument(path.c_str()));
  EXPECT_EQ(doc.nDeleteContents, 1);
  EXPECT_EQ(doc.nLoads, 1);
  doc.SetPathName(path.c_str(), FALSE);
  EXPECT_EQ(doc.GetTitle(), "scene one");
  EXPECT_FALSE(doc.IsModified());
}

TEST(Document, OpenRefusesWhatIsNotAReadableRegularFileWithoutTouchingContents) {
  // Opened blindly, these go wrong in different ways: a fifo without a writer blocks the open,
  // /dev/zero never ends, and a folder can be opened but not read as a file.
  const FileCase cases[] = {
      {"missing", [](const TempDir& d) { return d.file("nothing here"); }},
      {"folder", [](const TempDir& d) { return d.path(); }},
      {"fifo",
       [](const TempDir& d) {
         std::string p = d.file("pipe");
         ::mkfifo(p.c_str(), 0600);
         return p;
       }},
      {"device", [](const TempDir&) { return std::string("/dev/zero"); }},
      {"unreadable",
       [](const TempDir& d) {
         std::string p = d.write("locked", "x");
         ::chmod(p.c_str(), 0);
         return p;
       }},
  };
  for (const FileCase& c : cases) {
    TempDir dir;
    std::string path = c.make(dir);
    // Comes after make, which has to set up the file first. Being declared after dir, it is also
    // destroyed before dir.
    UnprivilegedUser user(dir.path());  // root would read anything
    ASSERT_TRUE(user.active());
    RecordingMessageBox boxes;
    CProbeDocument doc;
    EXPECT_FALSE(doc.OnOpenDocument(path.c_str())) << c.name;
    EXPECT_EQ(doc.nDeleteContents, 0) << c.name;
    EXPECT_EQ(doc.nLoads, 0) << c.name;
    // An ASSERT, since the next line indexes the first box.
    ASSERT_EQ(boxes.boxes.size(), 1u) << c.name;
    EXPECT_NE(boxes.boxes[0].text.Find(path.c_str()), -1) << c.name << ": " << boxes.boxes[0].text.GetString();
  }
}

TEST(Document, SaveWritesExactlyWhatSerializeStores) {
  TempDir dir;
  CProbeDocument doc;
  std::string empty = dir.file("empty");
  ASSERT_TRUE(doc.OnSaveDocument(empty.c_str()));
  EXPECT_EQ(TempDir::read(empty), "");

  std::string old = dir.write("old", "previous contents");
  // Shorter than the old text: writing over it without cutting off the rest would leave "newvious
  // contents".
  doc.payload = "new";
  ASSERT_TRUE(doc.OnSaveDocument(old.c_str()));
  EXPECT_EQ(TempDir::read(old), "new");
}

TEST(Document, FailedSaveKeepsTheOldFileAndSaysWhy) {
  TempDir dir;
  RecordingMessageBox boxes;
  CProbeDocument doc;
  // A folder, a path in a missing folder, and a device, which would accept the bytes and lose
  // them. No store is counted at the end, so each refusal comes before Serialize.
  EXPECT_FALSE(doc.OnSaveDocument(dir.path().c_str()));
  EXPECT_FALSE(doc.OnSaveDocument(dir.file("no such folder/file").c_str()));
  EXPECT_FALSE(doc.OnSaveDocument("/dev/null"));
  EXPECT_EQ(boxes.boxes.size(), 3u);
  EXPECT_EQ(doc.nStores, 0);
}

TEST(Document, SavingThroughALinkWritesWhatItLeadsToAndKeepsTheLink) {
  struct LinkCase {
    const char* name;
    const char* target;  // what the link named "doc" in folder "links" holds
    bool bTargetExists;
  };
  const LinkCase cases[] = {
      {"absolute", "", true},  // filled in with the target's full path
      {"relative, in another folder", "../files/scene", true},
      {"chain of two", "second", true},
      {"dangling", "../files/scene", false},
  };
  for (const LinkCase& c : cases) {
    TempDir dir;
    std::filesystem::create_directory(dir.file("links"));
    std::filesystem::create_directory(dir.file("files"));
    std::string target = dir.file("files/scene");
    if (c.bTargetExists) dir.write("files/scene", "old");
    std::string link = dir.file("links/doc");
    // The first row's empty target becomes the full path, known only once dir exists. A relative
    // target is resolved from the link's own folder, so "../files/scene" leads from links to
    // files.
    std::string first = *c.target ? c.target : target.c_str();
    ASSERT_EQ(::symlink(first.c_str(), link.c_str()), 0) << c.name;
    if (first == "second") {
      ASSERT_EQ(::symlink(target.c_str(), dir.file("links/second").c_str()), 0);
    }

    CProbeDocument doc;
    doc.payload = "saved";
    RecordingMessageBox boxes(IDYES);  // "old" holds data: replace it
    // DoSave also sets the path name checked below, which must stay the link's and not become the
    // target's.
    ASSERT_TRUE(doc.DoSave(link.c_str())) << c.name;
    struct stat st = {};
    // lstat reports on the link itself; stat would follow it, and a link replaced by a regular
    // file would go unnoticed.
    ASSERT_EQ(::lstat(link.c_str(), &st), 0) << c.name;
    EXPECT_TRUE(S_ISLNK(st.st_mode)) << c.name;
    EXPECT_EQ(TempDir::read(target), "saved") << c.name;
    EXPECT_EQ(doc.GetPathName(), link.c_str()) << c.name;
    // The target must be alone in its folder, so no temporary file may be left behind.
    EXPECT_EQ(TempDir::namesIn(dir.file("files")), std::set<std::string>{"scene"}) << c.name;
    std::set<std::string> links = TempDir::namesIn(dir.file("links"));
    // Only the chain has this middle link; for the other rows erase finds nothing.
    links.erase("second");
    EXPECT_EQ(links, std::set<std::string>{"doc"}) << c.name;
  }
}

TEST(Document, SaveTakesANameAsLongAsTheSystemAllows) {
  TempDir dir;
  // 255 bytes is the usual limit for one file name on Linux, so a temporary name made by adding to
  // this one would be too long.
  std::string path = dir.file(std::string(255, 'n'));
  CProbeDocument doc;
  doc.payload = "first";
  ASSERT_TRUE(doc.OnSaveDocument(path.c_str()));
  doc.payload = "second";
  ASSERT_TRUE(doc.OnSaveDocument(path.c_str()));
  EXPECT_EQ(TempDir::read(path), "second");
  EXPECT_EQ(TempDir::namesIn(dir.path()).size(), 1u);
}

TEST(Document, AWritableFileInAFolderThatIsNotIsSavedInPlace) {
  TempDir dir;
  std::string folder = dir.file("locked");
  std::filesystem::create_directory(folder);
  std::string path = dir.write("locked/scene", "the old and longer contents");
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  // From here on no entry can be created, renamed or removed in the folder, so the save has to
  // write into the existing file, cut it to the shorter text and leave its mode alone.
  ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
  UnprivilegedUser user(dir.path());  // root writes into any folder
  ASSERT_TRUE(user.active());

  RecordingMessageBox boxes;
  CProbeDocument doc;
  doc.payload = "new";
  EXPECT_TRUE(doc.OnSaveDocument(path.c_str()));
  EXPECT_EQ(TempDir::read(path), "new");
  struct stat st = {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  // The mask drops the file type bits and keeps the permissions.
  EXPECT_EQ(st.st_mode & 07777, 0640u);

  // A file that is not there yet cannot be made in such a folder.
  std::string fresh = folder + "/fresh";
  EXPECT_FALSE(doc.OnSaveDocument(fresh.c_str()));
  // boxes covers both saves, so a single box also shows that the first one raised none.
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_NE(boxes.boxes[0].text.Find(fresh.c_str()), -1) << boxes.boxes[0].text.GetString();
  EXPECT_EQ(TempDir::namesIn(folder), std::set<std::string>{"scene"});
}

TEST(Document, SaveAsAsksTheHostAndCancelChangesNothing) {
  struct CHost : CDocumentHost {
    CString answer;
    std::vector<CString> recent;
    BOOL PromptFileName(CString& fileName, BOOL) override {
      // An empty answer plays the user cancelling.
      if (answer.IsEmpty()) return FALSE;
      fileName = answer;
      return TRUE;
    }
    void AddToRecentFileList(LPCTSTR p) override { recent.emplace_back(p); }
    void OnDocumentTitleChanged(CDocument*) override {}
  } host;
  CDocumentHost* pOld = AfxSetDocumentHost(&host);
  TempDir dir;
  CProbeDocument doc;
  // A cancelled command may still count as handled, so TRUE is accepted as long as the document
  // has no path.
  EXPECT_FALSE(doc.OnCmdMsg(ID_FILE_SAVE_AS, CN_COMMAND, nullptr, nullptr) && !doc.GetPathName().IsEmpty());
  EXPECT_EQ(doc.nStores, 0);

  host.answer = dir.file("saved").c_str();
  // Plain Save on a document without a path has to ask for one too; the answer becomes its path
  // and title.
  EXPECT_TRUE(doc.OnCmdMsg(ID_FILE_SAVE, CN_COMMAND, nullptr, nullptr));
  EXPECT_EQ(doc.GetPathName(), host.answer);
  EXPECT_EQ(doc.GetTitle(), "saved");
  ASSERT_EQ(host.recent.size(), 1u);
  AfxSetDocumentHost(pOld);
}

TEST(Document, AReadErrorFailsTheArchive) {
  // A regular file whose first byte cannot be read: the read fails, it does
  // not just end.
  CFile file;
  ASSERT_TRUE(file.Open("/proc/self/mem", CFile::modeRead));
  CArchive ar(&file, CArchive::load);
  char byte = 0;
  EXPECT_EQ(ar.Read(&byte, 1), 0u);
  EXPECT_TRUE(ar.HasFailed());

  TempDir dir;
  std::string path = dir.write("empty", "");
  CFile empty;
  ASSERT_TRUE(empty.Open(path.c_str(), CFile::modeRead));
  CArchive atEnd(&empty, CArchive::load);
  EXPECT_EQ(atEnd.Read(&byte, 1), 0u);
  // Both reads return 0, so HasFailed is what tells the error above from this plain end of file.
  EXPECT_FALSE(atEnd.HasFailed());
}
