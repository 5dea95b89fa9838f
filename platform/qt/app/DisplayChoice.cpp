/*
 * Turns the environment and Qt's own display arguments into a list of platform plugins, and tells
 * whether a plugin on it has a display to open. PlatformNames settles the list from the argument,
 * then QT_QPA_PLATFORM, then DefaultPlatforms. DisplayNamed and DisplaysTried both walk that list,
 * so the check and the wording agree on what Qt would try. Nothing is stored between calls: the
 * request's environment is read anew.
 */
#include "platform/qt/app/DisplayChoice.h"

namespace orlix::qt {

namespace {

// A prefix test, so that a variant such as "wayland-egl" counts as Wayland too.
bool IsWayland(const std::string& name) { return name.rfind("wayland", 0) == 0; }

bool WaylandNamed(const DisplayRequest& request) {
  return !request.environment("WAYLAND_DISPLAY").empty() || !request.environment("WAYLAND_SOCKET").empty();
}

bool XDisplayNamed(const DisplayRequest& request) {
  return !request.displayArgument.empty() || !request.environment("DISPLAY").empty();
}

// Where the Wayland client library looks, as it does: a descriptor it was
// handed, else WAYLAND_DISPLAY (default "wayland-0"), relative to
// XDG_RUNTIME_DIR unless it is a path.
std::string WaylandSocketInWords(const DisplayRequest& request) {
  const std::string fd = request.environment("WAYLAND_SOCKET");
  if (!fd.empty()) return "the Wayland socket on descriptor " + fd;
  std::string name = request.environment("WAYLAND_DISPLAY");
  if (name.empty()) name = "wayland-0";
  if (name[0] == '/') return "the Wayland socket " + name;
  const std::string runtime = request.environment("XDG_RUNTIME_DIR");
  if (runtime.empty()) return "the Wayland socket " + name + " (XDG_RUNTIME_DIR is not set)";
  return "the Wayland socket " + runtime + "/" + name;
}

std::string XDisplayInWords(const DisplayRequest& request) {
  std::string display = request.displayArgument;
  if (display.empty()) display = request.environment("DISPLAY");
  return display.empty() ? "an X display (DISPLAY is not set)" : "the X display " + display;
}

}  // namespace

// With neither display named the answer is still "xcb", which DisplayNamed then turns down and
// DisplaysTried can put into words.
std::string DefaultPlatforms(const DisplayRequest& request) {
  if (!request.platformArgument.empty() || !request.environment("QT_QPA_PLATFORM").empty()) return {};
  if (!WaylandNamed(request)) return "xcb";
  return XDisplayNamed(request) ? "wayland;xcb" : "wayland";
}

std::vector<std::string> PlatformNames(const DisplayRequest& request) {
  std::string names = request.platformArgument;
  if (names.empty()) names = request.environment("QT_QPA_PLATFORM");
  if (names.empty()) names = DefaultPlatforms(request);
  std::vector<std::string> result;
  size_t start = 0;
  // For "wayland;xcb" the first piece is 0 to 7 and the second starts at 8; it ends at size() 11,
  // so start becomes 12 and the loop stops. Empty pieces, as in "xcb;;", are dropped.
  while (start <= names.size()) {
    size_t end = names.find(';', start);
    if (end == std::string::npos) end = names.size();
    std::string name = names.substr(start, end - start);
    // Without a ':' find gives npos and substr keeps the whole name.
    name = name.substr(0, name.find(':'));
    if (!name.empty()) result.push_back(name);
    start = end + 1;
  }
  return result;
}

bool DisplayNamed(const DisplayRequest& request) {
  for (const std::string& name : PlatformNames(request)) {
    if (name == "xcb") {
      if (XDisplayNamed(request)) return true;
    } else if (IsWayland(name)) {
      if (WaylandNamed(request)) return true;
    } else {
      return true;  // offscreen, vnc, linuxfb, ...: no display server to name
    }
  }
  return false;
}

std::string DisplaysTried(const DisplayRequest& request) {
  std::vector<std::string> tried;
  // Each display server is described once, even when the list holds two Wayland variants.
  bool bWayland = false, bX = false;
  for (const std::string& name : PlatformNames(request)) {
    if (IsWayland(name) && !bWayland) {
      bWayland = true;
      tried.push_back(WaylandSocketInWords(request));
    } else if (name == "xcb" && !bX) {
      bX = true;
      tried.push_back(XDisplayInWords(request));
    } else if (!IsWayland(name) && name != "xcb") {
      // One plugin that needs no display server empties the whole answer, whatever was collected
      // before it.
      return {};
    }
  }
  std::string text;
  for (size_t i = 0; i < tried.size(); ++i) text += (i == 0 ? "" : " and ") + tried[i];
  return text;
}

}  // namespace orlix::qt
