// What the program writes on standard error: one line per message, each
// starting with the program's name.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/ErrorLine.h"
#include "platform/core/MessageBox.h"

namespace {

std::string Said(const char* pszText) {
  testing::internal::CaptureStderr();
  AfxErrorLine("%s", pszText);
  return testing::internal::GetCapturedStderr();
}

TEST(ErrorLine, EachMessageIsOneLineAfterTheProgramsName) {
  const struct {
    const char* pszText;
    const char* pszLine;
  } cases[] = {
      {"plain", "orlix: plain\n"},
      {"Cannot open \"/tmp/x\".\nNo such file.", "orlix: Cannot open \"/tmp/x\". No such file.\n"},
      {"two\r\n\r\nbreaks\n\n", "orlix: two breaks\n"},
      {"100% sure", "orlix: 100% sure\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(Said(c.pszText), c.pszLine) << c.pszText;

  AfxSetProgramName("/usr/local/bin/orlix-test");
  EXPECT_EQ(Said("renamed"), "orlix-test: renamed\n");
  AfxSetProgramName("");
  EXPECT_EQ(Said("kept"), "orlix-test: kept\n");
  AfxSetProgramName("orlix");
}

// With no window layer a message box has nobody to show it: its text is
// such a line.
TEST(ErrorLine, AMessageBoxWithoutAPresenterIsALine) {
  CMessageBoxPresenter* pPrevious = AfxSetMessageBoxPresenter(nullptr);
  testing::internal::CaptureStderr();
  EXPECT_EQ(AfxMessageBox("Failed.\nTry again.", MB_OK), IDOK);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "orlix: Failed. Try again.\n");
  AfxSetMessageBoxPresenter(pPrevious);
}

}  // namespace
