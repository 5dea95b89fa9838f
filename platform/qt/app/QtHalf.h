// The Qt half's part in the face: the window system the window classes make
// their windows with (and its maker of the bars' peers), the views' print
// commands and the frames' help commands. The program's start installs them once Qt's application object
// is made, and so do the tests' mains.
#pragma once

namespace orlix::qt {

void InstallQtHalf();

}  // namespace orlix::qt
