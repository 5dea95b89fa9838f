// The program on a Wayland session: a private Weston, and no X display for
// the program. It must choose the Wayland plugin itself, paint the New
// picture, follow the lock keys as the compositor reports them, and end
// with success when asked to close, saying nothing on standard error.
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "tests/e2e/PictureE2E.h"
#include "tests/e2e/harness/AppUnderTest.h"
#include "tests/e2e/harness/Compositor.h"
#include "tests/e2e/harness/Picture.h"
#include "tests/e2e/harness/XServer.h"
#include "tests/support/TempDir.h"

#ifndef ORLIX_E2E_ARTIFACTS_DIR
#define ORLIX_E2E_ARTIFACTS_DIR "/tmp"
#endif

namespace {

using e2e::Image;
using e2e::Millis;
using e2e::Rect;
using e2e::waitUntil;

class WaylandE2E : public ::testing::Test {
protected:
  static constexpr int kWidth = e2e::AppUnderTest::kScreenWidth, kHeight = e2e::AppUnderTest::kScreenHeight;

  void SetUp() override {
    m_program = e2e::envOr("ORLIX_E2E_PROGRAM", ORLIX_E2E_PROGRAM);
    ASSERT_EQ(::access(m_program.c_str(), X_OK), 0) << "the program " << m_program << " has not been built";
  }
  void TearDown() override {
    if (m_app) m_app->stop();
    if (m_weston) m_weston->stop();
    if (m_x) m_x->stop();
  }

  // Weston headless, or as a window on a private X server that passes on
  // the keys typed there; then the program on it.
  void Launch(bool bWithKeyboard) {
    std::string error;
    if (bWithKeyboard) {
      ASSERT_NO_FATAL_FAILURE(StartXServer());
    }
    m_weston = e2e::Compositor::start(m_dir.path(), kWidth, kHeight, error, m_x ? m_x->display() : "");
    ASSERT_TRUE(m_weston.has_value()) << error;
    StartProgram(m_weston->runtimeDir() + "/" + m_weston->socketName(), "");
  }

  void StartXServer() {
    std::string error;
    m_x = e2e::XServer::start(m_dir.file("xvfb.log"), kWidth, kHeight, error);
    ASSERT_TRUE(m_x.has_value()) << error;
  }

  // The program with its own runtime folder, given the compositor's socket
  // by its path and, where xDisplay is not empty, an X display too.
  void StartProgram(const std::string& waylandSocket, const std::string& xDisplay) {
    e2e::Environment env = e2e::AppUnderTest::isolatedEnvironment(xDisplay, m_dir.file("app"));
    env.unset("QT_QPA_PLATFORM");
    if (xDisplay.empty()) env.unset("DISPLAY");
    env.set("WAYLAND_DISPLAY", waylandSocket);
    env.set("ORLIX_REPORT_PLATFORM", "1");
    m_app = e2e::Process::start({m_program}, env, m_dir.file("program.out"), -1, m_dir.file("program.err"));
    ASSERT_TRUE(m_app.has_value()) << "cannot start " << m_program;
  }

  // Waits for the line that names the window system the program runs on.
  void ExpectWindowSystem(const std::string& name) {
    ASSERT_TRUE(waitUntil([&] { return !Output().empty() || !m_app->running(); }, Millis(20000)))
        << "no report of the window system within 20 s" << Logs();
    EXPECT_EQ(Output(), std::filesystem::path(m_program).filename().string() + ": window system " + name + "\n")
        << Logs();
  }

  // Asks the program to close; it ends with success and said nothing wrong.
  void ExpectCleanClose() {
    const auto status = RequestClose();
    ASSERT_TRUE(status.has_value()) << "still running 15 s after the close request" << Logs();
    EXPECT_EQ(*status, 0) << Logs();
    EXPECT_EQ(Errors(), "") << "standard error is not empty";
  }

  std::string Output() const { return TempDir::read(m_dir.file("program.out")); }
  std::string Errors() const { return TempDir::read(m_dir.file("program.err")); }
  std::string Logs() const { return "\nstandard output:\n" + Output() + "standard error:\n" + Errors(); }

  // The output's windows, cropped; empty (and why) when there is no picture.
  Image Screenshot(Rect& bounds, std::string& why) const {
    const Image whole = m_weston->screenshot(why);
    bounds = e2e::Compositor::windowBounds(whole);
    if (whole.empty()) return {};
    return e2e::Compositor::windowArea(whole);
  }

