#include <gtest/gtest.h>

#include <vector>

#include "platform/core/CCommandLineInfo.h"

namespace {

struct CommandLineCase {
  std::vector<const char*> args;  // after the program name
  CCommandLineInfo::ShellCommand command;
  const char* fileName;
  const char* printer;
  const char* driver;
  const char* port;
};

void Parse(CCommandLineInfo& info, const std::vector<const char*>& args) {
  std::vector<const char*> argv{"orlix"};
  argv.insert(argv.end(), args.begin(), args.end());
  info.ParseArguments(static_cast<int>(argv.size()), argv.data());
}

}  // namespace

TEST(CommandLine, ArgumentListsGiveTheirShellCommand) {
  using C = CCommandLineInfo;
  const CommandLineCase cases[] = {
      {{}, C::FileNew, "", "", "", ""},
      {{"scene"}, C::FileOpen, "scene", "", "", ""},
      {{"/home/me/scene"}, C::FileOpen, "/home/me/scene", "", "", ""},
      {{"-scene"}, C::FileOpen, "-scene", "", "", ""},
      {{"/p"}, C::FilePrint, "", "", "", ""},
      {{"/p", "a"}, C::FilePrint, "a", "", "", ""},
      {{"-P", "a"}, C::FilePrint, "a", "", "", ""},
      {{"a", "/p"}, C::FilePrint, "a", "", "", ""},
      {{"/pt", "a", "printer"}, C::FilePrintTo, "a", "printer", "", ""},
      {{"/PT", "a", "printer", "driver", "port"}, C::FilePrintTo, "a", "printer", "driver", "port"},
      {{"/pt", "a", "printer", "driver", "port", "extra"}, C::FilePrintTo, "a", "printer", "driver", "port"},
      {{"/Unregister"}, C::AppUnregister, "", "", "", ""},
      {{"-unregserver"}, C::AppUnregister, "", "", "", ""},
      {{"/dde"}, C::FileDDE, "", "", "", ""},
      {{"/DDE", "a"}, C::FileDDE, "a", "", "", ""},
      {{"a", "b"}, C::FileOpen, "a", "", "", ""},
      {{"/px", "a"}, C::FileOpen, "/px", "", "", ""},
      {{"/", "a"}, C::FileOpen, "/", "", "", ""},
      {{""}, C::FileNew, "", "", "", ""},
  };
  for (const CommandLineCase& c : cases) {
    std::string label;
    for (const char* a : c.args) label += std::string("[") + a + "]";
    CCommandLineInfo info;
    Parse(info, c.args);
    EXPECT_EQ(info.m_nShellCommand, c.command) << label;
    EXPECT_EQ(info.m_strFileName, c.fileName) << label;
    EXPECT_EQ(info.m_strPrinterName, c.printer) << label;
    EXPECT_EQ(info.m_strDriverName, c.driver) << label;
    EXPECT_EQ(info.m_strPortName, c.port) << label;
  }
}

TEST(CommandLine, EmbeddingAndAutomationTurnOffTheSplashAndKeepTheCommand) {
  CCommandLineInfo embedded;
  Parse(embedded, {"/Embedding"});
  EXPECT_TRUE(embedded.m_bRunEmbedded);
  EXPECT_FALSE(embedded.m_bShowSplash);
  EXPECT_EQ(embedded.m_nShellCommand, CCommandLineInfo::FileNew);

  CCommandLineInfo automated;
  Parse(automated, {"-AUTOMATION", "a"});
  EXPECT_TRUE(automated.m_bRunAutomated);
  EXPECT_FALSE(automated.m_bShowSplash);
  EXPECT_EQ(automated.m_nShellCommand, CCommandLineInfo::FileOpen);

  CCommandLineInfo plain;
  Parse(plain, {"a"});
  EXPECT_TRUE(plain.m_bShowSplash);
  EXPECT_FALSE(plain.m_bRunEmbedded || plain.m_bRunAutomated);
}

TEST(CommandLine, KnownSwitchesAreMatchedWholeAndInAnyCase) {
  for (const char* arg : {"/p", "-p", "/Pt", "-pT", "/dde", "/Automation", "-EMBEDDING", "/unRegister", "/unregserver"})
    EXPECT_TRUE(CCommandLineInfo::IsKnownSwitch(arg)) << arg;
  for (const char* arg : {"p", "/", "-", "//p", "/p ", "/ptx", "/home/me/scene", "--p", ""})
    EXPECT_FALSE(CCommandLineInfo::IsKnownSwitch(arg)) << arg;
}
