// The lock keys' state on a Wayland display, for the status bar's panes.
#pragma once

#include <functional>
#include <optional>

#include "platform/core/Types.h"

// Whether VK_CAPITAL, VK_NUMLOCK or VK_SCROLL is on, as the compositor last
// told the program's keyboard; nothing for another key, or where the
// program does not run on Wayland. No X call.
std::optional<bool> QueryWaylandLockKey(UINT nVirtKey);

// Called on the user-interface thread when the state changes with no key or
// click of the program's to start the panes' update: the compositor sends a
// key's modifiers after the key, and sends the state anew on the focus's
// return. One handler; an empty one removes it.
void SetWaylandLockKeyChangeHandler(std::function<void()> onChange);
