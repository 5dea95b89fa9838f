// The lock keys' state on a Wayland display, for the status bar's panes.
#pragma once

#include <optional>

#include "platform/core/Types.h"

// Whether VK_CAPITAL, VK_NUMLOCK or VK_SCROLL is on, as the compositor last
// told the program's keyboard; nothing for another key, or where the
// program does not run on Wayland. No X call.
std::optional<bool> QueryWaylandLockKey(UINT nVirtKey);
