#include "platform/qt/bars/WaylandLockKeys.h"

#include <QAbstractEventDispatcher>
#include <QGuiApplication>
#include <qpa/qplatformnativeinterface.h>
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>

#include "platform/core/StandardIds.h"
#include "platform/qt/bars/XkbLockState.h"

namespace orlix::qt {

namespace {

std::function<void()> g_onChange;

// A keyboard of our own on Qt's connection to the compositor. The
// compositor sends the keyboard's map, its modifiers and its keys to every
// keyboard of the client that has the focus, so this one hears what Qt's
// does. Its events wait in a queue of their own until a query reads them,
// so Qt's dispatching is never disturbed.
class WaylandKeyboard {
public:
  explicit WaylandKeyboard(wl_display* display) : m_display(display), m_queue(wl_display_create_queue(display)) {
    auto* wrapper = static_cast<wl_display*>(wl_proxy_create_wrapper(display));
    m_registry = wl_display_get_registry(wrapper);
    wl_proxy_wrapper_destroy(wrapper);
    wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(m_registry), m_queue);
    wl_registry_add_listener(m_registry, &kRegistryListener, this);
    // The globals, then the seat's capabilities.
    wl_display_roundtrip_queue(m_display, m_queue);
    wl_display_roundtrip_queue(m_display, m_queue);
    // The compositor may send the modifiers a key changed after the key
    // itself, or change them while no key reaches the program; whenever the
    // event loop wakes, the queue is read and a change is told.
    if (auto* pDispatcher = QAbstractEventDispatcher::instance())
      m_awake = QObject::connect(pDispatcher, &QAbstractEventDispatcher::awake, [this] { OnAwake(); });
  }

  ~WaylandKeyboard() {
    QObject::disconnect(m_awake);
    if (m_keyboard != nullptr) wl_keyboard_destroy(m_keyboard);
    if (m_seat != nullptr) wl_seat_destroy(m_seat);
    wl_registry_destroy(m_registry);
    wl_event_queue_destroy(m_queue);
  }

  std::optional<bool> IsOn(UINT nVirtKey) {
    wl_display_dispatch_queue_pending(m_display, m_queue);
    m_shown = Snapshot();
    return m_state.IsOn(nVirtKey);
  }

