#include "platform/qt/bars/X11LockKeys.h"

#include <QGuiApplication>
#include <cstdint>
#include <optional>

#include "platform/core/StandardIds.h"

#if defined(ORLIX_HAVE_X11) && QT_CONFIG(xcb)
#include <QAbstractNativeEventFilter>
#include <QKeyEvent>
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

namespace {

// Scroll Lock's press (true) or release (false) in a Qt key event, not one
// of a held key's repeats; nothing for other events. Here because Xlib's
// macros take Qt's event names.
std::optional<bool> ScrollLockPress(const QEvent* pEvent) {
  if (pEvent->type() != QEvent::KeyPress && pEvent->type() != QEvent::KeyRelease) return std::nullopt;
  const auto* pKey = static_cast<const QKeyEvent*>(pEvent);
  if (pKey->key() != Qt::Key_ScrollLock || pKey->isAutoRepeat()) return std::nullopt;
  return pEvent->type() == QEvent::KeyPress;
}

}  // namespace

// Xlib's macros clash with Qt's names; keep them after every Qt header.
#include <X11/XKBlib.h>
#define ORLIX_LOCK_KEYS_FROM_X11 1
#endif

namespace orlix::qt {

#ifdef ORLIX_LOCK_KEYS_FROM_X11
namespace {

Display* ApplicationDisplay() {
  if (qGuiApp == nullptr || QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 != nullptr ? x11->display() : nullptr;
}

// The start of every XKB event as it comes from the server, and the rest of
// an indicator-state event.
struct XkbEventWire {
  uint8_t type, xkbType;
  uint16_t sequence;
  uint32_t time;
  uint8_t deviceID, pad[3];
  uint32_t state, changed;  // indicator events only
};

struct Indicator {
  int nIndex = -1;  // its bit in the server's indicator state; -1: none
  bool bOn = false;
  bool bDriven = false;  // some modifier, group or control lights it
};

class X11LockKeys final : public QObject, public LockKeySource, public QAbstractNativeEventFilter {
public:
  X11LockKeys(Display* display, int nXkbEvent) : m_display(display), m_nXkbEvent(nXkbEvent) {
    // Only indicator changes are selected here; Qt's own keyboard events
    // stay as Qt selected them.
    XkbSelectEventDetails(display, XkbUseCoreKbd, XkbIndicatorStateNotify, XkbAllIndicatorsMask, XkbAllIndicatorsMask);
    XkbSelectEventDetails(display, XkbUseCoreKbd, XkbIndicatorMapNotify, XkbAllIndicatorsMask, XkbAllIndicatorsMask);
    ReadIndicators();
    qGuiApp->installNativeEventFilter(this);
    qGuiApp->installEventFilter(this);
  }

  std::optional<bool> IsOn(UINT nVirtKey) const override {
    switch (nVirtKey) {
      case VK_CAPITAL: return m_caps.bOn;
      case VK_NUMLOCK: return m_num.bOn;
      case VK_SCROLL:
        // The usual X keyboard maps bind Scroll Lock to no modifier, so its
        // indicator never lights. Where that is so, the key's own presses
        // seen by the program toggle the state instead, as the key does on
        // other systems.
        return m_scroll.bDriven ? m_scroll.bOn : m_bScrollToggled;
      default: return std::nullopt;
    }
  }

  void SetChangedHandler(std::function<void()> fnChanged) override { m_fnChanged = std::move(fnChanged); }

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
    if (eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    const int type = event->response_type & 0x7F;
    if (type == m_nXkbEvent) OnXkbEvent(static_cast<const XkbEventWire*>(message));
    return false;
  }

  // Scroll Lock pressed in this program's windows, as Qt names the key:
  // finding the key's code would fetch the whole keyboard map from the
  // server. A key event is seen again by each window it is offered to.
  bool eventFilter(QObject*, QEvent* pEvent) override {
    if (const std::optional<bool> press = ScrollLockPress(pEvent)) OnScrollLockKey(*press);
    return false;
  }

private:
  // The one query: each lock key's indicator, its bit and its state.
  void ReadIndicators() {
    char caps[] = "Caps Lock", num[] = "Num Lock", scroll[] = "Scroll Lock";
    char* names[] = {caps, num, scroll};
    Atom atoms[3] = {};
    XInternAtoms(m_display, names, 3, True, atoms);
    Indicator* indicators[] = {&m_caps, &m_num, &m_scroll};
    for (int i = 0; i < 3; ++i) {
      Indicator& indicator = *indicators[i];
      indicator = Indicator{};
      int nIndex = -1;
      Bool on = False;
      XkbIndicatorMapRec map{};
      if (atoms[i] == 0 || !XkbGetNamedIndicator(m_display, atoms[i], &nIndex, &on, &map, nullptr)) continue;
      indicator.nIndex = nIndex;
      indicator.bOn = on != False;
      indicator.bDriven = map.mods.mask != 0 || map.groups != 0 || map.ctrls != 0;
    }
  }

  void OnXkbEvent(const XkbEventWire* pEvent) {
    if (pEvent->xkbType == XkbIndicatorMapNotify) {
      ReadIndicators();  // another keyboard map: the bits and keys may have moved
    } else if (pEvent->xkbType == XkbIndicatorStateNotify) {
      const uint32_t state = pEvent->state;
      for (Indicator* pIndicator : {&m_caps, &m_num, &m_scroll})
        if (pIndicator->nIndex >= 0) pIndicator->bOn = (state & (1u << pIndicator->nIndex)) != 0;
    } else {
      return;
    }
    Changed();
  }

  void OnScrollLockKey(bool bPress) {
    // A held key repeats its press without releases: one toggle a press.
    if (bPress && !m_bScrollDown) m_bScrollToggled = !m_bScrollToggled;
    m_bScrollDown = bPress;
    if (bPress && !m_scroll.bDriven) Changed();
  }

  void Changed() {
    if (m_fnChanged) m_fnChanged();
  }

  Display* m_display;
  int m_nXkbEvent;
  Indicator m_caps, m_num, m_scroll;
  bool m_bScrollToggled = false;
  bool m_bScrollDown = false;
  std::function<void()> m_fnChanged;
};

}  // namespace

std::unique_ptr<LockKeySource> MakeX11LockKeySource() {
  Display* display = ApplicationDisplay();
  int nOpcode = 0, nEvent = 0, nError = 0, nMajor = XkbMajorVersion, nMinor = XkbMinorVersion;
  if (display == nullptr || !XkbQueryExtension(display, &nOpcode, &nEvent, &nError, &nMajor, &nMinor)) return nullptr;
  return std::make_unique<X11LockKeys>(display, nEvent);
}

#else

std::unique_ptr<LockKeySource> MakeX11LockKeySource() { return nullptr; }

#endif

}  // namespace orlix::qt
