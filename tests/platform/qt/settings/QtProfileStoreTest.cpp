#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QSettings>
#include <QSize>
#include <QStringList>
#include <QtGlobal>

#include <algorithm>
#include <chrono>
#include <future>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/CRecentFileList.h"
#include "platform/qt/settings/QtProfileStore.h"
#include "tests/support/TempDir.h"

using orlix::qt::QtProfileStore;

namespace {

// Tests point the configuration folder at folders of their own; the old one
// comes back after.
class ProfileStoreTest : public ::testing::Test {
protected:
  void SetUp() override {
    if (qEnvironmentVariableIsSet("XDG_CONFIG_HOME")) m_oldConfigHome = qgetenv("XDG_CONFIG_HOME");
  }
  void TearDown() override {
    if (m_oldConfigHome)
      qputenv("XDG_CONFIG_HOME", *m_oldConfigHome);
    else
      qunsetenv("XDG_CONFIG_HOME");
  }

private:
  std::optional<QByteArray> m_oldConfigHome;
};

bool IsFifo(const std::string& path) {
  struct stat info = {};
  return ::stat(path.c_str(), &info) == 0 && S_ISFIFO(info.st_mode);
}

// Opening a FIFO for reading blocks until someone writes to it, and a hang at
// start-up shows no window and no message. Neither the settings file nor the
// organisation-wide file beside it may be opened that way.
TEST_F(ProfileStoreTest, AFifoAmongTheSettingsFilesNeitherBlocksNorIsWrittenInto) {
  struct Case {
    const char* name;
    const char* fifo;  // relative to the configuration folder
    const char* link;  // the settings file as a link to the FIFO, or nothing
    bool bMemoryOnly;
  };
  const Case cases[] = {
      {"the settings file", "Quorvel/Orlix.conf", nullptr, true},
      {"a link to a FIFO", "pipe", "Quorvel/Orlix.conf", true},
      {"the organisation's file", "Quorvel.conf", nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(dir.path()));
    ASSERT_EQ(::mkdir(dir.file("Quorvel").c_str(), 0700), 0);
    const std::string fifo = dir.file(c.fifo);
    const std::string settings = dir.file("Quorvel/Orlix.conf");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    if (c.link) {
      ASSERT_EQ(::symlink(fifo.c_str(), settings.c_str()), 0);
    }
    // Held open, it shows anything written into the FIFO afterwards.
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);

    ::testing::internal::CaptureStderr();
    auto pending = std::async(std::launch::async, [] { return std::make_unique<QtProfileStore>("Quorvel", "Orlix"); });
    if (pending.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
      ADD_FAILURE() << "the store blocked opening the FIFO";
      // A writer coming and going lets the blocked open and read finish.
      const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
      if (writer >= 0) ::close(writer);
    }
    std::unique_ptr<QtProfileStore> store = pending.get();
    const std::string message = ::testing::internal::GetCapturedStderr();

    CRecentFileList list(0xE110, "Recent File List", "File%d", 4);
    list.ReadList(*store);
    EXPECT_EQ(list.GetCount(), 0);
    list.Add("/home/me/a");
    list.Add("/home/me/b");
    EXPECT_TRUE(list.WriteList(*store));
    EXPECT_EQ(store->Flush(), c.bMemoryOnly ? FALSE : TRUE);
    CRecentFileList again(0xE110, "Recent File List", "File%d", 4);
    again.ReadList(*store);
    ASSERT_EQ(again.GetCount(), 2);
    EXPECT_EQ(again[0], "/home/me/b");
    EXPECT_EQ(again[1], "/home/me/a");
    store.reset();

    if (c.bMemoryOnly) {
      EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
      EXPECT_NE(message.find(settings), std::string::npos) << message;
    } else {
      EXPECT_EQ(message, "");
      // The next run finds the list in the settings file as usual.
      QtProfileStore next("Quorvel", "Orlix");
      CRecentFileList read(0xE110, "Recent File List", "File%d", 4);
      read.ReadList(next);
      EXPECT_EQ(read.GetCount(), 2);
    }
    EXPECT_TRUE(IsFifo(fifo));
    if (c.link) {
      EXPECT_TRUE(IsFifo(settings));
    }
    char byte = 0;
    EXPECT_LE(::read(reader, &byte, 1), 0) << "something was written into the FIFO";
    ::close(reader);
  }
}

