/*
 * Makes lock-key changes schedule the frames' update passes, registering the handler once for the
 * whole program.
 */
#include "platform/qt/bars/LockKeyWatch.h"

#include "platform/qt/bars/LockKeys.h"
#include "platform/qt/windows/FrameRegistry.h"

namespace orlix::qt {

void WatchLockKeysForPanes() {
  static bool bWatching = false;
  if (bWatching) return;
  bWatching = true;
  WatchLockKeys(ScheduleIdleUpdates);
}

}  // namespace orlix::qt
