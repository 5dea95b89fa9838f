/*
 * Runs Weston as a child process and turns its screen into an Image. start() writes the
 * configuration, launches the process and polls the socket until a connection succeeds, so a
 * Compositor that was returned has already accepted a client. screenshot() then runs the
 * screenshot tool as a client of that socket and decodes the PNG it leaves. windowBounds() and
 * windowArea() work on such a picture alone and rely on the pure black desktop that start()
 * configures.
 */
#include "tests/e2e/harness/Compositor.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QImage>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>
#include <utility>
#include <vector>

namespace e2e {

namespace {

// A real connection is tried because the socket's file can exist before the server listens on it.
// The path must leave room in sun_path for its terminating zero, which the copy includes; a longer
// one counts as not accepting.
bool accepts(const std::string& path) {
  sockaddr_un address{};
  if (path.size() >= sizeof address.sun_path) return false;
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  const bool ok = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  ::close(fd);
  return ok;
}

Image fromPng(const std::string& path) {
  QImage png(QString::fromStdString(path));
  if (png.isNull()) return {};
  // RGB888 gives three bytes per pixel in the order r, g, b. Qt pads its scan lines, so each row
  // is fetched by itself instead of by stepping through one block.
  png = png.convertToFormat(QImage::Format_RGB888);
  Image image(png.width(), png.height());
  for (int y = 0; y < png.height(); ++y) {
    const uchar* line = png.constScanLine(y);
    for (int x = 0; x < png.width(); ++x) image.set(x, y, {line[3 * x], line[3 * x + 1], line[3 * x + 2]});
  }
  return image;
}

}  // namespace

std::string Compositor::missingPrerequisite() {
  if (findProgram("weston").empty()) return "weston is not installed (package weston; scripts/setup.sh installs it)";
  if (findProgram("weston-screenshooter").empty()) return "weston-screenshooter is not installed (package weston)";
  return "";
}

std::optional<Compositor> Compositor::start(const std::string& dir, int width, int height, std::string& error,
                                            const std::string& xDisplay) {
  error = missingPrerequisite();
  if (!error.empty()) return std::nullopt;
  const std::string runtime = dir + "/weston-runtime", config = dir + "/weston-config";
  std::filesystem::create_directories(runtime);
  std::filesystem::create_directories(config);
  ::chmod(runtime.c_str(), 0700);
  // The process id keeps the names of test processes running side by side apart.
  const std::string socket = "orlix-test-" + std::to_string(::getpid());
  Environment env = Environment::inherited();
  env.set("XDG_RUNTIME_DIR", runtime);
  env.set("XDG_CONFIG_HOME", config);
  env.set("HOME", dir);
  // Drops the ways to the user's own desktop and session bus. This has to come before DISPLAY is
  // set from xDisplay, or the loop would remove that value again.
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "DBUS_SESSION_BUS_ADDRESS"}) env.unset(name);
  if (!xDisplay.empty()) env.set("DISPLAY", xDisplay);
  // A black desktop without panel or lock, so that a window stands out.
  std::ofstream(config + "/weston.ini") << "[core]\nidle-time=0\n"
                                        << "[shell]\nbackground-color=0xff000000\npanel-position=none\nlocking=false\n";
  // Pixman renders into memory, which the screenshooter (allowed by
  // --debug) can read.
  const std::string log = dir + "/weston.log";
  const std::string backend = xDisplay.empty() ? "--backend=headless-backend.so" : "--backend=x11-backend.so";
  auto process = Process::start({"weston", backend, "--use-pixman", "--shell=desktop-shell.so", "--socket=" + socket,
                                 "--width=" + std::to_string(width), "--height=" + std::to_string(height), "--debug"},
                                env, log);
  if (!process) {
    error = "weston could not be started";
    return std::nullopt;
  }
  const auto deadline = Clock::now() + Millis(15000);
  // The socket is tried before the deadline and the process are checked, so a server that is ready
  // on the last turn still counts. A Weston that has exited ends the wait early.
  while (!accepts(runtime + "/" + socket)) {
    if (Clock::now() >= deadline || !process->running()) {
      error = "weston accepts no connections on " + socket + " within 15 s (log: " + log + ")";
      return std::nullopt;
    }
    std::this_thread::sleep_for(Millis(20));
  }
  return Compositor(std::move(*process), dir, runtime, socket);
}

Environment Compositor::clientEnvironment() const {
  Environment env = Environment::inherited();
  // A plain name in WAYLAND_DISPLAY is looked up inside XDG_RUNTIME_DIR, so a client needs both
  // values to reach this server.
  env.set("XDG_RUNTIME_DIR", m_runtimeDir);
  env.set("WAYLAND_DISPLAY", m_socket);
  env.unset("DISPLAY");
  return env;
}

Image Compositor::screenshot(std::string& error) const {
  // The screenshooter writes into its working folder: give it an empty one.
  const std::string shots = m_dir + "/screenshots";
  // Old pictures must go first, since the loop below takes the first readable file it meets,
  // whatever its name.
  std::filesystem::remove_all(shots);
  std::filesystem::create_directories(shots);
  // The folder travels as the argument $1, not inside the script text, so spaces or quotes in the
  // path do no harm; the second "sh" merely fills $0.
  CommandResult shot = runCommand({"sh", "-c", "cd \"$1\" && exec weston-screenshooter", "sh", shots},
                                  clientEnvironment(), Millis(10000));
  if (!shot.finished || shot.status != 0) {
    error = "weston-screenshooter failed (status " + std::to_string(shot.status) + ")";
    return {};
  }
  for (const auto& entry : std::filesystem::directory_iterator(shots)) {
    Image image = fromPng(entry.path().string());
    if (!image.empty()) return image;
  }
  error = "weston-screenshooter left no readable picture in " + shots;
  return {};
}

// Counts the pixels that are not pure black per row and per column, then takes the first and last
// index with at least 50. A 400 by 300 window at (100, 80) gives rows 80 to 379 and columns 100 to
// 499, hence {100, 80, 400, 300}. Several windows yield one rectangle around them all, and one
// under 50 pixels wide or high can go unnoticed.
Rect Compositor::windowBounds(const Image& screen) {
  // Rows and columns with this much colour: windows, not the pointer.
  constexpr int kMinimum = 50;
  std::vector<int> rows(size_t(screen.height())), cols(size_t(screen.width()));
  for (int y = 0; y < screen.height(); ++y)
    for (int x = 0; x < screen.width(); ++x)
      if (screen.at(x, y) != Rgb{}) {
        ++rows[size_t(y)];
        ++cols[size_t(x)];
      }
  auto span = [](const std::vector<int>& counts) {
    int first = -1, last = -1;
    for (int i = 0; i < int(counts.size()); ++i)
      if (counts[size_t(i)] >= kMinimum) {
        if (first < 0) first = i;
        last = i;
      }
    // The end is exclusive; with no index found this is {-1, 0}, which the caller recognises by
    // the negative start.
    return std::pair{first, last + 1};
  };
  const auto [top, bottom] = span(rows);
  const auto [left, right] = span(cols);
  if (top < 0 || left < 0) return {};
  return Rect{left, top, right - left, bottom - top};
}

Image Compositor::windowArea(const Image& screen) {
  const Rect r = windowBounds(screen);
  if (r.width == 0) return {};
  Image area(r.width, r.height);
  for (int y = 0; y < r.height; ++y)
    for (int x = 0; x < r.width; ++x) area.set(x, y, screen.at(r.left + x, r.top + y));
  return area;
}

}  // namespace e2e
