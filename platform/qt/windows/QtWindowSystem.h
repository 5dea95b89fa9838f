// The Qt half as the window classes' window system (platform/core/WindowSystem.h).
#pragma once

namespace orlix::qt {

// The program's start installs it before any window is made.
void InstallWindowSystem();

}  // namespace orlix::qt
