// One print job of a view on a printer (a real one, a PDF file or a print
// preview's page): the view's OnBeginPrinting, then for each page
// OnPrepareDC and OnPrint for as long as the view goes on, then
// OnEndPrinting, all with a printer context over the page's printable area.
// The job is named after the view's document.
#pragma once

#include <QRectF>
#include <QSizeF>

#include "platform/qt/dc/PainterDC.h"

class CPrintInfo;
class CView;
class QPainter;
class QPrinter;
class QString;

namespace orlix::qt {

// A device context for a printer page: its device side is the printable
// area, in printer pixels from the area's top-left corner.
class PrinterDC : public PainterDC {
public:
  PrinterDC(QPainter* pPainter, const QRectF& printableArea, QSizeF dpi);
};

// What a job of the view is named: its document's title ("Untitled" or the
// file's name), as the title bar shows it, or else the application's name.
QString JobTitle(const CView& view);

// The printable area of printer's page in the painter's coordinates.
QRectF PrintableArea(const QPrinter& printer);

// Runs the job; false when the printer could not be started or reported a
// failure, or the print service refused the job (its reason in *pProblem).
// The view sets no page count, so a job ends after its first page unless the
// view asks for more.
bool RunPrintJob(CView& view, CPrintInfo& info, QPrinter& printer, QString* pProblem = nullptr);

}  // namespace orlix::qt
