// What a save does to the file it replaces: contents, mode, owner, group and
// hard links, on success and on every way it can fail.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/core/CDocument.h"
#include "platform/core/CFile.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/TempDir.h"
#include "tests/support/UnprivilegedUser.h"

namespace {

constexpr uid_t kNobody = 65534;
constexpr gid_t kNogroup = 65534;
constexpr const char* kOld = "the old contents, which must survive";

// Stores its payload; with bDie set it ends the process with SIGKILL once the
// payload has reached the file, as a kill in the middle of a save would.
class CPayloadDocument : public CDocument {
public:
  std::string payload;
  bool bDie = false;
  void Serialize(CArchive& ar) override {
    if (!ar.IsStoring()) return;
    ar.Write(payload.data(), static_cast<UINT>(payload.size()));
    if (bDie) {
      ar.Flush();
      ::raise(SIGKILL);
    }
  }
};

struct stat StatOf(const std::string& path) {
  struct stat st = {};
  EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
  return st;
}

// Files written while it lives may grow to nBytes only; a write beyond
// fails with EFBIG ("File too large") instead of raising SIGXFSZ.
class FileSizeLimit {
public:
  explicit FileSizeLimit(rlim_t nBytes) {
    ::getrlimit(RLIMIT_FSIZE, &m_old);
    m_oldHandler = ::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = m_old;
    limit.rlim_cur = nBytes;
    m_bSet = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &m_old);
    ::signal(SIGXFSZ, m_oldHandler);
  }
  bool set() const { return m_bSet; }

private:
  rlimit m_old{};
  sighandler_t m_oldHandler;
  bool m_bSet = false;
};

// A group the saver may give a file other than the one its new files get:
// any for root, else one of the saver's supplementary groups.
std::optional<gid_t> AnotherGroupOfTheSaver() {
  if (::geteuid() == 0) return kNogroup;
  std::vector<gid_t> groups(static_cast<size_t>(std::max(::getgroups(0, nullptr), 0)));
  groups.resize(static_cast<size_t>(std::max(::getgroups(static_cast<int>(groups.size()), groups.data()), 0)));
  for (gid_t group : groups)
    if (group != ::getegid()) return group;
  return std::nullopt;
}

}  // namespace

TEST(FileSave, AReplacementKeepsTheModeWhateverTheUmask) {
  struct Case {
    mode_t mode;
    mode_t umask;
  };
  for (const Case& c : {Case{0640, 022}, Case{0664, 077}, Case{0600, 0}}) {
    TempDir dir;
    std::string path = dir.write("scene", kOld);
    ASSERT_EQ(::chmod(path.c_str(), c.mode), 0);
    mode_t oldMask = ::umask(c.umask);
    CPayloadDocument doc;
    doc.payload = "new";
    EXPECT_TRUE(doc.OnSaveDocument(path.c_str()));
    ::umask(oldMask);
    EXPECT_EQ(TempDir::read(path), "new");
    EXPECT_EQ(StatOf(path).st_mode & 07777, c.mode) << std::oct << c.mode;
    EXPECT_EQ(TempDir::namesIn(dir.path()), std::set<std::string>{"scene"});
  }
}

TEST(FileSave, AWriteErrorIsReportedWithTheNameAndTheReasonAndTheOldFileStays) {
  TempDir dir;
  std::string path = dir.write("scene", kOld);
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  RecordingMessageBox boxes;
  CPayloadDocument doc;
  doc.payload.assign(256 * 1024, 'n');  // more than the limit, written in several parts
  {
    FileSizeLimit limit(16 * 1024);
    ASSERT_TRUE(limit.set()) << "cannot limit the size of written files (setrlimit RLIMIT_FSIZE)";
    EXPECT_FALSE(doc.OnSaveDocument(path.c_str()));
  }
  ASSERT_EQ(boxes.boxes.size(), 1u);
  const CString& text = boxes.boxes[0].text;
  EXPECT_NE(text.Find(path.c_str()), -1) << text.GetString();
  EXPECT_NE(text.Find(std::strerror(EFBIG)), -1) << text.GetString();
  EXPECT_EQ(TempDir::read(path), kOld);
  EXPECT_EQ(StatOf(path).st_mode & 07777, 0640u);
  EXPECT_EQ(TempDir::namesIn(dir.path()), std::set<std::string>{"scene"});
}

TEST(FileSave, ASaveKilledAfterWritingPartOfTheNewFileLeavesTheOldContents) {
  TempDir dir;
  std::string path = dir.write("scene", kOld);
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    CPayloadDocument doc;
    doc.payload.assign(64 * 1024, 'n');
    doc.bDie = true;
    doc.OnSaveDocument(path.c_str());
    ::_exit(0);  // not reached: the save kills the child
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the save was not interrupted";
  EXPECT_EQ(TempDir::read(path), kOld);
}

TEST(FileSave, ACloseThatCannotPutTheFileInPlaceRemovesItsTemporaryFile) {
  TempDir dir;
  std::string path = dir.write("scene", kOld);
  CFile file;
  ASSERT_TRUE(file.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite));
  ASSERT_TRUE(file.Write("new", 3));
  // The name became a folder meanwhile: the rename over it fails.
  std::filesystem::remove(path);
  std::filesystem::create_directory(path);
  EXPECT_FALSE(file.Close());
  EXPECT_FALSE(file.GetErrorText().IsEmpty());
  EXPECT_EQ(TempDir::namesIn(dir.path()), std::set<std::string>{"scene"});
}

