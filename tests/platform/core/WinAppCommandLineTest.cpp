// The command line through the application, without a window system: what
// each switch asks of the host, the exit status, and what the user is told.
#include <optional>
#include <string>
#include <vector>

#include "tests/platform/core/WinAppFixture.h"
#include "tests/support/RecordingMessageBox.h"

namespace {

// Each argument gets a leading space, so /p with /tmp/a is traced as " /p /tmp/a" and an empty
// command line as an empty label.
std::string Label(const std::vector<const char*>& args) {
  std::string label;
  for (const char* pszArg : args) label += std::string(" ") + pszArg;
  return label;
}

}  // namespace

TEST_F(WinAppCoreTest, EachShellCommandAsksTheHostForItsOwnWorkAndSetsTheExitStatus) {
  const struct {
    std::vector<const char*> args;
    bool bOpens;      // the template's answer
    bool bPrintable;  // the main window's route has Print Direct
    // The host's answer to PrintDirect. The fake records the call before it answers, so a failed
    // print still leaves "print (default)" in calls while the status becomes 1.
    bool bPrints;
    // FALSE alone does not mean failure: a print that succeeds and /unregister also give FALSE,
    // with status 0, because no main loop is to follow.
    BOOL bRuns;
    int nExitCode;
    // Paths arrive here already made full, so /tmp/./b/../a is expected as "open /tmp/a". A print
    // switch lacking an argument must leave this empty: the check comes before the file is opened.
    Names calls;
  } cases[] = {
      {{}, true, true, true, TRUE, 0, {"new"}},
      {{}, false, true, true, FALSE, 1, {"new"}},
      {{"/tmp/a"}, true, true, true, TRUE, 0, {"open /tmp/a"}},
      {{"/tmp/./b/../a"}, false, true, true, FALSE, 1, {"open /tmp/a"}},
      {{"/p", "/tmp/a"}, true, true, true, FALSE, 0, {"open /tmp/a", "print (default)"}},
      {{"/pt", "/tmp/a", "lp2"}, true, true, true, FALSE, 0, {"open /tmp/a", "print lp2"}},
      {{"/p", "/tmp/a"}, true, true, false, FALSE, 1, {"open /tmp/a", "print (default)"}},
      {{"/p", "/tmp/a"}, true, false, true, FALSE, 1, {"open /tmp/a"}},
      {{"/p", "/tmp/a"}, false, true, true, FALSE, 1, {"open /tmp/a"}},
      {{"/p"}, true, true, true, FALSE, 1, {}},
      {{"/pt", "/tmp/a"}, true, true, true, FALSE, 1, {}},
      {{"/unregister"}, true, true, true, FALSE, 0, {}},
      {{"/dde"}, true, true, true, TRUE, 0, {"new"}},
      {{"/automation", "/tmp/a"}, true, true, true, TRUE, 0, {"open /tmp/a"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Label(c.args));
    Restart();
    Start();
    // Restart replaces the host and Start rebuilds states, so these answers can only be set after
    // both. mainWnd belongs to the fixture and keeps its flag between cases, so every case sets it
    // again.
    states.front().bOpens = c.bOpens;
    mainWnd.bPrintable = c.bPrintable;
    host->bPrints = c.bPrints;
    RecordingMessageBox boxes;
    testing::internal::CaptureStderr();
    EXPECT_EQ(Process(c.args), c.bRuns);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(calls, c.calls);
    EXPECT_EQ(app->ExitInstance(), c.nExitCode);
  }
}

// The user who started the program from a desktop sees the box; a script
// reads the same text on standard error. The window stays hidden.
TEST_F(WinAppCoreTest, APrintSwitchThatCannotBeCarriedOutSaysWhyInABoxAndOnStandardError) {
  const struct {
    std::vector<const char*> args;
    bool bPrintable;
    const char* pszText;
  } cases[] = {
      {{"/p"}, true, "No file named to print."},
      {{"/pt", "/tmp/a"}, true, "No printer named to print on; /pt takes the file, then the printer."},
      {{"/p", "/tmp/a"}, false, "Printing is not available."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Label(c.args));
    Restart();
    Start();
    mainWnd.bPrintable = c.bPrintable;
    RecordingMessageBox boxes;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(Process(c.args));
    // Standard error carries the program's name before the text and a newline after it; the box
    // below carries the bare text.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), std::string("orlix: ") + c.pszText + "\n");
    // An assertion that stops the test, since front() on an empty list would be undefined.
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes.front().text, c.pszText);
    EXPECT_EQ(boxes.boxes.front().nType, static_cast<UINT>(MB_OK | MB_ICONEXCLAMATION));
    EXPECT_EQ(app->m_nCmdShow, SW_HIDE);
  }
  // Without a presenter the box is that line already, said once.
  Restart();
  // The window's flag is still false from the last case. That does not matter here, because the
  // missing file name is reported before printing is tried.
  Start();
  testing::internal::CaptureStderr();
  EXPECT_FALSE(Process({"/p"}));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "orlix: No file named to print.\n");
}

