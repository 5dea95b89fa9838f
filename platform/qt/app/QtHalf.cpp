/*
 * Installs the window system, then the bar peers, the view print handler and the frame help
 * handler.
 */
#include "platform/qt/app/QtHalf.h"

#include "platform/qt/bars/BarPeers.h"
#include "platform/qt/help/FrameHelp.h"
#include "platform/qt/print/ViewPrintCommands.h"
#include "platform/qt/windows/QtWindowSystem.h"

void orlix::qt::InstallQtHalf() {
  InstallWindowSystem();
  InstallBarPeers();
  InstallViewPrintHandler();
  InstallFrameHelpHandler();
}