  // Waits for the New picture; returns where the view is on the output.
  std::optional<Rect> WaitForNewPicture() {
    Image window;
    Rect bounds, view;
    e2e::PictureMatch match{false, "no screenshot"};
    const bool painted = waitUntil(
        [&] {
          window = Screenshot(bounds, match.why);
          const auto found = e2e::findView(window);
          if (!found) {
            if (!window.empty()) match.why = "no view found on the output";
            return false;
          }
          view = *found;
          match = e2e::matchPicture(window, view, e2e::expectedSegments(e2e::Eye{}, view.width, view.height));
          return match.ok;
        },
        Millis(20000));
    if (painted) return Rect{bounds.left + view.left, bounds.top + view.top, view.width, view.height};
    ADD_FAILURE() << "the New picture did not appear: " << match.why << "\nscreenshot: " << Keep("wayland", window)
                  << Logs();
    return std::nullopt;
  }

  static std::string Keep(const std::string& name, const Image& image) {
    std::filesystem::create_directories(ORLIX_E2E_ARTIFACTS_DIR);
    const std::string path = std::string(ORLIX_E2E_ARTIFACTS_DIR) + "/" + name + ".ppm";
    image.writePpm(path);
    return path;
  }

  bool XdoTool(const std::vector<std::string>& args) const {
    std::vector<std::string> argv{"xdotool"};
    argv.insert(argv.end(), args.begin(), args.end());
    e2e::Environment env = e2e::Environment::inherited();
    env.set("DISPLAY", m_x->display());
    const e2e::CommandResult r = e2e::runCommand(argv, env, Millis(10000));
    return r.finished && r.status == 0;
  }

  // The close request a session's end sends; the exit status.
  std::optional<int> RequestClose() {
    if (::kill(m_app->pid(), SIGTERM) != 0) return std::nullopt;
    return m_app->waitFor(Millis(15000));
  }

  TempDir m_dir;
  std::string m_program;
  std::optional<e2e::XServer> m_x;
  std::optional<e2e::Compositor> m_weston;
  std::optional<e2e::Process> m_app;
};

TEST_F(WaylandE2E, StartsNativelyPaintsTheNewPictureAndClosesWithSuccess) {
  ASSERT_NO_FATAL_FAILURE(Launch(false));
  ASSERT_NO_FATAL_FAILURE(ExpectWindowSystem("wayland"));
  WaitForNewPicture();
  ExpectCleanClose();
}

// A compositor that is named but gone: X takes over, without a word about it.
TEST_F(WaylandE2E, WhereNoCompositorAnswersXTakesOverQuietly) {
  ASSERT_NO_FATAL_FAILURE(StartXServer());
  ASSERT_NO_FATAL_FAILURE(StartProgram(m_dir.file("no-compositor-here"), m_x->display()));
  ASSERT_NO_FATAL_FAILURE(ExpectWindowSystem("xcb"));
  ExpectCleanClose();
}

// Dark pixels in the status bar's lock panes: the strip right of the message
// pane, below the view.
int LockPaneInk(const Image& window, const Rect& view) {
  int ink = 0;
  for (int y = view.bottom() + 2; y < window.height() - 2; ++y)
    for (int x = window.width() * 3 / 5; x < window.width() - 12; ++x)
      if (window.at(x, y).luminance() < 90) ++ink;
  return ink;
}

TEST_F(WaylandE2E, LockPanesFollowTheKeyboardStateTheCompositorSends) {
  ASSERT_FALSE(e2e::findProgram("xdotool").empty()) << "xdotool is not installed (scripts/setup.sh installs it)";
  ASSERT_NO_FATAL_FAILURE(Launch(true));
  // Weston draws the pointer, which starts mid-screen: out of the picture.
  ASSERT_TRUE(XdoTool({"mousemove", "1", "1"}));
  const auto onOutput = WaitForNewPicture();
  ASSERT_TRUE(onOutput.has_value());
  // The keyboard focus, by a click on the view.
  ASSERT_TRUE(XdoTool({"mousemove", std::to_string(onOutput->left + onOutput->width * 3 / 4),
                       std::to_string(onOutput->top + onOutput->height * 3 / 4), "click", "1"}));
  Image window;
  Rect bounds, view;
  std::string why;
  auto inkIs = [&](auto accept) {
    return waitUntil(
        [&] {
          window = Screenshot(bounds, why);
          const auto found = e2e::findView(window);
          if (!found) return false;
          view = *found;
          return accept(LockPaneInk(window, view));
        },
        Millis(8000));
  };
  ASSERT_TRUE(inkIs([](int ink) { return ink == 0; })) << "lock panes not blank at start: " << Keep("locks", window);
  for (const char* key : {"Caps_Lock", "Num_Lock", "Scroll_Lock"}) {
    ASSERT_TRUE(XdoTool({"key", key}));
    EXPECT_TRUE(inkIs([](int ink) { return ink > 10; }))
        << key << " on shows nothing: " << Keep(std::string("locks-on-") + key, window);
    ASSERT_TRUE(XdoTool({"key", key}));
    EXPECT_TRUE(inkIs([](int ink) { return ink == 0; }))
        << key << " off still shows: " << Keep(std::string("locks-off-") + key, window);
  }
  ExpectCleanClose();
}

}  // namespace
