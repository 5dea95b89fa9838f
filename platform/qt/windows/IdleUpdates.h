// When the registered frames' update passes run: after each user action
// that can have changed a command's state. Internal to platform/qt.
#pragma once

class CFrameWnd;

namespace orlix::qt {

// From now on, the events the program sees schedule the frames' passes.
// Once, with the application object.
void WatchForIdleUpdates();
// The frame's passes are no longer counted.
void ForgetIdleUpdates(const CFrameWnd* pFrame);

}  // namespace orlix::qt
