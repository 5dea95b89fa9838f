// The printing commands behind CView and CWinApp: Print (with the print
// dialog), Print Direct (without), Print Preview and Print Setup, over the
// application's one printer setting. They need Qt's print support, which
// most runs never use: the program loads them, as the print module
// (print.so), with its first printing command; the tests load the same.
#pragma once

#include "platform/core/Types.h"
#include "platform/qt/print/PrintRequest.h"

class CPrintInfo;
class CView;
class QWidget;

namespace orlix::qt {

class PrintCommands {
public:
  virtual ~PrintCommands() = default;

  // CView::DoPreparePrinting: no dialog for preview; for a direct job the
  // printer of the request in force or the setting's (a message and FALSE
  // when there is none); otherwise the print dialog, FALSE when it is
  // cancelled.
  virtual BOOL PreparePrinting(CView& view, CPrintInfo& info) = 0;

  // CView::OnFilePrint: bDirect for Print Direct; gives how the job ended.
  // Print while the frame is in preview leaves preview and prints from the
  // view, as the preview's Print button does (None: nothing was printed
  // yet).
  virtual PrintOutcome FilePrint(CView& view, BOOL bDirect) = 0;

  // CView::OnFilePrintPreview: the view's frame goes into preview mode.
  virtual void FilePrintPreview(CView& view) = 0;

  // CWinApp::OnFilePrintSetup: the set-up dialog over the shared setting.
  virtual void FilePrintSetup(QWidget* pParent) = 0;
};

// The commands in use: the print module's, loaded on the first call. Null
// where the module cannot be loaded (a broken installation; it says why on
// standard error).
PrintCommands* PrintCommandsInUse();
// The commands in use, or null after telling the user that printing is not
// available.
PrintCommands* PrintCommandsOrSayWhy();

}  // namespace orlix::qt

// The print module's entry: its commands, made on the first call.
extern "C" [[gnu::visibility("default")]] orlix::qt::PrintCommands* OrlixPrintCommands();
