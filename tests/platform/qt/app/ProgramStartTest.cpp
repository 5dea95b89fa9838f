// Start-up of the real program binary: the display check, the exit status
// and the command line's outcome. The child inherits the test process's own
// environment (its private home, no print service, no session bus, the
// sanitizers' options) with only what a case changes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/harness/Process.h"
#include "tests/e2e/harness/ScreenReader.h"
#include "tests/e2e/harness/XServer.h"
#include "tests/support/TempDir.h"

namespace {

using e2e::Millis;

std::string ProgramPath() { return ORLIX_PROGRAM; }

struct Outcome {
  bool bExited = false;  // false: killed at the deadline
  int nStatus = -1;      // exit status, or 128 + signal
  std::string output;    // standard output and error together
};

class ProgramStartTest : public ::testing::Test {
protected:
  void SetUp() override {
    program = ProgramPath();
    ASSERT_EQ(::access(program.c_str(), X_OK), 0) << "the program is not built: " << program;
    std::filesystem::create_directories(dir.file("config"));
    std::filesystem::create_directories(dir.file("runtime"));
    std::filesystem::permissions(dir.file("runtime"), std::filesystem::perms::owner_all);
    env = e2e::Environment::inherited();
    env.set("HOME", dir.path());
    env.set("XDG_CONFIG_HOME", dir.file("config"));
    env.set("XDG_RUNTIME_DIR", dir.file("runtime"));
    env.unset("QT_QPA_PLATFORM");  // each case names the platform it wants
  }

  e2e::Environment With(const std::map<std::string, std::string>& extra) const {
    e2e::Environment all = env;
    for (const auto& [name, value] : extra) all.set(name, value);
    return all;
  }
  std::string NextLog() { return dir.file("log" + std::to_string(++nRuns)); }

  Outcome Wait(e2e::Process& child, const std::string& log, Millis timeout) {
    Outcome outcome;
    if (auto status = child.waitFor(timeout)) {
      outcome.bExited = true;
      outcome.nStatus = *status;
    }
    child.stop();
    outcome.output = TempDir::read(log);
    return outcome;
  }

  Outcome Run(const std::vector<std::string>& args, const std::map<std::string, std::string>& extra) {
    std::vector<std::string> argv{program};
    argv.insert(argv.end(), args.begin(), args.end());
    const std::string log = NextLog();
    std::optional<e2e::Process> child = e2e::Process::start(argv, With(extra), log);
    if (!child) {
      ADD_FAILURE() << "cannot start " << program;
      return {};
    }
    return Wait(*child, log, Millis(30000));
  }
  static int Lines(const std::string& text) {
    int n = 0;
    for (char ch : text) n += ch == '\n';
    return n;
  }

  // A private X server for the cases that show windows; x is the program's
  // environment on it.
  void StartXServer() {
    ASSERT_FALSE(e2e::findProgram("xdotool").empty()) << "xdotool is missing (scripts/setup.sh installs it)";
    ASSERT_FALSE(e2e::findProgram("xprop").empty()) << "needs xprop (x11-utils)";
    std::string error;
    server = e2e::XServer::start(dir.file("xvfb.log"), 800, 600, error);
    ASSERT_TRUE(server.has_value()) << error;
    // A UTF-8 locale, as every desktop session has: without one Qt warns on
    // standard error.
    x = With({{"DISPLAY", server->display()}, {"QT_QPA_PLATFORM", "xcb"}, {"LC_ALL", "C.UTF-8"}});
  }
  e2e::CommandResult Xdotool(std::vector<std::string> args) const {
    args.insert(args.begin(), "xdotool");
    return e2e::runCommand(args, x, Millis(10000));
  }
  std::vector<std::string> VisibleTitles() const {
    std::stringstream lines(Xdotool({"search", "--onlyvisible", "--name", "Orlix", "getwindowname", "%@"}).output);
    std::vector<std::string> titles;
    for (std::string line; std::getline(lines, line);)
      if (line.find("Orlix") != std::string::npos) titles.push_back(line);
    return titles;
  }
  bool Shown(const std::string& title) const {
    const auto shown = [&] {
      for (const std::string& t : VisibleTitles())
        if (t == title) return true;
      return false;
    };
    return e2e::waitUntil(shown, Millis(20000));
  }
  // Gives the window the keyboard focus and waits until it has it.
  bool Focus(const std::string& title) const {
    return Xdotool({"search", "--onlyvisible", "--name", "^" + title + "$", "windowfocus", "--sync", "%1"}).status == 0;
  }
  bool Key(const std::string& keys) const { return Xdotool({"key", keys}).status == 0; }
  std::string Property(const std::string& title, const std::string& name) const {
    const std::string window = Xdotool({"search", "--onlyvisible", "--name", "^" + title + "$"}).output;
    return e2e::runCommand({"xprop", "-id", window.substr(0, window.find('\n')), name}, x, Millis(10000)).output;
  }
  // The window shows the program's icon, in the sizes it comes in.
  bool HasProgramIcon(const std::string& title) const {
    const std::string icon = Property(title, "_NET_WM_ICON");
    return icon.find("Icon (32 x 32)") != std::string::npos && icon.find("Icon (16 x 16)") != std::string::npos;
  }

