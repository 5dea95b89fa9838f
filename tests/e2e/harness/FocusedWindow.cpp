/*
 * Holds the keyboard focus through an X connection of its own; if that cannot be opened, focused()
 * stays false.
 */
#include "tests/e2e/harness/FocusedWindow.h"

#include <X11/Xlib.h>

namespace e2e {

FocusedWindow::FocusedWindow(const std::string& display) : m_display(XOpenDisplay(display.c_str())) {
  if (m_display == nullptr) return;
  m_window = XCreateSimpleWindow(m_display, DefaultRootWindow(m_display), 900, 650, 60, 60, 0, 0, 0);
  // Selected before mapping, or MapNotify could be missed and the loop would wait forever. X
  // refuses focus to a window that is not viewable.
  XSelectInput(m_display, m_window, StructureNotifyMask);
  XMapWindow(m_display, m_window);
  XEvent event;
  do XWindowEvent(m_display, m_window, StructureNotifyMask, &event);
  while (event.type != MapNotify);
  XSetInputFocus(m_display, m_window, RevertToPointerRoot, CurrentTime);
  XSync(m_display, False);
}

FocusedWindow::~FocusedWindow() {
  if (m_display != nullptr) XCloseDisplay(m_display);
}

bool FocusedWindow::focused() const {
  Window focus = 0;
  int revert = 0;
  return m_display != nullptr && XGetInputFocus(m_display, &focus, &revert) && focus == m_window;
}

}  // namespace e2e
