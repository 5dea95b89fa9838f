// A Qt key event as the framework's key message. The event is translated
// once, as it enters the application, and the message goes with it to every
// handler that asks while it is delivered: the frames' key filter, the
// focused window, its parents. Internal to platform/qt.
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
// one made as it entered (KeyDelivery); otherwise one made now.
KeyMessage KeyMessageOf(const QKeyEvent& event);

// For its lifetime, the key event is being delivered with its message, made
// here unless the event's delivery had begun already.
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
