/*
 * Recognises two log messages of Qt's Wayland plugin by their exact text; on a platform whose name
 * does not begin with "wayland" nothing matches.
 */
#include "platform/qt/app/WaylandNotices.h"

namespace orlix::qt {

bool IsWaylandPlacementNotice(const QString& platformName, const QString& message) {
  if (!platformName.startsWith(QLatin1String("wayland"))) return false;
  static const char* const kNotices[] = {
      "This plugin supports grabbing the mouse only for popup windows",
      "Wayland does not support QWindow::requestActivate()",
  };
  for (const char* pszNotice : kNotices)
    if (message == QLatin1String(pszNotice)) return true;
  return false;
}

}  // namespace orlix::qt