std::vector<CString> ReadRecentFiles() {
  QtProfileStore store("Quorvel", "Orlix");
  CRecentFileList list(0xE110, "Recent File List", "File%d", 4);
  list.ReadList(store);
  std::vector<CString> names;
  for (int i = 0; i < list.GetCount(); ++i) names.push_back(list[i]);
  return names;
}

// Opens a file as a start of the program does: reads the list, puts the
// file on top and writes the list back.
void AddRecentFile(const char* pszPath) {
  QtProfileStore store("Quorvel", "Orlix");
  CRecentFileList list(0xE110, "Recent File List", "File%d", 4);
  list.ReadList(store);
  list.Add(pszPath);
  EXPECT_TRUE(list.WriteList(store));
  EXPECT_TRUE(store.Flush());
}

// Another spelling of an entry's name beside the list is that entry to
// QSettings: the list keeps its entries through one start after another,
// wherever the odd line stands.
TEST_F(ProfileStoreTest, AnOddSpellingOfAnEntrysNameLosesNoRecentFile) {
  const std::string list = "[Recent File List]\nFile1=/tmp/one.orx\n";
  const std::string odd[] = {
      "\\File1=junk\n", "File1\\=junk\n", "/File1=junk\n", "%2FFile1=junk\n", "File1%2F=junk\n", "\\\\File1\\=junk\n",
  };
  for (const std::string& line : odd) {
    for (const bool bOddFirst : {false, true}) {
      SCOPED_TRACE(line + (bOddFirst ? " before the list" : " after the list"));
      TempDir dir;
      qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(dir.path()));
      ASSERT_EQ(::mkdir(dir.file("Quorvel").c_str(), 0700), 0);
      dir.write("Quorvel/Orlix.conf", bOddFirst ? "[Recent File List]\n" + line + list.substr(19) : list + line);
      EXPECT_EQ(ReadRecentFiles(), std::vector<CString>{"/tmp/one.orx"});
      AddRecentFile("/tmp/two.orx");
      EXPECT_EQ(ReadRecentFiles(), (std::vector<CString>{"/tmp/two.orx", "/tmp/one.orx"}));
      AddRecentFile("/tmp/three.orx");
      EXPECT_EQ(ReadRecentFiles(), (std::vector<CString>{"/tmp/three.orx", "/tmp/two.orx", "/tmp/one.orx"}));
      EXPECT_EQ(TempDir::read(dir.file("Quorvel/Orlix.conf")),
                "[Recent File List]\nFile1=/tmp/three.orx\nFile2=/tmp/two.orx\nFile3=/tmp/one.orx\n");
    }
  }
  // A section header spelled another way holds the same entries.
  for (const char* header : {"[Recent File List/]", "[/Recent File List]", "[Recent File List%2F]"}) {
    for (const bool bOddFirst : {false, true}) {
      SCOPED_TRACE(std::string(header) + (bOddFirst ? " before the list" : " after the list"));
      TempDir dir;
      qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(dir.path()));
      ASSERT_EQ(::mkdir(dir.file("Quorvel").c_str(), 0700), 0);
      const std::string oddSection = std::string(header) + "\nFile1=junk\nFile2=/tmp/other.orx\n";
      dir.write("Quorvel/Orlix.conf", bOddFirst ? oddSection + list : list + oddSection);
      EXPECT_EQ(ReadRecentFiles(), (std::vector<CString>{"/tmp/one.orx", "/tmp/other.orx"}));
      AddRecentFile("/tmp/two.orx");
      AddRecentFile("/tmp/three.orx");
      EXPECT_EQ(ReadRecentFiles(),
                (std::vector<CString>{"/tmp/three.orx", "/tmp/two.orx", "/tmp/one.orx", "/tmp/other.orx"}));
    }
  }
}

