// The window tests' main: a process of its own (home, settings, no print
// service), one QApplication, headless unless a display is asked for, no
// real message boxes, and no modal window left open for good.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>
#include <memory>

#include "platform/core/CWinApp.h"
#include "platform/qt/app/QtAppHost.h"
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
  // The program's application object, on Qt as the entry point puts it.
  if (CWinApp* pApp = AfxGetApp()) pApp->SetAppHost(std::make_unique<orlix::qt::QtAppHost>());
  const int nResult = RUN_ALL_TESTS();
  // As the program does: windows and documents go while Qt is still there.
  if (CWinApp* pApp = AfxGetApp()) pApp->CloseAllDocuments(TRUE);
  return nResult;
}
