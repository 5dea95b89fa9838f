/*
 * Checks that the Caps Lock query holds a value, on or off, under xcb and is empty on other
 * platforms.
 */
#include "platform/qt/bars/LockKeys.h"

#include <gtest/gtest.h>

#include <QGuiApplication>

#include "platform/core/StandardIds.h"
#include "tests/platform/qt/PaintingTestApp.h"

using orlix::qt::QueryLockKey;

namespace {

TEST(LockKeysTest, StateIsKnownOnlyWhereTheWindowSystemTellsIt) {
  // The platform name is known only once the application object exists.
  EnsureTestApplication();
  const auto state = QueryLockKey(VK_CAPITAL);
  if (QGuiApplication::platformName() == QLatin1String("xcb")) {
    EXPECT_TRUE(state.has_value());
  } else {
    EXPECT_FALSE(state.has_value()) << QGuiApplication::platformName().toStdString();
  }
}

}  // namespace
