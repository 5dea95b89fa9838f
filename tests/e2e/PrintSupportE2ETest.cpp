// Qt's print support is the print module's: a run that never prints never
// loads it, and the first printing command does.
#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/PictureE2E.h"
#include "tests/support/TempDir.h"

namespace {

using e2e::Eye;
using e2e::Millis;

class PrintSupportE2E : public e2e::PictureE2E {
protected:
  // The files mapped into the program.
  std::string Maps() const { return TempDir::read("/proc/" + std::to_string(m_app->pid()) + "/maps"); }
  bool Loaded(const std::string& library) const { return Maps().find(library) != std::string::npos; }
};

TEST_F(PrintSupportE2E, PrintSupportIsLoadedWithTheFirstPrintingCommandOnly) {
  expectPicture(Eye{}, "at start");
  EXPECT_FALSE(Loaded("libQt6PrintSupport")) << "Qt's print support is loaded before any printing command";
  EXPECT_FALSE(Loaded("/print.so")) << "the print module is loaded before any printing command";
  // File > Print Preview.
  ASSERT_TRUE(m_app->pressKeys("alt+f"));
  ASSERT_TRUE(e2e::waitUntil([&] { return !m_app->otherWindowRects().empty(); }, Millis(8000)))
      << "Alt+F opened no menu";
  ASSERT_TRUE(m_app->pressKeys("v"));
  EXPECT_TRUE(e2e::waitUntil([&] { return Loaded("/print.so") && Loaded("libQt6PrintSupport"); }, Millis(8000)))
      << "Print Preview loaded no print module; the program's files:\n"
      << Maps();
}

}  // namespace
