#include "platform/qt/LockKeys.h"

#include <QGuiApplication>

#if defined(ORLIX_HAVE_X11) && QT_CONFIG(xcb)
#include <QtGui/qguiapplication_platform.h>
// Xlib's macros clash with Qt's names; keep them after every Qt header.
#include <X11/XKBlib.h>
#define ORLIX_LOCK_KEYS_FROM_X11 1
#endif

namespace {

#ifdef ORLIX_LOCK_KEYS_FROM_X11
// The indicator of that name is lit; false when the keyboard has none.
bool IndicatorIsOn(Display* display, const char* name) {
  const Atom atom = XInternAtom(display, name, True);
  if (atom == 0) return false;
  Bool on = False;
  if (!XkbGetNamedIndicator(display, atom, nullptr, &on, nullptr, nullptr)) return false;
  return on != False;
}

std::optional<LockKeyState> QueryX11LockKeyState() {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  Display* display = x11 ? x11->display() : nullptr;
  if (!display) return std::nullopt;
  LockKeyState state;
  state.bCapsLock = IndicatorIsOn(display, "Caps Lock");
  state.bNumLock = IndicatorIsOn(display, "Num Lock");
  state.bScrollLock = IndicatorIsOn(display, "Scroll Lock");
  return state;
}
#endif

}  // namespace

std::optional<LockKeyState> QueryLockKeyState() {
#ifdef ORLIX_LOCK_KEYS_FROM_X11
  if (QGuiApplication::platformName() == QLatin1String("xcb")) return QueryX11LockKeyState();
#endif
  return std::nullopt;
}
