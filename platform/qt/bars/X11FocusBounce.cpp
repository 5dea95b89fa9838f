/*
 * Moves the X input focus from a window to another and straight back, so that the window gets
 * fresh focus events although it held the focus already.
 */
#include "platform/qt/bars/X11FocusBounce.h"

#include <QGuiApplication>
#include <QWidget>

#if defined(ORLIX_HAVE_X11) && QT_CONFIG(xcb)
#include <QtGui/qguiapplication_platform.h>

// Xlib's macros clash with Qt's names; keep them after every Qt header.
#include <X11/Xlib.h>
#define ORLIX_FOCUS_BOUNCE_ON_X11 1
#endif

namespace orlix::qt {

#ifdef ORLIX_FOCUS_BOUNCE_ON_X11

bool BounceXFocusBackTo(QWidget* pWindow, QWidget* pVia) {
  if (pWindow == nullptr || pVia == nullptr || QGuiApplication::platformName() != QLatin1String("xcb")) return false;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  Display* display = x11 != nullptr ? x11->display() : nullptr;
  if (display == nullptr) return false;
  Window focus = 0;
  int nRevert = 0;
  XGetInputFocus(display, &focus, &nRevert);
  const auto window = static_cast<Window>(pWindow->winId());
  // Only a window that holds the focus is bounced; otherwise false leaves the caller to activate
  // it.
  if (focus != window) return false;
  XSetInputFocus(display, static_cast<Window>(pVia->winId()), RevertToParent, CurrentTime);
  XSetInputFocus(display, window, nRevert, CurrentTime);
  // Xlib buffers requests, so both are sent now.
  XFlush(display);
  return true;
}

#else

bool BounceXFocusBackTo(QWidget*, QWidget*) { return false; }

#endif

}  // namespace orlix::qt
