// The printing commands behind CView and CWinApp: Print (with the print
// dialog), Print Direct (without), Print Preview and Print Setup, over the
// application's one printer setting. CView::DoPreparePrinting, OnFilePrint
// and OnFilePrintPreview are defined here.
#pragma once

#include "platform/core/Types.h"
#include "platform/qt/print/PrintRequest.h"

class CPrintInfo;
class CView;
class QWidget;

namespace orlix::qt {

// CView::DoPreparePrinting: no dialog for preview; for a direct job the
// printer of the request in force or the setting's (a message and FALSE when
// there is none); otherwise the print dialog, FALSE when it is cancelled.
BOOL PreparePrinting(CView& view, CPrintInfo& info);

// CView::OnFilePrint: bDirect for Print Direct; gives how the job ended.
// Print while the frame is in preview leaves preview and prints from the
// view, as the preview's Print button does (None: nothing was printed yet).
PrintOutcome FilePrint(CView& view, BOOL bDirect);

// CView::OnFilePrintPreview: the view's frame goes into preview mode.
void FilePrintPreview(CView& view);

// CWinApp::OnFilePrintSetup: the set-up dialog over the shared setting.
void FilePrintSetup(QWidget* pParent);

}  // namespace orlix::qt
