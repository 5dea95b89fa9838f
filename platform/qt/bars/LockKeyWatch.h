// The lock-key panes follow keys pressed in other programs too. Internal to
// platform/qt.
#pragma once

#include "platform/core/Types.h"

namespace orlix::qt {

// Whether nID is the command of a lock-key pane (CAP, NUM, SCRL).
bool IsLockKeyPane(UINT nID);
// From now on, each change of a lock key's state schedules every frame's
// update pass, which updates the panes.
void WatchLockKeysForPanes();

}  // namespace orlix::qt
