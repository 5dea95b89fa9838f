/*
 * Pins down which log messages count as the Wayland plugin's placement notices, judged by platform
 * name and message text together.
 */
#include "platform/qt/app/WaylandNotices.h"

#include <gtest/gtest.h>

namespace {

TEST(WaylandNoticesTest, OnlyThePluginsPlacementNoticesAreKnown) {
  // The text must match as a whole, so ", and more" at the end spoils it; "wayland-egl" counts as
  // Wayland, while xcb with a known text does not.
  const struct {
    const char* platform;
    const char* message;
    bool bNotice;
  } cases[] = {
      {"wayland", "This plugin supports grabbing the mouse only for popup windows", true},
      {"wayland-egl", "Wayland does not support QWindow::requestActivate()", true},
      {"wayland", "Failed to create wl_display (No such file or directory)", false},
      {"wayland", "This plugin supports grabbing the mouse only for popup windows, and more", false},
      {"xcb", "This plugin supports grabbing the mouse only for popup windows", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(orlix::qt::IsWaylandPlacementNotice(QString::fromLatin1(c.platform), QString::fromLatin1(c.message)),
              c.bNotice)
        << c.platform << ": " << c.message;
}

}  // namespace
