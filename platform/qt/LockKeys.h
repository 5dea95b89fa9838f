// The state of the keyboard's lock keys, for the status bar's CAP, NUM and
// SCRL panes.
#pragma once

#include <optional>

struct LockKeyState {
  bool bCapsLock = false;
  bool bNumLock = false;
  bool bScrollLock = false;
};

// The real state on an X11 display; nothing where the window system does not
// tell (the panes then stay blank).
std::optional<LockKeyState> QueryLockKeyState();
