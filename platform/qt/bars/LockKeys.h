// The state of the keyboard's lock keys, for the status bar's CAP, NUM and
// SCRL panes.
#pragma once

#include <functional>
#include <optional>

#include "platform/core/Types.h"

namespace orlix::qt {

// Where the lock keys' state comes from on one window system. A source keeps
// the state as the window system reports it, so reading it never waits.
class LockKeySource {
public:
  virtual ~LockKeySource() = default;
  // Whether VK_CAPITAL, VK_NUMLOCK or VK_SCROLL is on; nothing for a key the
  // source cannot tell.
  virtual std::optional<bool> IsOn(UINT nVirtKey) const = 0;
  // fnChanged runs whenever a lock key's state changes, whichever program
  // the key was pressed in.
  virtual void SetChangedHandler(std::function<void()> fnChanged) = 0;
};

// Whether the lock key VK_CAPITAL, VK_NUMLOCK or VK_SCROLL is on: the real
// state on an X11 display, the compositor's word on Wayland; nothing where
// the window system does not tell (the panes then stay blank) or for
// another key.
std::optional<bool> QueryLockKey(UINT nVirtKey);

// fnChanged runs whenever the state QueryLockKey reports changes.
void WatchLockKeys(std::function<void()> fnChanged);

}  // namespace orlix::qt
