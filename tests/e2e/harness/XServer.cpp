/*
 * Starts Xvfb and waits in two stages: first for the display number, which the server writes to a
 * pipe, then for a successful connection to that display. The parent must close its copy of the
 * write end before reading, so that a server that dies early shows up as the end of the pipe. When
 * a later stage fails, the local Process stops the server as start returns.
 */
#include "tests/e2e/harness/XServer.h"

#include <X11/Xlib.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

namespace e2e {

namespace {

// Reads the display number Xvfb writes once it is ready, with a deadline.
std::string readDisplayNumber(int fd, Millis timeout) {
  const auto deadline = Clock::now() + timeout;
  std::string text;
  char c = 0;
  while (text.find('\n') == std::string::npos) {
    auto left = std::chrono::duration_cast<Millis>(deadline - Clock::now()).count();
    if (left <= 0) return "";
    pollfd p{fd, POLLIN, 0};
    int n = ::poll(&p, 1, static_cast<int>(left));
    if (n < 0 && errno == EINTR) continue;
    // If Xvfb exits first, poll wakes and read returns 0, so the failure is seen before the
    // deadline.
    if (n <= 0 || ::read(fd, &c, 1) != 1) return "";
    text += c;
  }
  return text.substr(0, text.find('\n'));
}

bool accepts(const std::string& display) {
  Display* d = XOpenDisplay(display.c_str());
  if (d == nullptr) return false;
  XCloseDisplay(d);
  return true;
}

}  // namespace

std::optional<XServer> XServer::start(const std::string& logPath, int width, int height, std::string& error) {
  if (findProgram("Xvfb").empty()) {
    error = "Xvfb is not installed (package xvfb)";
    return std::nullopt;
  }
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) {
    error = "pipe failed";
    return std::nullopt;
  }
  // A size of 1280 by 800 gives "1280x800x24", where 24 is the colour depth.
  std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
  // The write end is passed twice: as text for -displayfd, and as the descriptor to keep open
  // under that same number. With -noreset the server does not reset when its last client leaves,
  // as happens after each probe by accepts.
  auto process = Process::start(
      {"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", screen, "-nolisten", "tcp", "-noreset"},
      Environment::inherited(), logPath, fds[1]);
  ::close(fds[1]);
  if (!process) {
    ::close(fds[0]);
    error = "Xvfb could not be started";
    return std::nullopt;
  }
  std::string number = readDisplayNumber(fds[0], Millis(15000));
  ::close(fds[0]);
  if (number.empty()) {
    error = "Xvfb did not report a display within 15 s (log: " + logPath + ")";
    return std::nullopt;
  }
  std::string display = ":" + number;
  const auto deadline = Clock::now() + Millis(5000);
  while (!accepts(display)) {
    if (Clock::now() >= deadline || !process->running()) {
      error = "Xvfb on " + display + " accepts no connections (log: " + logPath + ")";
      return std::nullopt;
    }
    std::this_thread::sleep_for(Millis(20));
  }
  return XServer(std::move(*process), display);
}

}  // namespace e2e