TEST(FileSave, AFileWithSeveralLinksIsWrittenInPlaceSoThatEveryNameSeesTheSave) {
  TempDir dir;
  std::string first = dir.write("first", kOld);
  std::filesystem::create_directory(dir.file("elsewhere"));
  std::string second = dir.file("elsewhere/second");
  ASSERT_EQ(::link(first.c_str(), second.c_str()), 0);
  const ino_t inode = StatOf(first).st_ino;

  CPayloadDocument doc;
  doc.payload = "saved through the first name";
  ASSERT_TRUE(doc.OnSaveDocument(first.c_str()));
  doc.payload = "then through the second";
  ASSERT_TRUE(doc.OnSaveDocument(second.c_str()));
  EXPECT_EQ(TempDir::read(first), "then through the second");
  struct stat st = StatOf(first);
  EXPECT_EQ(st.st_ino, inode);
  EXPECT_EQ(st.st_nlink, 2u);
  EXPECT_EQ(TempDir::namesIn(dir.path()), (std::set<std::string>{"elsewhere", "first"}));
  EXPECT_EQ(TempDir::namesIn(dir.file("elsewhere")), std::set<std::string>{"second"});
}

// The saver's own file with another group of theirs is replaced by a new
// file that takes that group over.
TEST(FileSave, TheGroupOfTheSaversOwnFileStays) {
  const std::optional<gid_t> group = AnotherGroupOfTheSaver();
  ASSERT_TRUE(group) << "needs root or a supplementary group besides the primary group " << ::getegid()
                     << " (see id; usermod -aG GROUP USER adds one)";
  TempDir dir;
  std::string path = dir.write("scene", kOld);
  ASSERT_EQ(::chown(path.c_str(), static_cast<uid_t>(-1), *group), 0) << std::strerror(errno);
  ASSERT_EQ(::chmod(path.c_str(), 0660), 0);
  const ino_t inode = StatOf(path).st_ino;

  CPayloadDocument doc;
  doc.payload = "new";
  RecordingMessageBox boxes;
  EXPECT_TRUE(doc.OnSaveDocument(path.c_str()));
  EXPECT_TRUE(boxes.boxes.empty());
  EXPECT_EQ(TempDir::read(path), "new");
  struct stat st = StatOf(path);
  EXPECT_NE(st.st_ino, inode) << "written in place, not replaced";
  EXPECT_EQ(st.st_uid, ::geteuid());
  EXPECT_EQ(st.st_gid, *group);
  EXPECT_EQ(st.st_mode & 07777, 0660u);
  EXPECT_EQ(TempDir::namesIn(dir.path()), std::set<std::string>{"scene"});
}

// Root saving a user's file gives the new file that user; a user saving a
// file of someone else's that they may write, in their own folder, cannot,
// so the file is written in place. Either way owner, group and mode stay.
TEST(FileSave, TheOwnerAndGroupOfAnotherUsersFileStay) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root: only root can make files that belong to another user";
  struct Case {
    const char* name;
    uid_t owner;
    gid_t group;
    mode_t mode;
    bool bAsNobody;  // save with the effective ids of nobody
  };
  const Case cases[] = {
      {"root saves nobody's file", kNobody, kNogroup, 0640, false},
      {"nobody saves root's file", 0, 0, 0666, true},
  };
  for (const Case& c : cases) {
    TempDir dir;
    ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);  // nobody may pass through
    std::string folder = dir.file("shared");
    std::filesystem::create_directory(folder);
    ASSERT_EQ(::chown(folder.c_str(), kNobody, kNogroup), 0);
    std::string path = dir.write("shared/scene", kOld);
    ASSERT_EQ(::chown(path.c_str(), c.owner, c.group), 0);
    ASSERT_EQ(::chmod(path.c_str(), c.mode), 0);

    CPayloadDocument doc;
    doc.payload = "new";
    RecordingMessageBox boxes;
    {
      TempDir ids;  // UnprivilegedUser hands this empty folder to nobody, no other
      std::optional<UnprivilegedUser> user;
      if (c.bAsNobody) user.emplace(ids.path());
      ASSERT_TRUE(!user || user->active()) << c.name;
      EXPECT_TRUE(doc.OnSaveDocument(path.c_str())) << c.name;
    }
    EXPECT_TRUE(boxes.boxes.empty()) << c.name;
    EXPECT_EQ(TempDir::read(path), "new") << c.name;
    struct stat st = StatOf(path);
    EXPECT_EQ(st.st_uid, c.owner) << c.name;
    EXPECT_EQ(st.st_gid, c.group) << c.name;
    EXPECT_EQ(st.st_mode & 07777, c.mode) << c.name;
    EXPECT_EQ(TempDir::namesIn(folder), std::set<std::string>{"scene"}) << c.name;
  }
}

// No temporary file can be made in /proc; the file itself then says why it
// cannot be saved, not the folder.
TEST(FileSave, WhereNoTemporaryFileCanBeMadeTheTargetsOwnErrorIsShown) {
  const std::string before = TempDir::read("/proc/version");
  for (const bool bAsNobody : {false, true}) {
    TempDir ids;
    std::optional<UnprivilegedUser> user;
    if (bAsNobody) user.emplace(ids.path());
    ASSERT_TRUE(!user || user->active());
    RecordingMessageBox boxes;
    CPayloadDocument doc;
    EXPECT_FALSE(doc.OnSaveDocument("/proc/version")) << "as nobody: " << bAsNobody;
    ASSERT_EQ(boxes.boxes.size(), 1u);
    const CString& text = boxes.boxes[0].text;
    EXPECT_NE(text.Find("/proc/version"), -1) << text.GetString();
    EXPECT_EQ(text.Find(std::strerror(ENOENT)), -1) << "the temporary file's error: " << text.GetString();
  }
  EXPECT_EQ(TempDir::read("/proc/version"), before);
}
