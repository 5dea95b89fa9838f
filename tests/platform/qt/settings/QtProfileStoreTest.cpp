#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QtGlobal>

#include <algorithm>
#include <chrono>
#include <future>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/CRecentFileList.h"
#include "platform/qt/settings/QtProfileStore.h"
#include "tests/support/TempDir.h"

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
