// The one QApplication the window tests need, made on first use (the test
// executable may or may not bring its own).
#pragma once

#include <QApplication>

#include "platform/qt/input/Application.h"
#include "tests/support/ModalWatchdog.h"

inline void EnsureTestApplication() {
  if (QApplication::instance()) return;
  static int argc = 1;
  static char name[] = "test_platform_qt";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new orlix::qt::Application(argc, argv);
  (void)app;
  ModalWatchdog::Install();
}
