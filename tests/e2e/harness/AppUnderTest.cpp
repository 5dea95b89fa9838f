/*
 * Runs one program on a private X server and lets a test drive and observe it. The launch builds
 * things in dependency order: server, optional window manager, screen reader, then the program,
 * whose main window it finds by polling. From then on input goes through xdotool subprocesses,
 * while pixels and rectangles come from the reader's own connection to the same display. Both work
 * on the window id that the launch stored, so the other methods rely on a launch that succeeded.
 * The destructor takes everything down in the reverse order.
 */
#include "tests/e2e/harness/AppUnderTest.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <thread>

#include "tests/support/IsolatedProcess.h"

#ifndef ORLIX_E2E_ARTIFACTS_DIR
#define ORLIX_E2E_ARTIFACTS_DIR "/tmp"
#endif

namespace e2e {

namespace {
constexpr Millis kCommandTimeout(10000);
// Bounds the search for the window and, separately, the wait for it to become active, so a launch
// under a window manager can spend this long twice.
constexpr Millis kWindowTimeout(20000);
}  // namespace

// Reports only the first thing found missing, so a machine lacking several needs several runs to
// learn them all.
std::string AppUnderTest::missingPrerequisite(const std::string& program) {
  if (findProgram("Xvfb").empty()) return "Xvfb is not installed (package xvfb; scripts/setup.sh installs it)";
  if (findProgram("xdotool").empty()) return "xdotool is not installed (scripts/setup.sh installs it)";
  if (program.empty() || ::access(program.c_str(), X_OK) != 0)
    return "the program " + (program.empty() ? std::string("(none)") : program) + " has not been built";
  return "";
}

Environment AppUnderTest::isolatedEnvironment(const std::string& display, const std::string& dir) {
  // The program must never see the user's desktop, settings or printers.
  Environment env = Environment::inherited();
  // An entry without a value removes the variable, so that the inherited one does not reach the
  // program.
  for (const IsolatedVariable& v : MakeIsolatedFolders(dir)) {
    if (v.value)
      env.set(v.name, *v.value);
    else
      env.unset(v.name);
  }
  // Set after the isolated folders' variables, so these win. An empty display leaves DISPLAY set
  // but empty; a caller that wants it absent unsets it afterwards.
  env.set("DISPLAY", display);
  env.set("QT_QPA_PLATFORM", "xcb");
  // A UTF-8 locale, as every desktop session has (without one Qt warns on
  // standard error), and the same one on every machine.
  env.set("LC_ALL", "C.UTF-8");
  return env;
}

// Each early return of null destroys the half-built object, and its destructor stops whatever had
// been started by then.
std::unique_ptr<AppUnderTest> AppUnderTest::launch(const std::string& program, const std::string& titlePart,
                                                   std::string& error, const LaunchOptions& options) {
  std::unique_ptr<AppUnderTest> app(new AppUnderTest());
  app->m_server = XServer::start(app->m_dir.file("xvfb.log"), kScreenWidth, kScreenHeight, error);
  if (!app->m_server) return nullptr;
  if (options.desktop == Desktop::Openbox) {
    const std::string dir = app->m_dir.file("wm");
    app->m_windowManager =
        WindowManager::start(isolatedEnvironment(app->m_server->display(), dir), app->m_server->display(), dir, error);
    if (!app->m_windowManager) return nullptr;
  }
  app->m_reader = std::make_unique<ScreenReader>(app->m_server->display());
  if (!app->m_reader->connected()) {
    error = "cannot connect to " + app->m_server->display();
    return nullptr;
  }

  app->m_homeBase = options.homeDir.empty() ? app->m_dir.path() : options.homeDir;
  Environment env = isolatedEnvironment(app->m_server->display(), app->m_homeBase);
  // Applied last, so a test can replace any isolated variable, DISPLAY and the locale included.
  for (const auto& [name, value] : options.env) env.set(name, value);
  // Must be stored before the search loop below, because xdotool() runs with this environment.
  app->m_env = env;

  std::vector<std::string> argv{program};
  argv.insert(argv.end(), options.args.begin(), options.args.end());
  app->m_app = Process::start(argv, env, app->m_dir.file("program.log"));
  if (!app->m_app) {
    error = "cannot start " + program;
    return nullptr;
  }
  const auto deadline = Clock::now() + kWindowTimeout;
  while (app->m_window == 0) {
    // Checked before the deadline, so that a crash at startup is reported at once with the
    // program's output rather than as a timeout.
    if (!app->m_app->running()) {
      error = program + " ended before showing a window; its output:\n" + app->programLog();
      return nullptr;
    }
    if (Clock::now() >= deadline) {
      error = "no visible window titled *" + titlePart + "* within 20 s; output:\n" + app->programLog();
      return nullptr;
    }
    // The exit status is not looked at: a search that prints no ids simply leaves the loop below
    // nothing to read, and the next round tries again.
    CommandResult found = app->xdotool({"search", "--onlyvisible", "--name", titlePart});
    std::istringstream ids(found.output);
    unsigned long id = 0;
    while (ids >> id) {
      auto r = app->m_reader->windowRect(id);
      // Skips small helper windows that match the title: 100x100 is rejected, 101x101 accepted.
      // The first match that is large enough becomes the main window.
      if (r && r->width > 100 && r->height > 100) {
        app->m_window = id;
        break;
      }
    }
    if (app->m_window == 0) std::this_thread::sleep_for(Millis(50));
  }
  // A window manager gives a new window the keyboard once it has framed it.
  if (app->m_windowManager && !waitUntil([&] { return app->activeWindow() == app->m_window; }, kWindowTimeout)) {
    error = "openbox did not make the window active within 20 s; output:\n" + app->programLog();
    return nullptr;
  }
  return app;
}

// The program goes first and the server last, so the program, the reader's connection and the
// window manager are all gone before the display they use.
AppUnderTest::~AppUnderTest() {
  if (m_app) m_app->stop();
  m_reader.reset();
  if (m_windowManager) m_windowManager->stop();
  if (m_server) m_server->stop();
}

CommandResult AppUnderTest::xdotool(const std::vector<std::string>& args) const {
  std::vector<std::string> argv{"xdotool"};
  argv.insert(argv.end(), args.begin(), args.end());
  return runCommand(argv, m_env, kCommandTimeout);
}

std::string AppUnderTest::windowTitle() const {
  CommandResult r = xdotool({"getwindowname", std::to_string(m_window)});
  // A query that fails or times out gives an empty title.
  std::string title = r.finished && r.status == 0 ? r.output : std::string();
  while (!title.empty() && title.back() == '\n') title.pop_back();
  return title;
}

bool AppUnderTest::waitForWindowTitle(const std::string& title, Millis timeout) const {
  return waitUntil([&] { return windowTitle() == title; }, timeout);
}

Image AppUnderTest::grabWindow() const {
  auto r = m_reader->windowRect(m_window);
  return r ? m_reader->grab(*r) : Image();
}

std::optional<Rect> AppUnderTest::windowRect() const { return m_reader->windowRect(m_window); }

std::vector<Rect> AppUnderTest::otherWindowRects() const {
  std::vector<Rect> rects = m_reader->topLevelRects();
  const auto main = windowRect();
  // The reader returns rectangles without ids, so the main window is recognised by its geometry.
  // If it has no rectangle at the moment, nothing is removed.
  std::erase_if(rects, [&](const Rect& r) {
    return main && r.left == main->left && r.top == main->top && r.width == main->width && r.height == main->height;
  });
  return rects;
}

Image AppUnderTest::grabScreen(const Rect& r) const { return m_reader->grab(r); }

bool AppUnderTest::pressKeys(const std::string& keys) {
  std::vector<std::string> args{"key", "--delay", "20"};
  std::istringstream words(keys);
  // Splits on white space, so "ctrl+z l l" becomes three arguments, pressed in that order.
  for (std::string word; words >> word;) args.push_back(word);
  CommandResult r = xdotool(args);
  return r.finished && r.status == 0;
}

bool AppUnderTest::focus(int x, int y) {
  const std::string id = std::to_string(m_window);
  CommandResult move = xdotool({"mousemove", "--window", id, std::to_string(x), std::to_string(y)});
  // Without a window manager nothing answers an activation request, so the X focus is set
  // directly.
  if (!m_windowManager) {
    CommandResult focus = xdotool({"windowfocus", id});
    return move.finished && move.status == 0 && focus.finished && focus.status == 0;
  }
  // A window manager is asked, as a pager or task bar asks it.
  CommandResult activate = xdotool({"windowactivate", id});
  return move.finished && move.status == 0 && activate.finished && activate.status == 0 &&
         waitUntil([&] { return activeWindow() == m_window; }, kWindowTimeout);
}

bool AppUnderTest::click(int x, int y) {
  const std::string id = std::to_string(m_window);
  CommandResult move = xdotool({"mousemove", "--window", id, std::to_string(x), std::to_string(y)});
  CommandResult click = xdotool({"click", "1"});
  return move.finished && move.status == 0 && click.finished && click.status == 0;
}

bool AppUnderTest::clickOnScreen(int x, int y) {
  CommandResult r = xdotool({"mousemove", std::to_string(x), std::to_string(y), "click", "1"});
  return r.finished && r.status == 0;
}

bool AppUnderTest::drag(int fromX, int fromY, int toX, int toY) {
  // Toolkits start a drag only after the pointer has moved a few pixels with
  // the button down, and follow it by its motion events: one per step.
  constexpr int kSteps = 10;
  std::vector<std::string> args{"mousemove", std::to_string(fromX), std::to_string(fromY), "mousedown", "1"};
  // Multiplying before dividing keeps short drags moving in integer arithmetic: for a distance of
  // 5, step 1 adds 0, step 2 adds 1 and step 10 adds exactly 5. The whole drag is one xdotool
  // command, and its eleven pauses of 0.03 s stay far below the command timeout.
  for (int i = 1; i <= kSteps; ++i) {
    args.insert(args.end(), {"sleep", "0.03", "mousemove", std::to_string(fromX + (toX - fromX) * i / kSteps),
                             std::to_string(fromY + (toY - fromY) * i / kSteps)});
  }
  args.insert(args.end(), {"sleep", "0.03", "mouseup", "1"});
  CommandResult r = xdotool(args);
  return r.finished && r.status == 0;
}

bool AppUnderTest::waitForWindowImage(const std::function<bool(const Image&)>& accept, Millis timeout,
                                      Image& last) const {
  const auto deadline = Clock::now() + timeout;
  for (;;) {
    last = grabWindow();
    if (!last.empty() && accept(last)) return true;
    // Tested after the grab, so even a zero timeout examines one screenshot, and `last` holds the
    // newest one on failure.
    if (Clock::now() >= deadline) return false;
    std::this_thread::sleep_for(Millis(30));
  }
}

std::string AppUnderTest::saveArtifacts(const std::string& name, const Image& image) const {
  std::error_code ec;
  // The error_code overload keeps a folder that cannot be created from throwing in the middle of a
  // failure report.
  std::filesystem::create_directories(ORLIX_E2E_ARTIFACTS_DIR, ec);
  std::string file = name;
  // A slash left in the name would point into a subfolder that was not created: "Sizes/Paint/0"
  // becomes "Sizes-Paint-0".
  std::replace(file.begin(), file.end(), '/', '-');  // a parameterised test's name
  const std::string path = std::string(ORLIX_E2E_ARTIFACTS_DIR) + "/" + file + ".ppm";
  image.writePpm(path);
  return path;
}

std::string AppUnderTest::programLog() const { return TempDir::read(m_dir.file("program.log")); }

}  // namespace e2e
