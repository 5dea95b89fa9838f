/*
 * Takes a view through one job on a printer and gathers whether it worked. The CPrintInfo is the
 * state both sides share: the view may set the page range or stop the job through it, and the loop
 * hands back the current page and the rectangle to draw in. Failures are collected until the
 * painter has ended, because the outcome is not known before that.
 */
#include "platform/qt/print/PrintJob.h"

#include <QPainter>
#include <QPrinter>

#include "platform/core/CDocument.h"
#include "platform/core/CPrintInfo.h"
#include "platform/core/CView.h"
#include "platform/core/CWinApp.h"
#include "platform/qt/print/PrintServiceAnswer.h"
#include "platform/qt/strings/QtStrings.h"

namespace orlix::qt {

PrinterDC::PrinterDC(QPainter* pPainter, const QRectF& printableArea, QSizeF dpi)
    : PainterDC(pPainter, printableArea, dpi) {
  m_bPrinting = TRUE;
}

QRectF PrintableArea(const QPrinter& printer) {
  // Without full-page mode the painter's origin is the printable area's
  // top-left corner.
  return QRectF(QPointF(0.0, 0.0), printer.pageRect(QPrinter::DevicePixel).size());
}

QString JobTitle(const CView& view) {
  const CDocument* pDoc = view.GetDocument();
  return ToQString(pDoc != nullptr && !pDoc->GetTitle().IsEmpty() ? pDoc->GetTitle() : CString(AfxGetAppName()));
}

bool RunPrintJob(CView& view, CPrintInfo& info, QPrinter& printer, QString* pProblem) {
  // The job, and a PDF's title, bear the document's title.
  printer.setDocName(JobTitle(view));
  QPainter painter;
  // Failing here comes before OnBeginPrinting, so the view never gets a begin without its end.
  if (!painter.begin(&printer)) return false;

  const QRectF area = PrintableArea(printer);
  const QSizeF dpi(printer.logicalDpiX(), printer.logicalDpiY());
  PrinterDC dc(&painter, area, dpi);

  info.m_pPD = &printer;
  info.m_bContinuePrinting = TRUE;
  view.OnBeginPrinting(&dc, &info);

  // Read after OnBeginPrinting, where the view may still set the range. From 2 to 5 within 1 to 3
  // prints pages 2 and 3.
  const UINT nFirst = info.GetFromPage() > info.GetMinPage() ? info.GetFromPage() : info.GetMinPage();
  const UINT nLast = info.GetToPage() < info.GetMaxPage() ? info.GetToPage() : info.GetMaxPage();
  bool bPrinted = true;
  for (info.m_nCurPage = nFirst; info.m_nCurPage <= nLast; ++info.m_nCurPage) {
    view.OnPrepareDC(&dc, &info);
    if (!info.m_bContinuePrinting) break;
    // The painter's begin has already opened the first page.
    if (info.m_nCurPage != nFirst && !printer.newPage()) {
      bPrinted = false;
      break;
    }
    // Converted after OnPrepareDC, which may change the mapping, so m_rectDraw is in the view's
    // logical units.
    POINT corners[2] = {{0, 0}, {static_cast<LONG>(area.width()), static_cast<LONG>(area.height())}};
    dc.DPtoLP(corners, 2);
    info.m_rectDraw = CRect(corners[0].x, corners[0].y, corners[1].x, corners[1].y);
    view.OnPrint(&dc, &info);
    if (info.m_nCurPage == nLast) break;  // no wrap-around at the top of the range
  }

  view.OnEndPrinting(&dc, &info);
  info.m_pPD = nullptr;
  if (!painter.end()) bPrinted = false;
  if (printer.printerState() == QPrinter::Error) bPrinted = false;
  // A page for a printer goes to the print service as the painter ends.
  if (bPrinted && printer.outputFormat() == QPrinter::NativeFormat && printer.outputFileName().isEmpty()) {
    const QString refusal = PrintServiceRefusal();
    if (!refusal.isEmpty()) {
      if (pProblem != nullptr) *pProblem = refusal;
      bPrinted = false;
    }
  }
  return bPrinted;
}

}  // namespace orlix::qt
