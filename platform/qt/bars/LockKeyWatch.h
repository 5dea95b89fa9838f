// The lock-key panes follow keys pressed in other programs too. Internal to
// platform/qt.
#pragma once

namespace orlix::qt {

// From now on, each change of a lock key's state schedules every frame's
// update pass, which updates the panes.
void WatchLockKeysForPanes();

}  // namespace orlix::qt