  // Starts the program on the X server, waits for its message box, the
  // only window it shows, answers it and waits for the end.
  Outcome RunAnsweringTheBox(const std::vector<std::string>& args) {
    std::vector<std::string> argv{program};
    argv.insert(argv.end(), args.begin(), args.end());
    const std::string log = NextLog();
    std::optional<e2e::Process> child = e2e::Process::start(argv, x, log);
    if (!child) {
      ADD_FAILURE() << "cannot start " << program;
      return {};
    }
    EXPECT_TRUE(Shown("Orlix")) << "no message box\n" << TempDir::read(log);
    EXPECT_EQ(VisibleTitles(), std::vector<std::string>{"Orlix"});
    EXPECT_TRUE(HasProgramIcon("Orlix"));
    EXPECT_TRUE(Focus("Orlix"));
    EXPECT_TRUE(Key("Return"));
    return Wait(*child, log, Millis(20000));
  }

  TempDir dir;
  std::string program;
  e2e::Environment env;
  int nRuns = 0;
  std::optional<e2e::XServer> server;
  e2e::Environment x;
};

}  // namespace

TEST_F(ProgramStartTest, WithoutADisplayItSaysSoInOneLineAndFails) {
  const std::map<std::string, std::string> cases[] = {
      {},                                                  // nothing names a display
      {{"QT_QPA_PLATFORM", "xcb"}},                        // the X plugin, no DISPLAY
      {{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", ":4711"}},  // a display nobody serves
  };
  for (const auto& extra : cases) {
    Outcome outcome = Run({}, extra);
    ASSERT_TRUE(outcome.bExited) << outcome.output;
    EXPECT_EQ(outcome.nStatus, 1) << outcome.output;
    EXPECT_EQ(Lines(outcome.output), 1) << outcome.output;
    EXPECT_NE(outcome.output.find("cannot open a display"), std::string::npos) << outcome.output;
  }
}

// --help, -h and --version answer on standard output at once, wherever they
// stand, with no display named and without creating the settings.
TEST_F(ProgramStartTest, HelpAndVersionAnswerOnStandardOutputWithoutADisplay) {
  const struct {
    std::vector<std::string> args;
    std::string expected;  // the start of standard output
  } cases[] = {
      {{"--help"}, "Usage: orlix [FILE]\n"},
      {{"-h"}, "Usage: orlix [FILE]\n"},
      {{"scene", "/p", "--help"}, "Usage: orlix [FILE]\n"},
      {{"--version"}, "Orlix 1.0\n"},
  };
  for (const auto& c : cases) {
    const std::string out = NextLog(), err = NextLog();
    std::vector<std::string> argv{program};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    std::optional<e2e::Process> child = e2e::Process::start(argv, env, out, -1, err);
    ASSERT_TRUE(child.has_value()) << "cannot start " << program;
    Outcome outcome = Wait(*child, out, Millis(20000));
    const std::string label = c.args.back();
    ASSERT_TRUE(outcome.bExited) << label;
    EXPECT_EQ(outcome.nStatus, 0) << label;
    EXPECT_EQ(outcome.output.rfind(c.expected, 0), 0U) << label << ": " << outcome.output;
    EXPECT_EQ(TempDir::read(err), "") << label;
  }
  EXPECT_TRUE(std::filesystem::is_empty(dir.file("config")));

  EXPECT_EQ(Run({"--version"}, {}).output, "Orlix 1.0\n");
  const std::string usage = Run({"--help"}, {}).output;
  for (const char* text : {"/p FILE", "/pt FILE PRINTER", "/unregister", "/dde", "--version", "Keys:", "F11",
                           "$XDG_CONFIG_HOME/Quorvel/Orlix.conf"})
    EXPECT_NE(usage.find(text), std::string::npos) << text << " missing from\n" << usage;
}

// Where a compositor is named but does not answer, and no X display does
// either, the line names both places it looked.
TEST_F(ProgramStartTest, WithoutACompositorTheLineNamesWhatWasTried) {
  const struct {
    std::map<std::string, std::string> extra;
    std::vector<std::string> named;
  } cases[] = {
      {{{"WAYLAND_DISPLAY", "no-compositor"}}, {"Wayland socket " + dir.file("runtime") + "/no-compositor"}},
      {{{"WAYLAND_DISPLAY", "no-compositor"}, {"DISPLAY", ":4711"}},
       {"Wayland socket " + dir.file("runtime") + "/no-compositor", "X display :4711"}},
  };
  for (const auto& c : cases) {
    Outcome outcome = Run({}, c.extra);
    ASSERT_TRUE(outcome.bExited) << outcome.output;
    EXPECT_EQ(outcome.nStatus, 1) << outcome.output;
    EXPECT_EQ(Lines(outcome.output), 1) << outcome.output;
    EXPECT_NE(outcome.output.find("cannot open a display"), std::string::npos) << outcome.output;
    for (const std::string& place : c.named) EXPECT_NE(outcome.output.find(place), std::string::npos) << outcome.output;
  }
}

// Nothing is registered, so there is nothing to undo and no display is
// needed. An empty argument is neither a file name nor a switch: it is
// passed over.
TEST_F(ProgramStartTest, UnregisterEndsAtOnceWithSuccessWithOrWithoutADisplay) {
  const std::vector<std::string> cases[] = {{"/unregister"}, {"-UNREGSERVER"}, {"", "/unregister", ""}};
  const std::map<std::string, std::string> displays[] = {{{"QT_QPA_PLATFORM", "offscreen"}}, {}};
  for (const auto& extra : displays) {
    for (const auto& args : cases) {
      Outcome outcome = Run(args, extra);
      ASSERT_TRUE(outcome.bExited) << args[0];
      EXPECT_EQ(outcome.nStatus, 0) << args[0] << outcome.output;
      EXPECT_EQ(outcome.output, "") << args[0];
    }
  }
  EXPECT_TRUE(std::filesystem::is_empty(dir.file("config")));
}

// A print switch that fails shows no main window: its reason is in a
// message box, as for a file that cannot be opened, and in one line on
// standard error; once the box is answered the program ends with a failure.
// No print service answers the test process, so there is no printer.
TEST_F(ProgramStartTest, PrintSwitchFailuresShowTheReasonInABoxAndOnStandardError) {
  ASSERT_NO_FATAL_FAILURE(StartXServer());
  const std::string scene = dir.write("scene", "");
  const struct {
    std::vector<std::string> args;
    std::string reason;
  } cases[] = {
      {{"/pt", scene, "NoSuchOrlixPrinter"}, "The printer \"NoSuchOrlixPrinter\" was not found."},
      {{"/pt", scene}, "No printer named to print on"},
      {{"/p"}, "No file named to print."},
      {{"/p", scene}, "No default printer is set up"},
      {{"", "/p", "", scene}, "No default printer is set up"},
      {{"/p", dir.file("missing")}, dir.file("missing")},
  };
  for (const auto& c : cases) {
    const std::string label = c.args[0] + " " + c.args.back();
    Outcome outcome = RunAnsweringTheBox(c.args);
    ASSERT_TRUE(outcome.bExited) << label << ": still running\n" << outcome.output;
    EXPECT_EQ(outcome.nStatus, 1) << label << outcome.output;
    EXPECT_EQ(outcome.output.rfind("orlix: ", 0), 0U) << label << outcome.output;
    EXPECT_EQ(Lines(outcome.output), 1) << label << outcome.output;
    EXPECT_NE(outcome.output.find(c.reason), std::string::npos) << label << outcome.output;
  }
}

// On a private X server: a file that cannot be opened shows only the message
// box and ends with a failure; a good one opens, is remembered and Exit ends
// the program with success.
TEST_F(ProgramStartTest, OnAnXServerTheNamedFileDecidesTheStart) {
  ASSERT_NO_FATAL_FAILURE(StartXServer());
  e2e::ScreenReader screen(server->display());
  ASSERT_TRUE(screen.connected()) << server->display();
  {
    Outcome outcome = RunAnsweringTheBox({dir.file("no such scene")});
    ASSERT_TRUE(outcome.bExited) << outcome.output;
    EXPECT_EQ(outcome.nStatus, 1) << outcome.output;
  }
  {
    // An unknown option: one notice, and the start is as without it; the
    // window's class is the one the desktop entry names.
    const std::string log = NextLog();
    auto plain = e2e::Process::start({program, "-x"}, x, log);
    ASSERT_TRUE(plain.has_value());
    ASSERT_TRUE(Shown("Untitled - Orlix")) << TempDir::read(log);
    EXPECT_EQ(Property("Untitled - Orlix", "WM_CLASS"), "WM_CLASS(STRING) = \"orlix\", \"Orlix\"\n");
    EXPECT_TRUE(HasProgramIcon("Untitled - Orlix"));
    // F1 opens the help, with the program's icon too.
    ASSERT_TRUE(Focus("Untitled - Orlix"));
    ASSERT_TRUE(Key("F1"));
    ASSERT_TRUE(Shown("Orlix Help")) << TempDir::read(log);
    EXPECT_TRUE(HasProgramIcon("Orlix Help"));
    ASSERT_TRUE(Focus("Untitled - Orlix"));
    const size_t nWindows = screen.topLevelRects().size();
    ASSERT_TRUE(Key("alt+f"));
    ASSERT_TRUE(e2e::waitUntil([&] { return screen.topLevelRects().size() > nWindows; }, Millis(20000)))
        << "the File menu did not open";
    ASSERT_TRUE(Key("x"));
    Outcome outcome = Wait(*plain, log, Millis(20000));
    ASSERT_TRUE(outcome.bExited) << outcome.output;
    EXPECT_EQ(outcome.nStatus, 0) << outcome.output;
    const std::string notice = "orlix: ignoring unknown option -x\n";
    EXPECT_NE(outcome.output.find(notice), std::string::npos) << outcome.output;
    EXPECT_EQ(outcome.output.find(notice), outcome.output.rfind(notice)) << outcome.output;
  }
  {
    // After "--" a name that starts with '-' is a file's, here relative to
    // the folder the program starts in.
    const std::string scene = dir.write("-garden", "");
    const std::string log = NextLog();
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    auto good = e2e::Process::start({program, "--", "-garden"}, x, log);
    std::filesystem::current_path(previous);
    ASSERT_TRUE(good.has_value());
    ASSERT_TRUE(Shown("-garden - Orlix")) << TempDir::read(log);
    ASSERT_TRUE(Focus("-garden - Orlix"));
    const size_t nWindows = screen.topLevelRects().size();
    ASSERT_TRUE(Key("alt+f"));
    ASSERT_TRUE(e2e::waitUntil([&] { return screen.topLevelRects().size() > nWindows; }, Millis(20000)))
        << "the File menu did not open";
    ASSERT_TRUE(Key("x"));
    Outcome outcome = Wait(*good, log, Millis(20000));
    ASSERT_TRUE(outcome.bExited) << outcome.output;
    EXPECT_EQ(outcome.nStatus, 0) << outcome.output;
    const std::string text = TempDir::read(dir.file("config/Quorvel/Orlix.conf"));
    EXPECT_NE(text.find("[Recent File List]\nFile1=" + scene + "\n"), std::string::npos) << text;
  }
}
