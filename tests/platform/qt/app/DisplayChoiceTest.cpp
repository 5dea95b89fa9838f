/*
 * Checks how the environment and the -platform and -display values decide the default platform
 * list, whether a display counts as named, and the wording of the places tried. Each table row
 * becomes a DisplayRequest through RequestFor, whose lookup answers from the row's own map, and
 * the three functions are then asked about that same request. No display is opened.
 */
#include "platform/qt/app/DisplayChoice.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using orlix::qt::DisplayRequest;

struct Case {
  const char* what;
  std::map<std::string, std::string> env;
  std::string platformArgument, displayArgument;
  std::string defaults;  // DefaultPlatforms
  bool bNamed;           // DisplayNamed
  std::string tried;     // DisplaysTried
};

// The lookup holds its own copy of the map, so the request does not depend on the row's lifetime.
// A missing variable reads as an empty string.
DisplayRequest RequestFor(const Case& c) {
  auto env = c.env;
  return {[env](const char* name) {
            auto it = env.find(name);
            return it == env.end() ? std::string() : it->second;
          },
          c.platformArgument, c.displayArgument};
}

TEST(DisplayChoiceTest, WaylandFirstWhereNamedAndOverridesHold) {
  const std::string run = "/run/user/7";
  // With an explicit platform the default list is empty, and only that platform's display counts:
  // "-platform wayland" with DISPLAY=:0 is still unnamed. In the last row the offscreen fallback
  // needs no display, so the answer is true and there is no place to report.
  const Case cases[] = {
      {"nothing named", {}, "", "", "xcb", false, "an X display (DISPLAY is not set)"},
      {"X only", {{"DISPLAY", ":3"}}, "", "", "xcb", true, "the X display :3"},
      {"Wayland only",
       {{"WAYLAND_DISPLAY", "wayland-1"}, {"XDG_RUNTIME_DIR", run}},
       "",
       "",
       "wayland",
       true,
       "the Wayland socket /run/user/7/wayland-1"},
      {"both: X is the fallback",
       {{"WAYLAND_DISPLAY", "w"}, {"DISPLAY", ":0"}, {"XDG_RUNTIME_DIR", run}},
       "",
       "",
       "wayland;xcb",
       true,
       "the Wayland socket /run/user/7/w and the X display :0"},
      {"a socket path, no runtime folder",
       {{"WAYLAND_DISPLAY", "/tmp/w"}},
       "",
       "",
       "wayland",
       true,
       "the Wayland socket /tmp/w"},
      {"a descriptor", {{"WAYLAND_SOCKET", "5"}}, "", "", "wayland", true, "the Wayland socket on descriptor 5"},
      {"-display names X",
       {{"WAYLAND_DISPLAY", "w"}},
       "",
       ":9",
       "wayland;xcb",
       true,
       "the Wayland socket w (XDG_RUNTIME_DIR is not set) and the X display :9"},
      {"QT_QPA_PLATFORM overrides",
       {{"QT_QPA_PLATFORM", "xcb"}, {"WAYLAND_DISPLAY", "w"}},
       "",
       "",
       "",
       false,
       "an X display (DISPLAY is not set)"},
      {"-platform overrides",
       {{"DISPLAY", ":0"}},
       "wayland",
       "",
       "",
       false,
       "the Wayland socket wayland-0 (XDG_RUNTIME_DIR is not set)"},
      {"options and fallbacks", {{"QT_QPA_PLATFORM", "wayland-egl:opt;offscreen"}}, "", "", "", true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const DisplayRequest request = RequestFor(c);
    EXPECT_EQ(orlix::qt::DefaultPlatforms(request), c.defaults);
    EXPECT_EQ(orlix::qt::DisplayNamed(request), c.bNamed);
    EXPECT_EQ(orlix::qt::DisplaysTried(request), c.tried);
  }
}

}  // namespace
