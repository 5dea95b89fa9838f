#include "platform/qt/input/KeyMessage.h"

#include <QKeyEvent>
#include <algorithm>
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
// another key on its way), each with its message.
std::vector<std::pair<const QKeyEvent*, KeyMessage>>& Deliveries() {
  static std::vector<std::pair<const QKeyEvent*, KeyMessage>> deliveries;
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
  return it != Deliveries().rend() ? it->second : Translate(event);
}

KeyDelivery::KeyDelivery(const QKeyEvent& event) {
  if (FindDelivery(event) != Deliveries().rend()) return;
  Deliveries().emplace_back(&event, Translate(event));
  m_bOwn = true;
}

KeyDelivery::~KeyDelivery() {
  if (m_bOwn) Deliveries().pop_back();
}

}  // namespace orlix::qt
