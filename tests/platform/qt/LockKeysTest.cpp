/*
 * Checks that the lock key query gives a value under Qt's xcb platform and an empty optional under
 * any other platform plugin.
 */
#include "platform/qt/LockKeys.h"

#include <gtest/gtest.h>

#include <QGuiApplication>

#include "PaintingTestApp.h"

namespace {

TEST(LockKeysTest, StateIsKnownOnlyWhereTheWindowSystemTellsIt) {
  EnsureTestApplication();
  const auto state = QueryLockKeyState();
  if (QGuiApplication::platformName() == QLatin1String("xcb")) {
    EXPECT_TRUE(state.has_value());
  } else {
    EXPECT_FALSE(state.has_value()) << QGuiApplication::platformName().toStdString();
  }
}

}  // namespace
