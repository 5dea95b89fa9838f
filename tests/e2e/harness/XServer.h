// A private virtual X server (Xvfb) on a display number it picks itself.
#pragma once

#include <optional>
#include <string>

#include "tests/e2e/harness/Process.h"

namespace e2e {

class XServer {
public:
  // Starts Xvfb with one screen of the given size and waits until it accepts
  // connections. Returns nothing (and fills error) when it cannot.
  static std::optional<XServer> start(const std::string& logPath, int width, int height, std::string& error);

  const std::string& display() const { return m_display; }
  void stop() { m_process.stop(); }

private:
  XServer(Process process, std::string display) : m_process(std::move(process)), m_display(std::move(display)) {}
  Process m_process;
  std::string m_display;
};

}  // namespace e2e
