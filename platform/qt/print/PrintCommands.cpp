#include "platform/qt/print/PrintCommands.h"

#include <QLayout>
#include <QPrinter>
#include <QWidget>

#include "platform/core/CFrameWnd.h"
#include "platform/core/CPrintInfo.h"
#include "platform/core/CView.h"
#include "platform/core/MessageBox.h"
#include "platform/qt/print/PrintJob.h"
#include "platform/qt/print/PrintPreviewMode.h"
#include "platform/qt/print/PrintRequest.h"
#include "platform/qt/print/PrinterSetting.h"
#include "platform/qt/strings/QtStrings.h"
#include "platform/qt/windows/WidgetHandle.h"

namespace orlix::qt {

namespace {

QWidget* DialogParent(const CView& view) { return view.m_hWnd != nullptr ? WidgetOf(view)->window() : nullptr; }

void Tell(const QString& message) { AfxMessageBox(ToCString(message), MB_OK | MB_ICONEXCLAMATION); }

BOOL PreparePrinting(CView& view, CPrintInfo& info) {
  PrinterSetting& setting = PrinterSetting::Shared();
  if (info.m_bPreview) return TRUE;
  if (info.m_bDirect) {
    const PrintRequest* pRequest = PrintRequest::Current();
    const QString problem = setting.PrepareDirectJob(pRequest != nullptr ? pRequest->DirectPrinter() : QString());
    if (!problem.isEmpty()) {
      Tell(problem);
      return FALSE;
    }
    return TRUE;
  }
  setting.NameJob(JobTitle(view));
  return setting.RunPrintDialog(DialogParent(view)) ? TRUE : FALSE;
}

PrintOutcome FilePrint(CView& view, BOOL bDirect) {
  // Print from preview is the preview's Print: it leaves preview first.
  CFrameWnd* pFrame = view.GetParentFrame();
  if (PrintPreviewMode* pMode = pFrame != nullptr ? PrintPreviewMode::Of(*pFrame) : nullptr; pMode && !bDirect) {
    pMode->Print();
    return PrintOutcome::None;
  }
  CPrintInfo info;
  info.m_bDirect = bDirect;
  // A direct job stops short only for want of its printer; otherwise the
  // print dialog was cancelled.
  if (!view.OnPreparePrinting(&info)) return bDirect ? PrintOutcome::Failed : PrintOutcome::Cancelled;
  // A window never shown has not laid out its view yet: the page is drawn
  // from the client area the view will have.
  if (QWidget* pWindow = view.m_hWnd != nullptr ? WidgetOf(view)->window() : nullptr) {
    if (!pWindow->isVisible() && pWindow->layout() != nullptr) pWindow->layout()->activate();
  }
  QPrinter& printer = PrinterSetting::Shared().Printer();
  QString problem;
  if (!RunPrintJob(view, info, printer, &problem)) {
    const QString target =
        printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName() : printer.printerName();
    QString message = QObject::tr("The page could not be printed on \"%1\".").arg(target);
    if (!problem.isEmpty()) message += QLatin1Char(' ') + problem;
    Tell(message);
    return PrintOutcome::Failed;
  }
  return PrintOutcome::Printed;
}

void FilePrintPreview(CView& view) {
  CFrameWnd* pFrame = view.GetParentFrame();
  if (pFrame == nullptr) return;
  PrintPreviewMode::Begin(*pFrame, view);
}

void FilePrintSetup(QWidget* pParent) { PrinterSetting::Shared().RunSetupDialog(pParent); }

// The commands over Qt's print support, as the module's entry gives them.
class QtPrintCommands : public PrintCommands {
public:
  BOOL PreparePrinting(CView& view, CPrintInfo& info) override { return orlix::qt::PreparePrinting(view, info); }
  PrintOutcome FilePrint(CView& view, BOOL bDirect) override { return orlix::qt::FilePrint(view, bDirect); }
  void FilePrintPreview(CView& view) override { orlix::qt::FilePrintPreview(view); }
  void FilePrintSetup(QWidget* pParent) override { orlix::qt::FilePrintSetup(pParent); }
};

}  // namespace

}  // namespace orlix::qt

orlix::qt::PrintCommands* OrlixPrintCommands() {
  static orlix::qt::QtPrintCommands commands;
  return &commands;
}
