// The fixture of the end-to-end tests: the program started on its own X
// server for each test, and the wait for the picture its view should show.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "tests/e2e/harness/AppUnderTest.h"
#include "tests/e2e/harness/Picture.h"

namespace e2e {

// ORLIX_E2E_PROGRAM and ORLIX_E2E_TITLE let the harness run against another
// program with the same window, e.g. the benchmark's bare Qt frame;
// ORLIX_E2E_KEEP_SCREENSHOTS keeps every checked screenshot in artifacts/.
inline std::string envOr(const char* name, const std::string& fallback) {
  const char* v = std::getenv(name);
  return v != nullptr && *v != '\0' ? v : fallback;
}

class PictureE2E : public ::testing::Test {
protected:
  virtual Desktop desktop() const { return Desktop::BareX; }
  virtual LaunchOptions launchOptions() const { return {}; }

  void SetUp() override {
    const std::string program = envOr("ORLIX_E2E_PROGRAM", ORLIX_E2E_PROGRAM);
    const std::string reason = AppUnderTest::missingPrerequisite(program);
    ASSERT_TRUE(reason.empty()) << reason;
    std::string error;
    LaunchOptions options = launchOptions();
    options.desktop = desktop();
    m_app = AppUnderTest::launch(program, envOr("ORLIX_E2E_TITLE", "Orlix"), error, options);
    ASSERT_NE(m_app, nullptr) << error;
  }

  // Waits until the view shows exactly the picture for `eye` and returns the
  // view's rectangle in the window; records a failure (with a screenshot) if
  // it does not appear in time.
  Rect expectPicture(const Eye& eye, const std::string& step) {
    Rect view;
    e2e::PictureMatch match;
    Image last;
    const bool seen = m_app->waitForWindowImage(
        [&](const Image& image) {
          auto found = e2e::findView(image);
          if (!found) {
            match = {false, "no view found in the window"};
            return false;
          }
          view = *found;
          match = e2e::matchPicture(image, view, e2e::expectedSegments(eye, view.width, view.height));
          return match.ok;
        },
        Millis(8000), last);
    const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    if (std::getenv("ORLIX_E2E_KEEP_SCREENSHOTS") != nullptr)
      m_app->saveArtifacts(name + "-" + std::to_string(++m_shots), last);
    if (!seen) {
      ADD_FAILURE() << step << ": the view (" << view.left << "," << view.top << " " << view.width << "x" << view.height
                    << ") does not show the expected picture: " << match.why
                    << "\nscreenshot: " << m_app->saveArtifacts(name, last) << "\nprogram output:\n"
                    << m_app->programLog();
    }
    return view;
  }

  void focusView(const Rect& view) {
    ASSERT_TRUE(m_app->focus(view.left + view.width * 3 / 4, view.top + view.height * 3 / 4));
  }

  std::unique_ptr<AppUnderTest> m_app;
  int m_shots = 0;
};

// A fixture whose tests run on a bare X server and again under a window
// manager, where focus and activation come later and by other routes.
template <typename Fixture>
class OnEachDesktop : public Fixture, public ::testing::WithParamInterface<Desktop> {
protected:
  Desktop desktop() const override { return this->GetParam(); }
};

inline auto eachDesktop() { return ::testing::Values(Desktop::BareX, Desktop::Openbox); }

}  // namespace e2e
