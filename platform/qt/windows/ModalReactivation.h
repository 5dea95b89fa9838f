// A frame becomes active again when a modal window over it closes. Internal
// to platform/qt.
#pragma once

class QWidget;

namespace orlix::qt {

// From now on, a modal window that closes (or one marked below) leaves its
// frame active, or the first registered frame that is shown. Once, with the
// application object.
void WatchModalWindows();
// The window, though not modal, hands the activation back as a modal one
// does when it closes (the help window).
void ReactivateFrameWhenClosed(QWidget* pWindow);

}  // namespace orlix::qt
