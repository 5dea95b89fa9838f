#include "platform/qt/bars/LockKeyWatch.h"

#include "platform/core/StandardIds.h"
#include "platform/qt/bars/LockKeys.h"
#include "platform/qt/windows/FrameRegistry.h"

namespace orlix::qt {

bool IsLockKeyPane(UINT nID) { return nID >= ID_INDICATOR_CAPS && nID <= ID_INDICATOR_SCRL; }

void WatchLockKeysForPanes() {
  static bool bWatching = false;
  if (bWatching) return;
  bWatching = true;
  WatchLockKeys(ScheduleIdleUpdates);
}

}  // namespace orlix::qt
