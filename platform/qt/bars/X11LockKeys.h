// The lock keys' state on an X11 display, kept from the XKB indicator
// events. Internal to platform/qt.
#pragma once

#include <memory>

#include "platform/qt/bars/LockKeys.h"

namespace orlix::qt {

// Reads the indicators once and from then on follows the server's
// indicator-change events; null without an X11 display.
std::unique_ptr<LockKeySource> MakeX11LockKeySource();

}  // namespace orlix::qt
