// The menu bar's keyboard mode: its first title highlighted, its menus
// closed, the keys going to it until Esc or a command ends the mode and the
// focus goes back where it was. Internal to platform/qt.
#pragma once

class QMenuBar;

namespace orlix::qt {

// Puts the bar in its keyboard mode, or takes it out when it is in it, as a
// lone Alt does.
void ToggleMenuBarMode(QMenuBar* pBar);

}  // namespace orlix::qt
