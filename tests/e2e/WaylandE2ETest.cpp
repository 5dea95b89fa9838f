// The program on a Wayland session: a private headless Weston and no X
// display at all. It must choose the Wayland plugin itself, paint the New
// picture, and end with success when asked to close, saying nothing on
// standard error. Weston here has no input devices, so nothing is typed.
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <string>

#include "tests/e2e/PictureE2E.h"
#include "tests/e2e/harness/AppUnderTest.h"
#include "tests/e2e/harness/Compositor.h"
#include "tests/e2e/harness/Picture.h"
#include "tests/support/TempDir.h"

#ifndef ORLIX_E2E_ARTIFACTS_DIR
#define ORLIX_E2E_ARTIFACTS_DIR "/tmp"
#endif

namespace {

using e2e::Clock;
using e2e::Millis;

// Polls until ready() or the deadline; true when ready() held.
template <typename Ready>
bool waitUntil(Ready ready, Millis timeout) {
  const auto deadline = Clock::now() + timeout;
  while (!ready()) {
    if (Clock::now() >= deadline) return false;
    std::this_thread::sleep_for(Millis(50));
  }
  return true;
}

TEST(WaylandE2E, StartsNativelyPaintsTheNewPictureAndClosesWithSuccess) {
  const std::string program = e2e::envOr("ORLIX_E2E_PROGRAM", ORLIX_E2E_PROGRAM);
  ASSERT_EQ(::access(program.c_str(), X_OK), 0) << "the program " << program << " has not been built";
  TempDir dir;
  std::string error;
  auto weston = e2e::Compositor::start(dir.path(), e2e::AppUnderTest::kScreenWidth,
                                       e2e::AppUnderTest::kScreenHeight, error);
  ASSERT_TRUE(weston.has_value()) << error;

  // The program's own runtime folder; the compositor's socket by its path.
  e2e::Environment env = e2e::AppUnderTest::isolatedEnvironment("", dir.file("app"));
  for (const char* name : {"DISPLAY", "QT_QPA_PLATFORM"}) env.unset(name);
  env.set("WAYLAND_DISPLAY", weston->runtimeDir() + "/" + weston->socketName());
  env.set("ORLIX_REPORT_PLATFORM", "1");
  const std::string out = dir.file("program.out"), err = dir.file("program.err");
  auto app = e2e::Process::start({program}, env, out, -1, err);
  ASSERT_TRUE(app.has_value()) << "cannot start " << program;
  auto logs = [&] { return "\nstandard output:\n" + TempDir::read(out) + "standard error:\n" + TempDir::read(err); };

  const std::string expected = std::filesystem::path(program).filename().string() + ": window system wayland\n";
  ASSERT_TRUE(waitUntil([&] { return !TempDir::read(out).empty() || !app->running(); }, Millis(20000)))
      << "no report of the window system within 20 s" << logs();
  EXPECT_EQ(TempDir::read(out), expected) << logs();

  e2e::Image screen;
  e2e::PictureMatch match{false, "no screenshot"};
  const bool painted = waitUntil(
      [&] {
        const e2e::Image whole = weston->screenshot(error);
        if (whole.empty()) {
          match = {false, error};
          return false;
        }
        screen = e2e::Compositor::windowArea(whole);
        const auto view = e2e::findView(screen);
        if (!view) {
          match = {false, "no view found on the output"};
          return false;
        }
        match = e2e::matchPicture(screen, *view, e2e::expectedSegments(e2e::Eye{}, view->width, view->height));
        return match.ok;
      },
      Millis(20000));
  if (!painted) {
    std::filesystem::create_directories(ORLIX_E2E_ARTIFACTS_DIR);
    const std::string shot = std::string(ORLIX_E2E_ARTIFACTS_DIR) + "/wayland-start.ppm";
    screen.writePpm(shot);
    ADD_FAILURE() << "the New picture did not appear: " << match.why << "\nscreenshot: " << shot << logs();
  }

  // The close request a session's end sends.
  ASSERT_EQ(::kill(app->pid(), SIGTERM), 0);
  const auto status = app->waitFor(Millis(15000));
  ASSERT_TRUE(status.has_value()) << "still running 15 s after the close request" << logs();
  EXPECT_EQ(*status, 0) << logs();
  EXPECT_EQ(TempDir::read(err), "") << "standard error is not empty";
  weston->stop();
}

}  // namespace
