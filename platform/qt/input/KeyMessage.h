// A Qt key event as the framework's key message. The event's delivery
// begins as it enters the application; the first handler on its way that
// asks has the event translated, and every later one is handed the same
// message: the frames' key filter, the focused window, its parents.
// Internal to platform/qt.
#pragma once

#include "platform/core/Types.h"

class QKeyEvent;

namespace orlix::qt {

// WM_KEYDOWN/WM_KEYUP, or WM_SYSKEYDOWN/WM_SYSKEYUP for keys pressed with Alt
// held and for F10.
struct KeyMessage {
  UINT message = 0;
  UINT nVirtKey = 0;  // 0 when the key has no virtual-key code
  LPARAM lParam = 0;  // repeat count 1, scan code, previous-state and transition bits
};

// The message of a key press or release: while the event is delivered, the
// one made for its delivery (KeyDelivery); otherwise one made now.
KeyMessage KeyMessageOf(const QKeyEvent& event);

// For its lifetime, the key event is being delivered: KeyMessageOf gives
// one message for it however many handlers ask. Where the event's delivery
// had begun already, it changes nothing.
class KeyDelivery {
public:
  explicit KeyDelivery(const QKeyEvent& event);
  ~KeyDelivery();
  KeyDelivery(const KeyDelivery&) = delete;
  KeyDelivery& operator=(const KeyDelivery&) = delete;

private:
  bool m_bOwn = false;  // whether this delivery made the message
};

}  // namespace orlix::qt
