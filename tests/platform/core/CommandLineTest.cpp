/*
 * Feeds argument lists to CCommandLineInfo and checks what they turn into: a shell command with
 * its file, printer, driver and port, the embedding and automation flags, the unknown options, and
 * a request for help or version. Parse puts a program name in front, because the arguments proper
 * start after argv[0]. FindInfoRequest is static and gets an argv of its own. Each list is parsed
 * into a fresh object, so no row depends on an earlier one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/CCommandLineInfo.h"

namespace {

struct CommandLineCase {
  std::vector<const char*> args;  // after the program name
  CCommandLineInfo::ShellCommand command;
  // The four names are never null: an empty string stands for one that must stay unset.
  const char* fileName;
  const char* printer;
  const char* driver;
  const char* port;
};

void Parse(CCommandLineInfo& info, const std::vector<const char*>& args) {
  // No null entry follows the last argument, so the count passed on is the only bound the parser
  // gets.
  std::vector<const char*> argv{"orlix"};
  argv.insert(argv.end(), args.begin(), args.end());
  info.ParseArguments(static_cast<int>(argv.size()), argv.data());
}

}  // namespace

TEST(CommandLine, ArgumentListsGiveTheirShellCommand) {
  using C = CCommandLineInfo;
  // A dash word that matches no switch is skipped, while such a slash word is a file name, since
  // paths start that way: "-x a" opens "a", but "/px a" opens "/px". Under /pt the names fill
  // file, printer, driver and port in turn, so in "/pt -- -a -- -printer" the second "--" is
  // already the printer.
  const CommandLineCase cases[] = {
      {{}, C::FileNew, "", "", "", ""},
      {{"scene"}, C::FileOpen, "scene", "", "", ""},
      {{"/home/me/scene"}, C::FileOpen, "/home/me/scene", "", "", ""},
      {{"-scene"}, C::FileNew, "", "", "", ""},
      {{"-x", "a"}, C::FileOpen, "a", "", "", ""},
      {{"a", "-x"}, C::FileOpen, "a", "", "", ""},
      {{"/pt", "a", "--quiet", "printer"}, C::FilePrintTo, "a", "printer", "", ""},
      {{"/x"}, C::FileOpen, "/x", "", "", ""},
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
      // "--" ends the switches; only the first one is passed over.
      {{"--", "-file"}, C::FileOpen, "-file", "", "", ""},
      {{"--", "/p", "a"}, C::FileOpen, "/p", "", "", ""},
      {{"/pt", "--", "-a", "--", "-printer"}, C::FilePrintTo, "-a", "--", "-printer", ""},
      {{"a", "--"}, C::FileOpen, "a", "", "", ""},
      {{"--"}, C::FileNew, "", "", "", ""},
      {{"--", "--help"}, C::FileOpen, "--help", "", "", ""},
  };
  for (const CommandLineCase& c : cases) {
    std::string label;
    // Brackets keep an empty argument visible, as "[]".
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
  // Near misses: no mark, a mark alone or doubled, trailing characters, and a path that merely
  // starts with a slash.
  for (const char* arg : {"p", "/", "-", "//p", "/p ", "/ptx", "/home/me/scene", "--p", ""})
    EXPECT_FALSE(CCommandLineInfo::IsKnownSwitch(arg)) << arg;
}

TEST(CommandLine, OptionsNoSwitchKnowsAreIgnoredAndKeptInOrder) {
  CCommandLineInfo info;
  Parse(info, {"-x", "a", "--geometry=1x1", "/p", "-", "/y"});
  // A lone "-" counts as an unknown option, but "/y" does not: with its slash it passes for a
  // name, and "a" is already the file.
  EXPECT_EQ(info.m_unknownOptions, (std::vector<CString>{"-x", "--geometry=1x1", "-"}));
  EXPECT_EQ(info.m_nShellCommand, CCommandLineInfo::FilePrint);
  EXPECT_EQ(info.m_strFileName, "a");

  CCommandLineInfo known;
  // Only a dash that begins the argument counts, not the one inside "/home/me/-x".
  Parse(known, {"-p", "/dde", "a", "/home/me/-x"});
  EXPECT_TRUE(known.m_unknownOptions.empty());

  CCommandLineInfo ended;
  Parse(ended, {"-x", "--", "-y", "--z"});
  EXPECT_EQ(ended.m_unknownOptions, std::vector<CString>{"-x"});
}

// The flag a derived parser sees for an unknown option, as for a known one.
TEST(CommandLine, UnknownOptionsReachParseParamAsFlags) {
  struct Recorder : CCommandLineInfo {
    std::vector<std::string> seen;
    // Does not call the base, so the arguments are recorded here and not acted on.
    void ParseParam(const char* pszParam, BOOL bFlag, BOOL bLast) override {
      seen.push_back(std::string(bFlag ? "flag " : "param ") + pszParam + (bLast ? " last" : ""));
    }
  } recorder;
  Parse(recorder, {"-Verbose", "/P", "/tmp/a"});
  // Flags lose their leading mark but keep their case, and "/tmp/a" arrives whole because it is no
  // known switch.
  EXPECT_EQ(recorder.seen, (std::vector<std::string>{"flag Verbose", "flag P", "param /tmp/a last"}));
}

TEST(CommandLine, HelpAndVersionAreFoundAnywhereAndTheFirstCounts) {
  using C = CCommandLineInfo;
  // Unlike the shell switches, these need the exact case and spelling, so "-H" and "--version=1"
  // ask for nothing. The search ends at "--".
  const struct {
    std::vector<const char*> args;
    C::InfoRequest request;
  } cases[] = {
      {{}, C::InfoNone},
      {{"--help"}, C::InfoUsage},
      {{"-h"}, C::InfoUsage},
      {{"--version"}, C::InfoVersion},
      {{"a", "/p", "--version"}, C::InfoVersion},
      {{"--version", "--help"}, C::InfoVersion},
      {{"-h", "--version"}, C::InfoUsage},
      {{"-H", "--HELP", "/help", "/h", "--helpme", "-version", "--version=1", ""}, C::InfoNone},
      {{"--", "--help"}, C::InfoNone},
      {{"-h", "--", "--version"}, C::InfoUsage},
  };
  for (const auto& c : cases) {
    std::vector<const char*> argv{"orlix"};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    EXPECT_EQ(C::FindInfoRequest(static_cast<int>(argv.size()), argv.data()), c.request)
        << (c.args.empty() ? "(none)" : c.args.front());
  }
}
