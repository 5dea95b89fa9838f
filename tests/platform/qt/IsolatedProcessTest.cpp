// What every test process starts with: nothing of the user's machine.
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QPrinterInfo>
#include <QStandardPaths>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/platform/qt/PaintingTestApp.h"

namespace {

// Gives an empty string for an unset variable, so it cannot tell unset from empty.
std::string Variable(const char* pszName) {
  const char* pszValue = std::getenv(pszName);
  return pszValue ? pszValue : "";
}

TEST(IsolatedProcess, TheTestSeesNoPrinterAndNoneOfTheUsersFoldersBusOrDisplay) {
  EnsureTestApplication();
  const std::string home = Variable("HOME");
  // The account database gives the real home folder whatever HOME says, which makes the comparison
  // meaningful.
  const passwd* pUser = ::getpwuid(::getuid());
  ASSERT_NE(pUser, nullptr);
  EXPECT_NE(home, pUser->pw_dir);
  // With a start position of 0, rfind matches only at the beginning, so a result of 0 means
  // "starts with".
  EXPECT_EQ(home.rfind(std::filesystem::temp_directory_path().string(), 0), 0u) << home;
  for (const char* pszName : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME"})
    EXPECT_EQ(Variable(pszName).rfind(home + "/", 0), 0u) << pszName << "=" << Variable(pszName);
  EXPECT_EQ(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation).toStdString(),
            Variable("XDG_CONFIG_HOME"));

  struct stat runtime = {};
  ASSERT_EQ(::stat(Variable("XDG_RUNTIME_DIR").c_str(), &runtime), 0);
  // The mask drops the file type bits; what remains must give access to the owner alone.
  EXPECT_EQ(runtime.st_mode & 0777, 0700u);
  EXPECT_EQ(runtime.st_uid, ::getuid());

  EXPECT_EQ(Variable("DBUS_SESSION_BUS_ADDRESS"), "disabled:");
  // These must be unset, not merely empty, hence getenv directly and not Variable.
  for (const char* pszName : {"DISPLAY", "WAYLAND_DISPLAY", "LPDEST", "PRINTER"})
    EXPECT_EQ(std::getenv(pszName), nullptr) << pszName;
  EXPECT_FALSE(std::filesystem::exists(Variable("CUPS_SERVER"))) << Variable("CUPS_SERVER");
  EXPECT_TRUE(QPrinterInfo::availablePrinterNames().isEmpty())
      << QPrinterInfo::availablePrinterNames().join(", ").toStdString();
  EXPECT_TRUE(QPrinterInfo::defaultPrinter().isNull());
}

}  // namespace
