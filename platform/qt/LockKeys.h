// The state of the keyboard's lock keys, for the status bar's CAP, NUM and
// SCRL panes.
#pragma once

#include <optional>

#include "platform/core/Types.h"

// Whether the lock key VK_CAPITAL, VK_NUMLOCK or VK_SCROLL is on: the real
// state on an X11 display, the compositor's word on Wayland; nothing where
// the window system does not tell (the panes then stay blank) or for
// another key. Each call asks the window system for that one key only.
std::optional<bool> QueryLockKey(UINT nVirtKey);
