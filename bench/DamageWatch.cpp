/*
 * Learns from X events when a program's window has been painted. pump reads events and passes each
 * to handle, which records top-level windows, picks the main one and marks its damaged pixels;
 * waitForFirstFrame, sendKey and settle loop around pump until their own condition holds.
 * m_missing holds the progress: -1 before a main window is found, then the count of undrawn
 * pixels, 0 once whole. open must succeed before any waiting, and reset comes before each new run.
 */
#include "bench/DamageWatch.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>

#include <algorithm>

namespace bench {

bool DamageWatch::open(const std::string& display, std::string& error) {
  m_display = XOpenDisplay(display.c_str());
  if (m_display == nullptr) {
    error = "cannot connect to " + display;
    return false;
  }
  int damageError = 0, xtest = 0, major = 0, minor = 0;
  if (!XDamageQueryExtension(m_display, &m_damageEvent, &damageError)) {
    error = "the X server has no DAMAGE extension";
    return false;
  }
  if (!XTestQueryExtension(m_display, &xtest, &xtest, &major, &minor)) {
    error = "the X server has no XTEST extension";
    return false;
  }
  // A key held while the program draws slowly (under callgrind) must not
  // repeat.
  XAutoRepeatOff(m_display);
  // The first key through XTEST makes the server switch the keyboard's map
  // to the XTEST device's and tell every client; that happens here, not in
  // the first measured program.
  const KeyCode shift = XKeysymToKeycode(m_display, XStringToKeysym("Shift_L"));
  XTestFakeKeyEvent(m_display, shift, True, CurrentTime);
  XTestFakeKeyEvent(m_display, shift, False, CurrentTime);
  const Window root = DefaultRootWindow(m_display);
  // Reports creation, moves and mapping of the root's direct children, which is how handle learns
  // of top-level windows.
  XSelectInput(m_display, root, SubstructureNotifyMask);
  // Drawing into any window on the screen is reported against the root.
  m_damage = XDamageCreate(m_display, root, XDamageReportRawRectangles);
  // Waits until the server has processed the requests above, so watching is in effect when open
  // returns.
  XSync(m_display, False);
  return true;
}

DamageWatch::~DamageWatch() {
  if (m_display == nullptr) return;
  if (m_damage != 0) XDamageDestroy(m_display, m_damage);
  XCloseDisplay(m_display);
}

// m_wholeAt needs no clearing: it is read only when m_missing is 0, and handle sets it at that
// moment.
void DamageWatch::reset() {
  m_main = WindowArea{};
  m_drawn.clear();
  m_missing = -1;
  m_known.clear();
}

// Clips the rectangle to the main window first: with the window at x 100 and 200 wide, a report at
// x 50 of width 100 leaves columns 100 to 149.
void DamageWatch::markDrawn(int x, int y, int width, int height) {
  const int left = std::max(x, m_main.x), top = std::max(y, m_main.y);
  const int right = std::min(x + width, m_main.x + m_main.width);
  const int bottom = std::min(y + height, m_main.y + m_main.height);
  for (int row = top; row < bottom; ++row)
    for (int col = left; col < right; ++col) {
      std::vector<bool>::reference pixel =
          m_drawn[size_t(row - m_main.y) * size_t(m_main.width) + size_t(col - m_main.x)];
      if (!pixel) {
        pixel = true;
        --m_missing;
      }
    }
}

void DamageWatch::handle(void* raw, Clock::time_point when, bool& drawn, Clock::time_point* lastDrawn) {
  auto* event = static_cast<XEvent*>(raw);
  auto& known = m_known;
  if (event->type == CreateNotify) {
    const XCreateWindowEvent& e = event->xcreatewindow;
    known[e.window] = {{e.window, e.x, e.y, e.width, e.height}, e.override_redirect != False};
  } else if (event->type == ConfigureNotify) {
    const XConfigureEvent& e = event->xconfigure;
    known[e.window].area = {e.window, e.x, e.y, e.width, e.height};
    if (e.window == m_main.window && m_missing != 0) {
      // Moved or resized before it was whole: the count starts again.
      m_main = known[e.window].area;
      m_drawn.assign(size_t(m_main.width) * size_t(m_main.height), false);
      m_missing = long(m_main.width) * m_main.height;
    }
  } else if (event->type == MapNotify && m_main.window == 0) {
    // The first mapped window that fits becomes the main one; override-redirect windows, such as
    // menus, are passed over. At 200 x 200 the count starts at 40000.
    auto it = known.find(event->xmap.window);
    if (it != known.end() && !it->second.bOverrideRedirect && it->second.area.width >= 200 &&
        it->second.area.height >= 200) {
      m_main = it->second.area;
      m_drawn.assign(size_t(m_main.width) * size_t(m_main.height), false);
      m_missing = long(m_main.width) * m_main.height;
    }
  } else if (event->type == m_damageEvent + XDamageNotify && m_main.window != 0) {
    const XRectangle& r = reinterpret_cast<XDamageNotifyEvent*>(event)->area;
    const bool inside = r.x < m_main.x + m_main.width && r.x + r.width > m_main.x && r.y < m_main.y + m_main.height &&
                        r.y + r.height > m_main.y;
    if (!inside) return;
    drawn = true;
    if (lastDrawn != nullptr) *lastDrawn = when;
    if (m_missing > 0) {
      markDrawn(r.x, r.y, r.width, r.height);
      if (m_missing == 0) m_wholeAt = when;
    }
  }
}

bool DamageWatch::pump(Clock::time_point until, Clock::time_point* lastDrawn) {
  bool drawn = false;
  for (;;) {
    // ppoll sees only the socket, so events Xlib has already queued must be taken first, or the
    // wait could sleep past them.
    while (XPending(m_display) > 0) {
      XEvent event;
      XNextEvent(m_display, &event);
      handle(&event, Clock::now(), drawn, lastDrawn);
    }
    const auto now = Clock::now();
    if (now >= until) return drawn;
    const auto left = std::chrono::duration_cast<std::chrono::nanoseconds>(until - now).count();
    timespec timeout{time_t(left / 1000000000), long(left % 1000000000)};
    pollfd p{ConnectionNumber(m_display), POLLIN, 0};
    ::ppoll(&p, 1, &timeout, nullptr);
  }
}

std::optional<Clock::time_point> DamageWatch::waitForFirstFrame(Clock::time_point deadline) {
  while (m_missing != 0) {
    if (Clock::now() >= deadline) return std::nullopt;
    // pump returns only when its time is up, so short slices let m_missing be checked about every
    // 5 ms.
    pump(std::min(deadline, Clock::now() + std::chrono::milliseconds(5)), nullptr);
  }
  return m_wholeAt;
}

DamageWatch::KeyTiming DamageWatch::sendKey(const char* keysym, bool press, std::chrono::milliseconds quiet) {
  const KeyCode code = XKeysymToKeycode(m_display, XStringToKeysym(keysym));
  KeyTiming timing;
  timing.sent = Clock::now();
  XTestFakeKeyEvent(m_display, code, press ? True : False, CurrentTime);
  XFlush(m_display);
  Clock::time_point last;
  auto activity = timing.sent;
  // Each pass waits for `quiet` after the last drawing seen. With quiet 40 ms and drawing at 10
  // and 45 ms, the passes end at 40, 50 and 85 ms; the last sees nothing, so lastDrawn is 45 ms.
  const auto deadline = timing.sent + std::chrono::seconds(20);
  while (Clock::now() < deadline && pump(std::min(deadline, activity + quiet), &last)) activity = last;
  if (activity != timing.sent) timing.lastDrawn = activity;
  return timing;
}

// The loop of sendKey without a key; it also returns, without saying so, when the deadline passes
// first.
void DamageWatch::settle(std::chrono::milliseconds quiet, Clock::time_point deadline) {
  auto activity = Clock::now();
  Clock::time_point last;
  while (Clock::now() < deadline && pump(std::min(deadline, activity + quiet), &last)) activity = last;
}

}  // namespace bench
