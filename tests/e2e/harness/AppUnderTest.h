// One run of a windowed program on a private Xvfb: starts the server and the
// program with a throw-away home folder, finds its main window, drives it with
// xdotool and reads its pixels. Everything it started ends with the object.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/e2e/harness/Image.h"
#include "tests/e2e/harness/Process.h"
#include "tests/e2e/harness/ScreenReader.h"
#include "tests/e2e/harness/WindowManager.h"
#include "tests/e2e/harness/XServer.h"
#include "tests/support/TempDir.h"

namespace e2e {

// What a test may add to a launch.
struct LaunchOptions {
  // On the program's command line, after its name.
  std::vector<std::string> args{};
  // Added to (or replacing in) the program's isolated environment.
  std::map<std::string, std::string> env{};
  // A folder the caller keeps for the home and settings folders, so that a
  // later run finds what this one left there; empty: a fresh one.
  std::string homeDir{};
  // With openbox, the launch also waits until it has made the window active.
  Desktop desktop = Desktop::BareX;
};

class AppUnderTest {
public:
  static constexpr int kScreenWidth = 1024;
  static constexpr int kScreenHeight = 768;

  // Why the machine cannot run these tests (no Xvfb, no xdotool, no
  // program), or an empty string when it can.
  static std::string missingPrerequisite(const std::string& program);

  // The environment for a program on `display` whose home and settings
  // folders are made fresh under dir.
  static Environment isolatedEnvironment(const std::string& display, const std::string& dir);

  // Starts Xvfb and the program and waits (bounded) for a visible window
  // whose title contains titlePart. On failure returns null and fills error.
  static std::unique_ptr<AppUnderTest> launch(const std::string& program, const std::string& titlePart,
                                              std::string& error, const LaunchOptions& options = {});
  ~AppUnderTest();

  unsigned long window() const { return m_window; }
  const std::string& display() const { return m_server->display(); }
  // The program's environment, for tools that should see what it sees.
  const Environment& environment() const { return m_env; }
  pid_t pid() const { return m_app->pid(); }
  bool running() { return m_app->running(); }
  Process& process() { return *m_app; }
  // The program's home folder; its settings are under home() + "/.config".
  std::string home() const { return m_homeBase + "/home"; }

  // The window the window manager has made active; 0 on a bare X server.
  unsigned long activeWindow() const { return e2e::activeWindow(display()); }

  // The window that has the keyboard: the one the window manager has made
  // active, or on a bare X server the one with the X focus; 0 for none.
  unsigned long keyboardWindow() const { return m_windowManager ? activeWindow() : m_reader->inputFocus(); }

  // The main window's title as the window system has it, in UTF-8.
  std::string windowTitle() const;
  // Polls the title until it equals `title` or the timeout passes.
  bool waitForWindowTitle(const std::string& title, Millis timeout) const;

  // A screenshot of the main window (empty if it is gone).
  Image grabWindow() const;
  // The main window's rectangle on the screen, if it is mapped.
  std::optional<Rect> windowRect() const;
  // The other mapped top-level windows (floating bars, menus, tips) on the screen.
  std::vector<Rect> otherWindowRects() const;
  // The pixels of a rectangle of the screen.
  Image grabScreen(const Rect& r) const;
  // Presses keys through the X test extension, e.g. "r", "ctrl+z l l".
  bool pressKeys(const std::string& keys);
  // Clicks the left button at a point given relative to the main window.
  bool click(int x, int y);
  // Clicks the left button at a point of the screen.
  bool clickOnScreen(int x, int y);
  // Presses the left button at one point of the screen, moves the pointer in
  // steps to another and releases it there, as a hand drags.
  bool drag(int fromX, int fromY, int toX, int toY);
  // Moves the pointer into the window and gives it the keyboard focus (under
  // a window manager: has the manager activate it, and waits until it has).
  bool focus(int x, int y);

  // Polls screenshots until accept returns true or the timeout passes;
  // returns the last screenshot either way through `last`.
  bool waitForWindowImage(const std::function<bool(const Image&)>& accept, Millis timeout, Image& last) const;

  // Keeps a screenshot and the program's output for a failed test to report.
  std::string saveArtifacts(const std::string& name, const Image& image) const;
  std::string programLog() const;

private:
  AppUnderTest() = default;
  CommandResult xdotool(const std::vector<std::string>& args) const;

  TempDir m_dir;
  std::optional<XServer> m_server;
  std::optional<WindowManager> m_windowManager;
  std::unique_ptr<ScreenReader> m_reader;
  std::optional<Process> m_app;
  Environment m_env;
  std::string m_homeBase;
  unsigned long m_window = 0;
};

}  // namespace e2e
