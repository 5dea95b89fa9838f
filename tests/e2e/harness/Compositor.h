// A private headless Weston on a socket of its own, in a runtime folder of
// its own, and its screenshots.
#pragma once

#include <optional>
#include <string>

#include "tests/e2e/harness/Image.h"
#include "tests/e2e/harness/Process.h"

namespace e2e {

class Compositor {
public:
  // Why the machine cannot run a headless Weston here, or an empty string.
  static std::string missingPrerequisite();

  // Starts Weston with one output of the given size under dir (its runtime
  // folder, configuration and log live there) and waits until its socket
  // accepts connections: headless, or as a window on the X display xDisplay
  // where one is given, whose keyboard and pointer it then passes on to its
  // clients. Returns nothing (and fills error) when it cannot.
  static std::optional<Compositor> start(const std::string& dir, int width, int height, std::string& error,
                                         const std::string& xDisplay = {});

  const std::string& socketName() const { return m_socket; }
  const std::string& runtimeDir() const { return m_runtimeDir; }
  // The whole output as Weston's screenshooter records it; empty (and error
  // filled) when it cannot.
  Image screenshot(std::string& error) const;
  // Where windows cover a screenshot (the desktop is black); empty when
  // none does.
  static Rect windowBounds(const Image& screen);
  // That part of the screenshot.
  static Image windowArea(const Image& screen);
  void stop() { m_process.stop(); }

private:
  Compositor(Process process, std::string dir, std::string runtimeDir, std::string socket)
      : m_process(std::move(process)),
        m_dir(std::move(dir)),
        m_runtimeDir(std::move(runtimeDir)),
        m_socket(std::move(socket)) {}
  Environment clientEnvironment() const;

  Process m_process;
  std::string m_dir, m_runtimeDir, m_socket;
};

}  // namespace e2e
