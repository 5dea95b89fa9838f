// A window manager of the test's own on its private X server, so that focus
// and activation come as a desktop gives them: openbox with a configuration,
// home and settings folders of the test's own, ended by its process id.
#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "tests/e2e/harness/Process.h"

namespace e2e {

// Which window manager, if any, runs on the test's X server.
enum class Desktop { BareX, Openbox };

std::string desktopName(Desktop desktop);
inline std::ostream& operator<<(std::ostream& out, Desktop desktop) { return out << desktopName(desktop); }

class WindowManager {
public:
  // Starts openbox on display with env (home and settings folders of its
  // own) and its configuration in dir, and waits until it manages the
  // screen. Returns nothing (and fills error) when it cannot.
  static std::optional<WindowManager> start(const Environment& env, const std::string& display, const std::string& dir,
                                            std::string& error);

  void stop() { m_process.stop(); }

private:
  explicit WindowManager(Process process) : m_process(std::move(process)) {}
  Process m_process;
};

// The window the window manager has made active (_NET_ACTIVE_WINDOW), or 0.
unsigned long activeWindow(const std::string& display);

}  // namespace e2e
