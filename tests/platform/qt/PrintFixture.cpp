// The fixture's classes' runtime records and message maps.
#include "tests/platform/qt/PrintFixture.h"

// The definitions that the header's DECLARE macros call for stand here once, in a source file, so
// that several test files can include the header without defining the same symbols twice at link
// time.
IMPLEMENT_DYNCREATE(CHouseDoc, CDocument)

IMPLEMENT_DYNCREATE(CHouseView, CView)
BEGIN_MESSAGE_MAP(CHouseView, CView)
  ON_COMMAND(ID_FILE_PRINT, CView::OnFilePrint)
  ON_COMMAND(ID_FILE_PRINT_DIRECT, CView::OnFilePrint)
  ON_COMMAND(ID_FILE_PRINT_PREVIEW, CView::OnFilePrintPreview)
END_MESSAGE_MAP()

IMPLEMENT_DYNCREATE(CHouseFrame, CFrameWnd)
BEGIN_MESSAGE_MAP(CHouseFrame, CFrameWnd)
  ON_WM_CREATE()
  ON_COMMAND(ID_HELP_FINDER, CWnd::OnHelpFinder)
  ON_COMMAND(ID_HELP, CFrameWnd::OnHelp)
  ON_COMMAND(ID_CONTEXT_HELP, CFrameWnd::OnContextHelp)
  ON_COMMAND(ID_DEFAULT_HELP, CWnd::OnHelpFinder)
END_MESSAGE_MAP()
