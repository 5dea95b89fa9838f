#include "platform/qt/input/KeyMessage.h"

#include <QKeyEvent>
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "platform/core/StandardIds.h"
#include "platform/qt/input/VirtualKeys.h"

namespace orlix::qt {
namespace {

KeyMessage Translate(const QKeyEvent& event) {
  const bool bPress = event.type() != QEvent::KeyRelease;
  KeyMessage msg;
  msg.nVirtKey = VirtualKeyFromQtKey(event);
  const bool bAlt = (event.modifiers() & Qt::AltModifier) != 0 || event.key() == Qt::Key_Alt;
  const bool bSystem = IsSystemKey(event, msg.nVirtKey);
  if (bPress)
    msg.message = bSystem ? WM_SYSKEYDOWN : WM_KEYDOWN;
  else
    msg.message = bSystem ? WM_SYSKEYUP : WM_KEYUP;
  // Bits: 0-15 repeat count (each auto-repeat is its own message), 16-23 scan
  // code, 29 Alt held, 30 key was down before, 31 key is being released.
  DWORD lParam = 1u;
  lParam |= (event.nativeScanCode() & 0xFFu) << 16;
  if (bAlt) lParam |= 1u << 29;
  if (!bPress || event.isAutoRepeat()) lParam |= 1u << 30;
  if (!bPress) lParam |= 1u << 31;
  msg.lParam = static_cast<LPARAM>(lParam);
  return msg;
}

// The key events being delivered, the innermost last (a handler may send
// another key on its way), each with its message once a handler has asked
// for it: keys that no handler of the framework's sees (those typed into a
// text field) are not translated at all.
std::vector<std::pair<const QKeyEvent*, std::optional<KeyMessage>>>& Deliveries() {
  static std::vector<std::pair<const QKeyEvent*, std::optional<KeyMessage>>> deliveries;
  return deliveries;
}

auto FindDelivery(const QKeyEvent& event) {
  auto& deliveries = Deliveries();
  return std::find_if(deliveries.rbegin(), deliveries.rend(),
                      [&event](const auto& delivery) { return delivery.first == &event; });
}

}  // namespace

KeyMessage KeyMessageOf(const QKeyEvent& event) {
  const auto it = FindDelivery(event);
  if (it == Deliveries().rend()) return Translate(event);
  if (!it->second) it->second = Translate(event);
  return *it->second;
}

KeyDelivery::KeyDelivery(const QKeyEvent& event) {
  if (FindDelivery(event) != Deliveries().rend()) return;
  Deliveries().emplace_back(&event, std::nullopt);
  m_bOwn = true;
}

KeyDelivery::~KeyDelivery() {
  if (m_bOwn) Deliveries().pop_back();
}

}  // namespace orlix::qt
