// The window tests' main: a process of its own (home, settings, no print
// service), one QApplication, headless unless a display is asked for, no
// real message boxes, and no modal window left open for good.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "platform/qt/app/CWinApp.h"
#include "platform/qt/input/Application.h"
#include "tests/support/IsolatedProcess.h"
#include "tests/support/ModalWatchdog.h"
#include "tests/support/RecordingMessageBox.h"

int main(int argc, char** argv) {
  if (IsolateTestProcess().empty()) return 1;
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  orlix::qt::Application app(argc, argv);
  QApplication::setStyle(QStringLiteral("Fusion"));
  ModalWatchdog::Install();
  ::testing::InitGoogleTest(&argc, argv);
  RecordingMessageBox boxes;
  const int nResult = RUN_ALL_TESTS();
  // As the program does: windows and documents go while Qt is still there.
  if (CWinApp* pApp = AfxGetApp()) pApp->CloseAllDocuments(TRUE);
  return nResult;
}