TEST_F(WinAppCoreTest, SwitchesNotServedHereAreNamedAndTheProgramStartsAsWithoutThem) {
  const struct {
    std::vector<const char*> args;
    // The lines follow a fixed order, not that of the arguments: /Embedding comes first on the
    // command line but is reported second, and in lower case. An unknown option keeps its
    // spelling.
    std::string said;
  } cases[] = {
      {{"/dde"}, "orlix: /dde is not served on this platform; starting normally.\n"},
      {{"/Embedding", "/automation"},
       "orlix: /automation is not served on this platform; starting normally.\n"
       "orlix: /embedding is not served on this platform; starting normally.\n"},
      {{"-x", "/tmp/a"}, "orlix: ignoring unknown option -x\n"},
      {{"/tmp/a"}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Label(c.args));
    Restart();
    Start();
    testing::internal::CaptureStderr();
    EXPECT_TRUE(Process(c.args));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.said);
    EXPECT_EQ(app->m_nCmdShow, SW_SHOWNORMAL);
  }
}

// --help, --version and /unregister are answered before any window system
// starts; anything else starts the program.
TEST_F(WinAppCoreTest, TheSwitchesThatNeedNoWindowSystemAreAnsweredBeforeTheStart) {
  const struct {
    std::vector<const char*> args;
    // A number is the exit status to end with; nullopt means the program has to start. After "--",
    // --help counts as a file name and so gives nullopt.
    std::optional<int> nAnswer;
    const char* pszStart;  // of what standard output shows
  } cases[] = {
      {{"--help"}, 0, "Usage: orlix [FILE]\n"},
      {{"/tmp/a", "-h"}, 0, "Usage: orlix [FILE]\n"},
      {{"--version"}, 0, "Orlix"},
      {{"/unregister"}, 0, ""},
      {{"--", "--help"}, std::nullopt, ""},
      {{"/tmp/a"}, std::nullopt, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Label(c.args));
    std::vector<char*> argv{const_cast<char*>("/usr/bin/orlix")};
    for (const char* pszArg : c.args) argv.push_back(const_cast<char*>(pszArg));
    testing::internal::CaptureStdout();
    EXPECT_EQ(AfxAnswerWithoutWindows(*app, static_cast<int>(argv.size()), argv.data()), c.nAnswer);
    // Only as many characters as pszStart holds are compared, so "Orlix" matches whatever version
    // text follows it.
    EXPECT_EQ(testing::internal::GetCapturedStdout().substr(0, std::string(c.pszStart).size()), c.pszStart);
    EXPECT_TRUE(calls.empty());
  }
}

// InitInstance decides whether the loop runs; either way the status is
// ExitInstance's and nothing is left open.
TEST_F(WinAppCoreTest, TheRunGoesFromInitInstanceToExitInstanceAndClosesEverything) {
  struct CStartingApp : CTestApp {
    BOOL InitInstance() override {
      // From here the application owns the template and deletes it at its end. The open that
      // follows also sets the main window, which is what gives the closing a "destroy" to record.
      AddDocTemplate(pTemplate);
      OpenDocumentFile("/tmp/a");
      // A status that neither success (0) nor a failed command (1) would give, so the 3 returned
      // by AfxRunApp must have come from this member.
      m_nExitCode = 3;
      return bStarts;
    }
    int Run() override {
      pCalls->push_back("run");
      return CTestApp::Run();
    }
    CDocTemplate* pTemplate = nullptr;
    Calls* pCalls = nullptr;
    BOOL bStarts = FALSE;
  };
  for (BOOL bStarts : {FALSE, TRUE}) {
    SCOPED_TRACE(bStarts);
    // The fixture's application goes first, because the fake template finds the application
    // through AfxGetApp and must reach the one under test.
    app.reset();
    calls.clear();
    // Declared before the application so that it is destroyed after it: the template's destructor
    // still writes bDeleted here.
    TemplateState state;
    CStartingApp starting;
    auto* pTemplate = new CFakeTemplate(state, calls, mainWnd);
    starting.pTemplate = pTemplate;
    starting.bStarts = bStarts;
    starting.pCalls = &calls;
    starting.SetAppHost(std::make_unique<CFakeAppHost>(settings, calls));
    EXPECT_EQ(AfxRunApp(starting), 3);
    const Names expected = bStarts ? Names{"open /tmp/a", "run", "destroy"} : Names{"open /tmp/a", "destroy"};
    EXPECT_EQ(calls, expected);
    // The template can still be read because starting, which owns it, lives until the end of this
    // pass.
    EXPECT_TRUE(pTemplate->documents.empty());
  }
}
