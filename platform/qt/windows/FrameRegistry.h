// The frames that are open, for what concerns them all: their keys, their
// update passes, their activation after a modal window. Internal to
// platform/qt.
#pragma once

#include <vector>

class CFrameWnd;

namespace orlix::qt {

// While a frame is registered, keys pressed in it go to its modes and its
// accelerators first (CFrameWnd::PreTranslateKey), its update pass follows
// the user's actions, and it becomes active again when a modal window it
// owns closes.
void RegisterFrame(CFrameWnd* pFrame);
void UnregisterFrame(CFrameWnd* pFrame);

const std::vector<CFrameWnd*>& RegisteredFrames();
bool IsRegisteredFrame(const CFrameWnd* pFrame);

// Schedules every registered frame's update pass.
void ScheduleIdleUpdates();

}  // namespace orlix::qt
