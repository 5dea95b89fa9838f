// A module is found in the modules' folder beside the program; a missing
// module or entry gives nothing and one line that names it.
#include "platform/core/ModuleEntry.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ModuleEntry, AModuleBesideTheProgramGivesItsEntry) {
  const auto answer = reinterpret_cast<int (*)()>(AfxFindModuleEntry("test-module", "OrlixTestModuleAnswer"));
  ASSERT_NE(answer, nullptr);
  EXPECT_EQ(answer(), 42);
}

TEST(ModuleEntry, AMissingModuleOrEntryGivesNothingAndSaysWhich) {
  const struct {
    const char* pszModule;
    const char* pszEntry;
    const char* pszNamed;
  } cases[] = {
      {"no-such-module", "OrlixTestModuleAnswer", "no-such-module"},
      {"test-module", "NoSuchEntry", "NoSuchEntry"},
  };
  for (const auto& c : cases) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(AfxFindModuleEntry(c.pszModule, c.pszEntry), nullptr) << c.pszNamed;
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find(c.pszNamed), std::string::npos) << said;
    EXPECT_EQ(said.find('\n'), said.size() - 1) << said;
  }
}

}  // namespace