// Entries the program does not write are other programs' or a person's:
// a rewrite gives each line back byte for byte, whatever its writer made of
// it, Qt's own INI writer among them.
TEST_F(ProfileStoreTest, ARewriteKeepsOtherEntriesByteForByte) {
  TempDir dir;
  qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(dir.path()));
  ASSERT_EQ(::mkdir(dir.file("Quorvel").c_str(), 0700), 0);
  {
    QSettings qt(QString::fromStdString(dir.file("qt.ini")), QSettings::IniFormat);
    qt.beginGroup("Other Program");
    qt.setValue("at list", QStringList{"@a", "b"});
    qt.setValue("quoted list", QStringList{"a", "b,c", " d"});
    qt.setValue("text", QString("tab\there \"quoted\" back\\slash"));
    qt.setValue("at", QString("@home"));
    qt.setValue("size", QSize(640, 480));
    qt.endGroup();
    qt.sync();
    ASSERT_EQ(qt.status(), QSettings::NoError);
  }
  const std::string byQt = TempDir::read(dir.file("qt.ini"));
  ASSERT_NE(byQt.find("[Other%20Program]"), std::string::npos) << byQt;
  const std::string byHand = "[Notes]\n  spaced = value  \nplain=a,b\nlast=\"\" , x\n";
  const std::string path =
      dir.write("Quorvel/Orlix.conf", "[Recent File List]\nFile1=/tmp/one.orx\n\n" + byQt + "\n" + byHand);

  AddRecentFile("/tmp/two.orx");
  AddRecentFile("/tmp/three.orx");
  const std::string text = TempDir::read(path);
  EXPECT_NE(text.find("[Recent File List]\nFile1=/tmp/three.orx\nFile2=/tmp/two.orx\nFile3=/tmp/one.orx\n"),
            std::string::npos)
      << text;
  std::istringstream lines(byQt + byHand);
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty()) {
      EXPECT_NE(text.find(line + "\n"), std::string::npos) << line << " is gone from\n" << text;
    }
  }
}

// A settings file over the read limit is read up to it with a notice, and
// stays byte for byte as it was while the program's own entries do.
TEST_F(ProfileStoreTest, AHugeSettingsFileIsNotRewrittenUnlessTheEntriesChange) {
  TempDir dir;
  qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(dir.path()));
  ASSERT_EQ(::mkdir(dir.file("Quorvel").c_str(), 0700), 0);
  std::string text = "[Recent File List]\nFile1=/home/me/b\nFile2=/home/me/a\n\n[Other]\n";
  while (text.size() < 3 * (1u << 20)) text += "junk" + std::to_string(text.size()) + "=some other program's value\n";
  const std::string path = dir.write("Quorvel/Orlix.conf", text);

  ::testing::internal::CaptureStderr();
  auto store = std::make_unique<QtProfileStore>("Quorvel", "Orlix");
  const std::string message = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
  EXPECT_NE(message.find(path), std::string::npos) << message;

  CRecentFileList list(0xE110, "Recent File List", "File%d", 4);
  list.ReadList(*store);
  ASSERT_EQ(list.GetCount(), 2);
  EXPECT_TRUE(list.WriteList(*store));
  EXPECT_TRUE(store->Flush());
  store.reset();
  EXPECT_TRUE(TempDir::read(path) == text) << "the file changed without a change of entries";

  store = std::make_unique<QtProfileStore>("Quorvel", "Orlix");
  list.Add("/home/me/c");
  EXPECT_TRUE(list.WriteList(*store));
  EXPECT_TRUE(store->Flush());
  store.reset();
  QtProfileStore next("Quorvel", "Orlix");
  CRecentFileList read(0xE110, "Recent File List", "File%d", 4);
  read.ReadList(next);
  ASSERT_EQ(read.GetCount(), 3);
  EXPECT_EQ(read[0], "/home/me/c");
  EXPECT_EQ(read[2], "/home/me/a");
}

}  // namespace
