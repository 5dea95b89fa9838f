// Qt's Wayland plugin says so on standard error each time a window asks for
// what Wayland leaves to the compositor: activating a window, or grabbing
// the pointer for a toolbar that is dragged off. The compositor then does
// what it does, which is what the program wants there; these notices are
// not for the user.
#pragma once

#include <QString>

namespace orlix::qt {

// Whether a logged message is one of those notices of the Wayland plugin
// (the platform of that name); Qt logs them without a category of their own.
bool IsWaylandPlacementNotice(const QString& platformName, const QString& message);

}  // namespace orlix::qt
