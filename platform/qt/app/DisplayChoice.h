// Which of Qt's window-system plugins the program starts on, and the words
// for what it tried when none of them could open a display. Plain strings:
// the choice is made before Qt is there.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace orlix::qt {

// Reads an environment variable; empty when it is not set.
using EnvironmentLookup = std::function<std::string(const char*)>;

// What chooses the display: the environment, and the values of Qt's own
// "-platform" and "-display" arguments (empty when not given).
struct DisplayRequest {
  EnvironmentLookup environment;
  std::string platformArgument;
  std::string displayArgument;
};

// The plugin list to hand Qt when neither "-platform" nor QT_QPA_PLATFORM
// chooses one: the Wayland compositor where one is named, then the X
// display where one is named ("wayland;xcb", "wayland", "xcb"); empty when
// something else chooses.
std::string DefaultPlatforms(const DisplayRequest& request);

// The plugins Qt will try, in order (";" separates fallbacks, ":" starts a
// plugin's options).
std::vector<std::string> PlatformNames(const DisplayRequest& request);

// False when every plugin Qt would try needs a display that is not named.
bool DisplayNamed(const DisplayRequest& request);

// What the plugins tried, in words: "the Wayland socket /run/user/1000/
// wayland-0 and the X display :0". Empty when a plugin that needs no
// display server is among them.
std::string DisplaysTried(const DisplayRequest& request);

}  // namespace orlix::qt