  wl_display* display() const { return m_display; }

private:
  static void OnGlobal(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t version) {
    auto* self = static_cast<WaylandKeyboard*>(data);
    if (self->m_seat != nullptr || std::strcmp(interface, wl_seat_interface.name) != 0) return;
    self->m_seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, std::min(version, 4u)));
    wl_seat_add_listener(self->m_seat, &kSeatListener, self);
  }
  static void OnGlobalRemove(void*, wl_registry*, uint32_t) {}

  static void OnCapabilities(void* data, wl_seat* seat, uint32_t capabilities) {
    auto* self = static_cast<WaylandKeyboard*>(data);
    const bool bHasKeyboard = (capabilities & WL_SEAT_CAPABILITY_KEYBOARD) != 0;
    if (bHasKeyboard && self->m_keyboard == nullptr) {
      self->m_keyboard = wl_seat_get_keyboard(seat);
      wl_keyboard_add_listener(self->m_keyboard, &kKeyboardListener, self);
    } else if (!bHasKeyboard && self->m_keyboard != nullptr) {
      wl_keyboard_destroy(self->m_keyboard);
      self->m_keyboard = nullptr;
    }
  }
  static void OnSeatName(void*, wl_seat*, const char*) {}

  static void OnKeymap(void* data, wl_keyboard*, uint32_t format, int32_t fd, uint32_t size) {
    auto* self = static_cast<WaylandKeyboard*>(data);
    void* map =
        format == WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1 ? ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0) : MAP_FAILED;
    ::close(fd);
    if (map == MAP_FAILED) {
      self->m_state.SetKeymap({});
      return;
    }
    // The text may end in its terminating zero.
    std::string_view text(static_cast<const char*>(map), size);
    if (const size_t end = text.find('\0'); end != std::string_view::npos) text = text.substr(0, end);
    self->m_state.SetKeymap(text);
    ::munmap(map, size);
  }
  static void OnEnter(void*, wl_keyboard*, uint32_t, wl_surface*, wl_array*) {}
  static void OnLeave(void*, wl_keyboard*, uint32_t, wl_surface*) {}
  static void OnKey(void* data, wl_keyboard*, uint32_t, uint32_t, uint32_t key, uint32_t state) {
    static_cast<WaylandKeyboard*>(data)->m_state.Key(key, state == WL_KEYBOARD_KEY_STATE_PRESSED);
  }
  static void OnModifiers(void* data, wl_keyboard*, uint32_t, uint32_t depressed, uint32_t latched, uint32_t locked,
                          uint32_t group) {
    static_cast<WaylandKeyboard*>(data)->m_state.UpdateModifiers(depressed, latched, locked, group);
  }
  static void OnRepeatInfo(void*, wl_keyboard*, int32_t, int32_t) {}

  static constexpr wl_registry_listener kRegistryListener{OnGlobal, OnGlobalRemove};
  static constexpr wl_seat_listener kSeatListener{OnCapabilities, OnSeatName};
  static constexpr wl_keyboard_listener kKeyboardListener{OnKeymap, OnEnter, OnLeave, OnKey, OnModifiers, OnRepeatInfo};

  wl_display* m_display;
  wl_event_queue* m_queue;
  wl_registry* m_registry = nullptr;
  wl_seat* m_seat = nullptr;
  using Snapshot_t = std::array<std::optional<bool>, 3>;
  Snapshot_t Snapshot() const { return {m_state.IsOn(VK_CAPITAL), m_state.IsOn(VK_NUMLOCK), m_state.IsOn(VK_SCROLL)}; }
  void OnAwake() {
    if (wl_display_dispatch_queue_pending(m_display, m_queue) <= 0 || Snapshot() == m_shown) return;
    m_shown = Snapshot();
    if (g_onChange) g_onChange();
  }

  wl_keyboard* m_keyboard = nullptr;
  orlix::qt::XkbLockState m_state;
  Snapshot_t m_shown;  // as the last query or change told it
  QMetaObject::Connection m_awake;
};

wl_display* QtWaylandDisplay() {
  QPlatformNativeInterface* pNative = QGuiApplication::platformNativeInterface();
  return pNative ? static_cast<wl_display*>(pNative->nativeResourceForIntegration("wl_display")) : nullptr;
}

WaylandKeyboard* Keyboard() {
  static WaylandKeyboard* pKeyboard = nullptr;
  wl_display* display = QtWaylandDisplay();
  if (display == nullptr) return nullptr;
  if (pKeyboard == nullptr || pKeyboard->display() != display) {
    // Made once a connection; it goes before Qt closes the connection.
    pKeyboard = new WaylandKeyboard(display);
    QObject::connect(qGuiApp, &QCoreApplication::aboutToQuit, [] {
      delete pKeyboard;
      pKeyboard = nullptr;
    });
  }
  return pKeyboard;
}

// The compositor's word, where the program runs on Wayland.
class WaylandLockKeySource : public LockKeySource {
public:
  std::optional<bool> IsOn(UINT nVirtKey) const override {
    if (qGuiApp == nullptr || !QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
      return std::nullopt;
    WaylandKeyboard* pKeyboard = Keyboard();
    return pKeyboard != nullptr ? pKeyboard->IsOn(nVirtKey) : std::nullopt;
  }
  void SetChangedHandler(std::function<void()> fnChanged) override { g_onChange = std::move(fnChanged); }
};

}  // namespace

LockKeySource* OrlixMakeWaylandLockKeySource() { return new WaylandLockKeySource; }

}  // namespace orlix::qt
