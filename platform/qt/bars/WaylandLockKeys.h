// The lock keys' state on a Wayland display, for the status bar's panes. It
// is a module of its own (wayland-lock-keys.so), loaded only where the
// program runs on Wayland, so that other runs never load the Wayland client
// library.
#pragma once

#include "platform/qt/bars/LockKeys.h"

namespace orlix::qt {

// The module's entry: a source that tells whether VK_CAPITAL, VK_NUMLOCK or
// VK_SCROLL is on, as the compositor last told the program's keyboard, and
// nothing for another key or where the program does not run on Wayland. No
// X call. Its changed handler runs on the user-interface thread when the
// state changes with no key or click of the program's: the compositor sends
// a key's modifiers after the key, and sends the state anew on the focus's
// return. The caller owns the source.
extern "C" [[gnu::visibility("default")]] LockKeySource* OrlixMakeWaylandLockKeySource();

}  // namespace orlix::qt
