// Start-up of the real program binary: the display check, the exit status
// and the command line's outcome. Skipped when the program is not built.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/TempDir.h"

namespace {

using namespace std::chrono_literals;

// Starts from the test binary's own location, so the working directory doesn't matter. With the
// binary in /b/tests/platform/qt, three steps up reach /b and the result is /b/app/orlix. The path
// is normalized as text only; SetUp checks that the program exists.
std::string ProgramPath() {
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
  // build/tests/platform/qt/test_platform_qt -> build/app/orlix
  return (self.parent_path() / "../../../app/orlix").lexically_normal().string();
}

// Returns the first executable match in PATH order, or an empty string when there is none, which
// callers test before using the result. Empty PATH entries are skipped.
std::string FindInPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path ? path : "");
  for (std::string dir; std::getline(dirs, dir, ':');)
    if (!dir.empty() && ::access((dir + "/" + name).c_str(), X_OK) == 0) return dir + "/" + name;
  return {};
}

// Check bExited before nStatus: after a timeout the status stays -1. A crash still counts as
// exited, for example 139 for signal 11.
struct Outcome {
  bool bExited = false;  // false: killed at the deadline
  int nStatus = -1;      // exit status, or 128 + signal
  std::string output;    // standard output and error together
};

// Owns one forked process until it is reaped. Wait normally does that; if a failed ASSERT leaves
// the test earlier, the destructor kills and reaps the process, so nothing outlives the test.
class Child {
public:
  // Starts argv with exactly the given environment; output goes to a file,
  // standard error to its own file when errorLog is given.
  Child(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env, const std::string& log,
        const std::string& errorLog = {})
      : m_log(log) {
    // The parent returns here with the pid, and so does a failed fork with -1. The destructor
    // therefore tests for a positive pid, as kill(-1) would signal every process it may reach.
    m_pid = ::fork();
    if (m_pid != 0) return;
    // Without an errorLog both streams share this one descriptor and its file offset, so their
    // texts follow each other instead of overwriting. Truncation lets a log name be used again.
    int fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(fd, 1);
    ::dup2(errorLog.empty() ? fd : ::open(errorLog.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 2);
    // Reads from standard input meet end of file at once instead of waiting on the terminal of the
    // test run.
    int devnull = ::open("/dev/null", O_RDONLY);
    ::dup2(devnull, 0);
    // The strings are completed before pointers to them are collected below, since a growing
    // vector may move its strings and leave such pointers dangling.
    std::vector<std::string> envStrings;
    for (const auto& [k, v] : env) envStrings.push_back(k + "=" + v);
    std::vector<char*> cargv, cenv;
    for (const std::string& a : argv) cargv.push_back(const_cast<char*>(a.c_str()));
    for (const std::string& e : envStrings) cenv.push_back(const_cast<char*>(e.c_str()));
    // execve finds the end of each array by its null pointer. It returns only on failure, and
    // _exit(127) then ends the child without flushing stream buffers copied from the test process.
    cargv.push_back(nullptr);
    cenv.push_back(nullptr);
    ::execve(cargv[0], cargv.data(), cenv.data());
    ::_exit(127);
  }
  ~Child() {
    if (m_pid > 0 && !m_bReaped) {
      ::kill(m_pid, SIGKILL);
      ::waitpid(m_pid, nullptr, 0);
    }
  }
  // Polls every 20 ms, because waitpid with WNOHANG returns 0 while the child runs. Past the
  // deadline the child is killed and reaped with a blocking wait, and the outcome keeps bExited
  // false along with the output so far. Call it once per child, as the pid is no longer ours after
  // reaping.
  Outcome Wait(std::chrono::milliseconds timeout) {
    Outcome outcome;
    auto deadline = std::chrono::steady_clock::now() + timeout;
    int status = 0;
    while (::waitpid(m_pid, &status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > deadline) {
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, &status, 0);
        m_bReaped = true;
        outcome.output = Output();
        return outcome;
      }
      std::this_thread::sleep_for(20ms);
    }
    m_bReaped = true;
    outcome.bExited = true;
    // An ordinary exit with 1 gives 1, while death by signal 15 gives 143.
    outcome.nStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    outcome.output = Output();
    return outcome;
  }
  // Reads the log file afresh on each call, so it also works while the child is still running, as
  // the failure messages below need. With an errorLog it holds standard output only.
  std::string Output() const {
    std::ifstream in(m_log);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

private:
  pid_t m_pid = -1;
  bool m_bReaped = false;
  std::string m_log;
};

// Gives each test a temporary home with its own config and runtime directories, and an environment
// built from nothing but these. Run starts the program in it, waits for the end and returns the
// outcome.
class ProgramStartTest : public ::testing::Test {
protected:
  void SetUp() override {
    program = ProgramPath();
    // Skipping in SetUp also keeps the test body from running.
    if (::access(program.c_str(), X_OK) != 0) GTEST_SKIP() << "the program is not built: " << program;
    std::filesystem::create_directories(dir.file("config"));
    std::filesystem::create_directories(dir.file("runtime"));
    // An XDG runtime directory must belong to its owner alone. Qt can print a warning about wider
    // permissions, which would upset the tests that count output lines.
    std::filesystem::permissions(dir.file("runtime"), std::filesystem::perms::owner_all);
    // Neither DISPLAY nor WAYLAND_DISPLAY is taken over from the caller, so a test sees a display
    // only when it names one itself.
    env = {{"HOME", dir.path()},
           {"XDG_CONFIG_HOME", dir.file("config")},
           {"XDG_RUNTIME_DIR", dir.file("runtime")},
           {"PATH", std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin"}};
  }
  // Entries in extra replace those of the same name in env. The counter gives each run its own
  // log: log1, log2 and so on.
  Outcome Run(const std::vector<std::string>& args, const std::map<std::string, std::string>& extra) {
    std::vector<std::string> argv{program};
    argv.insert(argv.end(), args.begin(), args.end());
    std::map<std::string, std::string> all = env;
    for (const auto& [k, v] : extra) all[k] = v;
    Child child(argv, all, dir.file("log" + std::to_string(++nRuns)));
    return child.Wait(20s);
  }
  // Counts newlines, so a last line without one is not included.
  static int Lines(const std::string& text) {
    int n = 0;
    for (char ch : text) n += ch == '\n';
    return n;
  }

  TempDir dir;
  std::string program;
  std::map<std::string, std::string> env;
  int nRuns = 0;
};

}  // namespace

TEST_F(ProgramStartTest, WithoutADisplayItSaysSoInOneLineAndFails) {
  const std::map<std::string, std::string> cases[] = {
      {},                                          // nothing names a display
      {{"QT_QPA_PLATFORM", "xcb"}},                // the X plugin, no DISPLAY
      {{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", ":4711"}},  // a display nobody serves
  };
  for (const auto& extra : cases) {
    Outcome outcome = Run({}, extra);
    ASSERT_TRUE(outcome.bExited) << outcome.output;
    EXPECT_EQ(outcome.nStatus, 1) << outcome.output;
    // One line in total, standard error included, so extra messages from Qt or its platform plugin
    // would fail this.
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
    // Separate files show which stream the answer went to; both are truncated at each start.
    const std::string out = dir.file("out"), err = dir.file("err");
    std::vector<std::string> argv{program};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    Child child(argv, env, out, err);
    Outcome outcome = child.Wait(20s);
    const std::string label = c.args.back();
    ASSERT_TRUE(outcome.bExited) << label;
    EXPECT_EQ(outcome.nStatus, 0) << label;
    // rfind with position 0 can match only at the start, which makes this a prefix test.
    EXPECT_EQ(outcome.output.rfind(c.expected, 0), 0U) << label << ": " << outcome.output;
    std::ifstream errors(err);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(errors), {}), "") << label;
  }
  // SetUp created this directory empty, so a settings file written by one of the runs above would
  // show up here.
  EXPECT_TRUE(std::filesystem::is_empty(dir.file("config")));

  // Here both streams go to one log, so the exact comparison also rules out anything on standard
  // error.
  Child version({program, "--version"}, env, dir.file("version"));
  EXPECT_EQ(version.Wait(20s).output, "Orlix 1.0\n");
  Child help({program, "--help"}, env, dir.file("help"));
  const std::string usage = help.Wait(20s).output;
  for (const char* text : {"/p FILE", "/pt FILE PRINTER", "/unregister", "/dde", "--version", "Keys:", "F11",
                           "$XDG_CONFIG_HOME/Quorvel/Orlix.conf"})
    EXPECT_NE(usage.find(text), std::string::npos) << text << " missing from\n" << usage;
}

// Where a compositor is named but does not answer, and no X display does
// either, the line names both places it looked.
TEST_F(ProgramStartTest, WithoutACompositorTheLineNamesWhatWasTried) {
  // The expected socket path is XDG_RUNTIME_DIR joined with WAYLAND_DISPLAY. The first case sets
  // no DISPLAY, so only the socket is looked for in the line.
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

TEST_F(ProgramStartTest, UnregisterEndsAtOnceWithSuccess) {
  for (const char* arg : {"/unregister", "-UNREGSERVER"}) {
    // The offscreen platform needs no display, so the display check can't be what decides the
    // status.
    Outcome outcome = Run({arg}, {{"QT_QPA_PLATFORM", "offscreen"}});
    ASSERT_TRUE(outcome.bExited) << arg;
    EXPECT_EQ(outcome.nStatus, 0) << arg << outcome.output;
  }
}

// A print switch that fails shows no window and waits for nobody: it says why
// on standard error and ends with a failure, also where no one could dismiss
// a message box. No print system answers here, so there is no printer.
TEST_F(ProgramStartTest, PrintSwitchFailuresEndAtOnceWithTheReasonOnStandardError) {
  const std::string scene = dir.write("scene", "");
  const struct {
    std::vector<std::string> args;
    std::string reason;
  } cases[] = {
      {{"/pt", scene, "NoSuchOrlixPrinter"}, "NoSuchOrlixPrinter"},
      {{"/pt", scene}, "no printer named"},
      {{"/p", scene}, "printer"},
      {{"/p", dir.file("missing")}, "missing"},
  };
  for (const auto& c : cases) {
    // CUPS_SERVER points at a socket path in the temporary directory that the test never creates,
    // which keeps printers of the host machine out of the result.
    Outcome outcome = Run(c.args, {{"QT_QPA_PLATFORM", "offscreen"}, {"CUPS_SERVER", dir.file("no-cups.sock")}});
    // A program stuck in a message box would reach the deadline in Run and fail here.
    ASSERT_TRUE(outcome.bExited) << c.args[0] << " " << c.args[1] << ": still running\n" << outcome.output;
    EXPECT_NE(outcome.nStatus, 0) << outcome.output;
    EXPECT_NE(outcome.output.find(c.reason), std::string::npos) << outcome.output;
  }
}

// On a private X server: a file that cannot be opened shows only the message
// box and ends with a failure; a good one opens, is remembered and Exit ends
// the program with success.
TEST_F(ProgramStartTest, OnAnXServerTheNamedFileDecidesTheStart) {
  std::string xvfb = FindInPath("Xvfb"), xdotool = FindInPath("xdotool");
  if (xvfb.empty() || xdotool.empty()) GTEST_SKIP() << "needs Xvfb and xdotool";
  // Xvfb picks a free display number itself and writes it, followed by a newline, to the
  // descriptor given with -displayfd.
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  pid_t server = ::fork();
  if (server == 0) {
    ::close(fds[0]);
    int devnull = ::open("/dev/null", O_WRONLY);
    ::dup2(devnull, 1);
    ::dup2(devnull, 2);
    // pipe() sets no close-on-exec flag, so the descriptor keeps its number and stays open across
    // execl.
    std::string fd = std::to_string(fds[1]);
    ::execl(xvfb.c_str(), xvfb.c_str(), "-displayfd", fd.c_str(), "-screen", "0", "800x600x24", "-nolisten", "tcp",
            static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(fds[1]);
  // The read blocks until the server reports its number. The parent has closed its own write end
  // first; otherwise a server that dies early would never produce end of file and the loop would
  // hang.
  std::string number;
  char ch;
  while (::read(fds[0], &ch, 1) == 1 && ch != '\n') number += ch;
  ::close(fds[0]);
  // Ends the server however the test is left. The programs started below live in inner scopes, so
  // they are gone before it.
  struct ServerGuard {
    pid_t pid;
    ~ServerGuard() {
      ::kill(pid, SIGTERM);
      ::waitpid(pid, nullptr, 0);
    }
  } guard{server};
  ASSERT_FALSE(number.empty()) << "Xvfb did not start";
  std::map<std::string, std::string> x = env;
  x["DISPLAY"] = ":" + number;
  x["QT_QPA_PLATFORM"] = "xcb";

  // The search matches any title containing Orlix, and %@ passes all windows found to
  // getwindowname. The log also catches xdotool's error messages, so lines without Orlix are
  // dropped.
  auto visibleTitles = [&]() {
    Child search({xdotool, "search", "--onlyvisible", "--name", "Orlix", "getwindowname", "%@"}, x,
                 dir.file("xdotool.log"));
    std::string text = search.Wait(5s).output;
    std::vector<std::string> titles;
    std::stringstream lines(text);
    for (std::string line; std::getline(lines, line);)
      if (line.find("Orlix") != std::string::npos) titles.push_back(line);
    return titles;
  };
  // Tries up to 100 times with 100 ms between, so it gives up after ten seconds or more. Titles
  // must match exactly: "Untitled - Orlix" doesn't count as "Orlix".
  auto waitForTitle = [&](const std::string& title) {
    for (int i = 0; i < 100; ++i) {
      for (const std::string& t : visibleTitles())
        if (t == title) return true;
      std::this_thread::sleep_for(100ms);
    }
    return false;
  };
  // No window manager is started on this server, so the window is given the focus explicitly
  // before any key is sent. The pattern is anchored so that "Orlix" doesn't pick "Untitled -
  // Orlix".
  auto keys = [&](const std::string& title, const std::vector<std::string>& sequence) {
    Child focus({xdotool, "search", "--onlyvisible", "--name", "^" + title + "$", "windowfocus", "%1"}, x,
                dir.file("focus.log"));
    focus.Wait(5s);
    for (const std::string& key : sequence) {
      Child press({xdotool, "key", key}, x, dir.file("key.log"));
      press.Wait(5s);
      // Leaves time for a key to take effect, such as alt+f opening the menu before x chooses from
      // it.
      std::this_thread::sleep_for(300ms);
    }
  };

  {
    Child missing({program, dir.file("no such scene")}, x, dir.file("missing.log"));
    ASSERT_TRUE(waitForTitle("Orlix")) << missing.Output();  // the message box
    // Comparing the whole list shows that no main window stands beside the box.
    EXPECT_EQ(visibleTitles(), std::vector<std::string>{"Orlix"});
    // The program waits for the box to be dismissed, so Return has to come before Wait.
    keys("Orlix", {"Return"});
    Outcome outcome = missing.Wait(10s);
    ASSERT_TRUE(outcome.bExited);
    EXPECT_EQ(outcome.nStatus, 1) << outcome.output;
  }
  {
    // An unknown option: one notice, and the start is as without it; the
    // window's class is the one the desktop entry names.
    Child plain({program, "-x"}, x, dir.file("plain.log"));
    ASSERT_TRUE(waitForTitle("Untitled - Orlix")) << plain.Output();
    const std::string xprop = FindInPath("xprop");
    ASSERT_FALSE(xprop.empty()) << "needs xprop (x11-utils)";
    Child search({xdotool, "search", "--onlyvisible", "--name", "^Untitled - Orlix$"}, x, dir.file("search.log"));
    const std::string window = search.Wait(5s).output;
    // The search prints one window id per line; the part before the first newline is the id xprop
    // needs.
    Child windowClass({xprop, "-id", window.substr(0, window.find('\n')), "WM_CLASS"}, x, dir.file("class.log"));
    EXPECT_EQ(windowClass.Wait(5s).output, "WM_CLASS(STRING) = \"orlix\", \"Orlix\"\n");
    keys("Untitled - Orlix", {"alt+f", "x"});
    Outcome outcome = plain.Wait(10s);
    ASSERT_TRUE(outcome.bExited);
    EXPECT_EQ(outcome.nStatus, 0) << outcome.output;
    const std::string notice = "orlix: ignoring unknown option -x\n";
    EXPECT_NE(outcome.output.find(notice), std::string::npos) << outcome.output;
    // The first and last occurrence are at the same position only if the notice appears exactly
    // once.
    EXPECT_EQ(outcome.output.find(notice), outcome.output.rfind(notice)) << outcome.output;
  }
  {
    std::string scene = dir.path() + "/garden";
    // The temporary stream creates an empty file and closes it at the end of the statement, before
    // the program starts.
    std::ofstream(scene) << "";
    Child good({program, scene}, x, dir.file("good.log"));
    ASSERT_TRUE(waitForTitle("garden - Orlix")) << good.Output();
    keys("garden - Orlix", {"alt+f", "x"});
    Outcome outcome = good.Wait(10s);
    ASSERT_TRUE(outcome.bExited);
    EXPECT_EQ(outcome.nStatus, 0) << outcome.output;
    // Read only after the program has ended, so that settings saved on exit are in the file.
    std::ifstream settings(dir.file("config/Quorvel/Orlix.conf"));
    std::string text((std::istreambuf_iterator<char>(settings)), {});
    // File1 must follow directly after the section header, which makes the opened scene the first
    // entry in the list.
    EXPECT_NE(text.find("[Recent File List]\nFile1=" + scene + "\n"), std::string::npos) << text;
  }
}
