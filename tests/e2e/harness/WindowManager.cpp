/*
 * Runs openbox as a child process and learns its state from window properties on the X server.
 * WindowManager::start writes the configuration, launches openbox and polls until the root window
 * shows a live manager or the process ends. The display argument is used for polling and messages,
 * while openbox itself gets just env, so env must already lead it to the same display. Each
 * property query from outside opens and closes its own connection.
 */
#include "tests/e2e/harness/WindowManager.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <fstream>

namespace e2e {

namespace {

// The error text in start gives this limit as 15 s, so the two must change together.
constexpr Millis kManageTimeout(15000);

// Clicks focus and raise a window (and reach it: a binding of the "Frame"
// context would take them), a title bar moves it, and no key is the
// window manager's: every key goes to the program under test.
constexpr const char* kConfig = R"(<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <focus><focusNew>yes</focusNew><followMouse>no</followMouse></focus>
  <placement><policy>Smart</policy><center>yes</center></placement>
  <desktops><number>1</number></desktops>
  <keyboard/>
  <mouse>
    <dragThreshold>1</dragThreshold>
    <context name="Client Titlebar Top Bottom Left Right">
      <mousebind button="Left" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
    </context>
    <context name="Titlebar">
      <mousebind button="Left" action="Drag"><action name="Move"/></mousebind>
    </context>
    <context name="Close">
      <mousebind button="Left" action="Click"><action name="Close"/></mousebind>
    </context>
  </mouse>
</openbox_config>
)";

// The window a property of w names, or 0.
Window windowProperty(Display* d, Window w, const char* name) {
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  Window found = 0;
  // Asks for a single item of type WINDOW; a property of another type yields no items and so 0.
  // Xlib delivers 32-bit items as C longs, which is why the data can be read as a Window even
  // where that is 64 bits wide.
  if (XGetWindowProperty(d, w, XInternAtom(d, name, False), 0, 1, False, XA_WINDOW, &type, &format, &count, &after,
                         &data) == Success &&
      data != nullptr && count == 1 && format == 32)
    found = *reinterpret_cast<Window*>(data);
  if (data != nullptr) XFree(data);
  return found;
}

int ignoreErrors(Display*, XErrorEvent*) { return 0; }

// The root window names a window manager's check window, which names itself.
bool managed(const std::string& display) {
  Display* d = XOpenDisplay(display.c_str());
  if (d == nullptr) return false;
  // The check window may disappear between the two reads, and the default handler would then end
  // the test run. The handler is shared by the process, so the previous one is put back.
  auto* previous = XSetErrorHandler(ignoreErrors);
  const Window check = windowProperty(d, DefaultRootWindow(d), "_NET_SUPPORTING_WM_CHECK");
  // An id left on the root by a manager that has gone fails here, since its window no longer
  // exists to name itself.
  const bool ok = check != 0 && windowProperty(d, check, "_NET_SUPPORTING_WM_CHECK") == check;
  XSetErrorHandler(previous);
  XCloseDisplay(d);
  return ok;
}

}  // namespace

std::string desktopName(Desktop desktop) { return desktop == Desktop::Openbox ? "Openbox" : "BareX"; }

std::optional<WindowManager> WindowManager::start(const Environment& env, const std::string& display,
                                                  const std::string& dir, std::string& error) {
  if (findProgram("openbox").empty()) {
    error = "openbox is not installed (package openbox; scripts/setup.sh installs it)";
    return std::nullopt;
  }
  const std::string config = dir + "/rc.xml";
  // The temporary stream closes at the end of this statement, so the file is written before
  // openbox reads it.
  std::ofstream(config) << kConfig;
  const std::string log = dir + "/openbox.log";
  auto process = Process::start({"openbox", "--sm-disable", "--config-file", config}, env, log);
  if (!process) {
    error = "openbox could not be started";
    return std::nullopt;
  }
  // The wait also ends when openbox exits, so an early failure does not cost the full timeout; the
  // second running() turns that case into an error. On return the local Process stops whatever is
  // left.
  if (!waitUntil([&] { return managed(display) || !process->running(); }, kManageTimeout) || !process->running()) {
    error = "openbox does not manage " + display + " within 15 s (log: " + log + ")";
    return std::nullopt;
  }
  return WindowManager(std::move(*process));
}

unsigned long activeWindow(const std::string& display) {
  Display* d = XOpenDisplay(display.c_str());
  if (d == nullptr) return 0;
  // A missing property gives 0, the same answer as a failed connection.
  const Window active = windowProperty(d, DefaultRootWindow(d), "_NET_ACTIVE_WINDOW");
  XCloseDisplay(d);
  return active;
}

}  // namespace e2e
