// The bars room as the window system's maker of bar peers
// (windows/BarPeerMaker.h).
#pragma once

namespace orlix::qt {

// The program's start installs it.
void InstallBarPeers();

}  // namespace orlix::qt
