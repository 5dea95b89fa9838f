#include "platform/qt/print/PrintCommands.h"

#include <QLayout>
#include <QPrinter>
#include <QWidget>

#include "platform/core/MessageBox.h"
#include "platform/qt/windows/CFrameWnd.h"
#include "platform/qt/print/CPrintInfo.h"
#include "platform/qt/windows/CView.h"
#include "platform/qt/print/PrintJob.h"
#include "platform/qt/print/PrintPreviewMode.h"
#include "platform/qt/print/PrinterSetting.h"

namespace orlix::qt {

namespace {

using Outcome = PrinterSetting::Outcome;

QWidget* DialogParent(const CView& view) { return view.m_hWnd != nullptr ? view.m_hWnd->window() : nullptr; }

void Tell(const QString& message) { AfxMessageBox(message.toUtf8().constData(), MB_OK | MB_ICONEXCLAMATION); }

}  // namespace

BOOL PreparePrinting(CView& view, CPrintInfo& info) {
  PrinterSetting& setting = PrinterSetting::Shared();
  if (info.m_bPreview) return TRUE;
  if (info.m_bDirect) {
    const QString problem = setting.PrepareDirectJob(setting.CommandLinePrinter());
    if (!problem.isEmpty()) {
      setting.SetLastOutcome(Outcome::Failed);
      Tell(problem);
      return FALSE;
    }
    return TRUE;
  }
  if (!setting.RunPrintDialog(DialogParent(view))) {
    setting.SetLastOutcome(Outcome::Cancelled);
    return FALSE;
  }
  return TRUE;
}

void FilePrint(CView& view, BOOL bDirect) {
  // Print from preview is the preview's Print: it leaves preview first.
  CFrameWnd* pFrame = view.GetParentFrame();
  if (PrintPreviewMode* pMode = pFrame != nullptr ? PrintPreviewMode::Of(*pFrame) : nullptr; pMode && !bDirect) {
    pMode->Print();
    return;
  }
  PrinterSetting& setting = PrinterSetting::Shared();
  setting.SetLastOutcome(Outcome::None);
  CPrintInfo info;
  info.m_bDirect = bDirect;
  if (!view.OnPreparePrinting(&info)) {
    if (setting.LastOutcome() == Outcome::None) setting.SetLastOutcome(Outcome::Cancelled);
    return;
  }
  // A window never shown has not laid out its view yet: the page is drawn
  // from the client area the view will have.
  if (QWidget* pWindow = view.m_hWnd != nullptr ? view.m_hWnd->window() : nullptr) {
    if (!pWindow->isVisible() && pWindow->layout() != nullptr) pWindow->layout()->activate();
  }
  QPrinter& printer = setting.Printer();
  QString problem;
  if (!RunPrintJob(view, info, printer, &problem)) {
    setting.SetLastOutcome(Outcome::Failed);
    const QString target = printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName()
                                                                         : printer.printerName();
    QString message = QObject::tr("The page could not be printed on \"%1\".").arg(target);
    if (!problem.isEmpty()) message += QLatin1Char(' ') + problem;
    Tell(message);
    return;
  }
  setting.SetLastOutcome(Outcome::Printed);
}

void FilePrintPreview(CView& view) {
  CFrameWnd* pFrame = view.GetParentFrame();
  if (pFrame == nullptr) return;
  PrintPreviewMode::Begin(*pFrame, view);
}

void FilePrintSetup(QWidget* pParent) { PrinterSetting::Shared().RunSetupDialog(pParent); }

}  // namespace orlix::qt

BOOL CView::DoPreparePrinting(CPrintInfo* pInfo) {
  return pInfo != nullptr && orlix::qt::PreparePrinting(*this, *pInfo);
}

void CView::OnFilePrint() {
  // One handler for both: Print Direct goes without the print dialog.
  orlix::qt::FilePrint(*this, GetCurrentCommandID() == ID_FILE_PRINT_DIRECT);
}

void CView::OnFilePrintPreview() { orlix::qt::FilePrintPreview(*this); }
