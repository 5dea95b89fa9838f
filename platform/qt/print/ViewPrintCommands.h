// The views' printing commands on the print commands in use: the views'
// print handler (platform/core/WindowCommandHandlers.h).
#pragma once

namespace orlix::qt {

// The program's start installs it.
void InstallViewPrintHandler();

}  // namespace orlix::qt
