#include "platform/qt/LockKeys.h"

#include <QGuiApplication>

#include "platform/core/StandardIds.h"
#include "platform/qt/WaylandLockKeys.h"

#if defined(ORLIX_HAVE_X11) && QT_CONFIG(xcb)
#include <QAbstractNativeEventFilter>
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
// Xlib's macros clash with Qt's names; keep them after every Qt header.
#include <X11/XKBlib.h>
#include <X11/keysym.h>
#define ORLIX_LOCK_KEYS_FROM_X11 1
#endif

namespace {

#ifdef ORLIX_LOCK_KEYS_FROM_X11
// The usual X keyboard maps bind Scroll Lock to no modifier, so its indicator
// never lights. Where that is so, the key's own presses seen by the program
// toggle the state instead, as the key does on other systems.
class ScrollLockTracker : public QAbstractNativeEventFilter {
public:
  explicit ScrollLockTracker(Display* display) : m_display(display) {}

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
    if (eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    const int type = event->response_type & 0x7F;
    if (type != XCB_KEY_PRESS && type != XCB_KEY_RELEASE) return false;
    const auto* key = static_cast<const xcb_key_press_event_t*>(message);
    if (XkbKeycodeToKeysym(m_display, key->detail, 0, 0) != XK_Scroll_Lock) return false;
    // A held key repeats its press without releases: one toggle a press.
    if (type == XCB_KEY_PRESS && !m_bDown) m_bOn = !m_bOn;
    m_bDown = type == XCB_KEY_PRESS;
    return false;
  }

  bool on() const { return m_bOn; }
  Display* display() const { return m_display; }

private:
  Display* m_display;
  bool m_bOn = false;
  bool m_bDown = false;
};

struct Indicator {
  bool bOn = false;
  bool bDriven = false;  // some modifier, group or control lights it
};

// The indicator of that name; off and not driven when the keyboard has none.
Indicator ReadIndicator(Display* display, const char* name) {
  Indicator result;
  const Atom atom = XInternAtom(display, name, True);
  if (atom == 0) return result;
  Bool on = False;
  XkbIndicatorMapRec map{};
  if (!XkbGetNamedIndicator(display, atom, nullptr, &on, &map, nullptr)) return result;
  result.bOn = on != False;
  result.bDriven = map.mods.mask != 0 || map.groups != 0 || map.ctrls != 0;
  return result;
}

bool IndicatorIsOn(Display* display, const char* name) { return ReadIndicator(display, name).bOn; }

bool ScrollLockIsOn(Display* display) {
  static ScrollLockTracker* pTracker = nullptr;
  if (pTracker == nullptr || pTracker->display() != display) {
    pTracker = new ScrollLockTracker(display);
    qGuiApp->installNativeEventFilter(pTracker);
  }
  const Indicator indicator = ReadIndicator(display, "Scroll Lock");
  return indicator.bDriven ? indicator.bOn : pTracker->on();
}

std::optional<bool> QueryX11LockKey(UINT nVirtKey) {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  Display* display = x11 ? x11->display() : nullptr;
  if (!display) return std::nullopt;
  switch (nVirtKey) {
    case VK_CAPITAL:
      return IndicatorIsOn(display, "Caps Lock");
    case VK_NUMLOCK:
      return IndicatorIsOn(display, "Num Lock");
    case VK_SCROLL:
      return ScrollLockIsOn(display);
    default:
      return std::nullopt;
  }
}
#endif

}  // namespace

std::optional<bool> QueryLockKey(UINT nVirtKey) {
#ifdef ORLIX_LOCK_KEYS_FROM_X11
  if (QGuiApplication::platformName() == QLatin1String("xcb")) return QueryX11LockKey(nVirtKey);
#endif
  return QueryWaylandLockKey(nVirtKey);
}
