// A focus event for a window that holds the X server's keyboard focus but
// that Qt does not take as the focus window.
#pragma once

class QWidget;

namespace orlix::qt {

// When the X server's keyboard focus is on pWindow's own X window, moves it
// to pVia's (another window of the program) and straight back: the X server
// reports the focus coming to pWindow, and Qt's platform layer takes pWindow
// as the focus window again, sending it the keys. Asking for pWindow's
// activation would not: the focus is there already, so no event comes.
// False, doing nothing, where the focus is elsewhere or there is no X server.
bool BounceXFocusBackTo(QWidget* pWindow, QWidget* pVia);

}  // namespace orlix::qt
