// The view's printing commands, handed to the print commands in use; the
// handler installs itself as the program starts (the build keeps this
// object in every program of the half).
#include "platform/core/CView.h"
#include "platform/core/MessageBox.h"
#include "platform/core/StandardIds.h"
#include "platform/core/WindowCommandHandlers.h"
#include "platform/core/resources/Resources.h"
#include "platform/qt/print/PrintCommands.h"
#include "platform/qt/print/PrintRequest.h"

orlix::qt::PrintCommands* orlix::qt::PrintCommandsOrSayWhy() {
  PrintCommands* pCommands = PrintCommandsInUse();
  CString strText;
  if (pCommands == nullptr && AfxLoadString(AFX_IDP_NO_PRINTING, strText))
    AfxMessageBox(strText, MB_OK | MB_ICONEXCLAMATION);
  return pCommands;
}

namespace orlix::qt {

namespace {

class ViewPrintHandler final : public CViewPrintHandler {
public:
  BOOL PreparePrinting(CView& view, CPrintInfo& info) override {
    PrintCommands* pCommands = PrintCommandsOrSayWhy();
    return pCommands != nullptr && pCommands->PreparePrinting(view, info);
  }

  void FilePrint(CView& view, BOOL bDirect) override {
    // The command's sender learns the outcome through its request, if it
    // made one.
    PrintCommands* pCommands = PrintCommandsOrSayWhy();
    const PrintOutcome outcome = pCommands != nullptr ? pCommands->FilePrint(view, bDirect) : PrintOutcome::Failed;
    if (PrintRequest* pRequest = PrintRequest::Current()) pRequest->SetOutcome(outcome);
  }

  void FilePrintPreview(CView& view) override {
    if (PrintCommands* pCommands = PrintCommandsOrSayWhy()) pCommands->FilePrintPreview(view);
  }
};

ViewPrintHandler g_handler;

}  // namespace

}  // namespace orlix::qt

// Installed as the program starts; the build names this to keep the object
// in each program.
extern "C" const bool orlix_qt_print_handler_installed = (AfxSetViewPrintHandler(&orlix::qt::g_handler), true);
