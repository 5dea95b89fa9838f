// The probe classes' runtime records.
#include "tests/platform/qt/app/WinAppFixture.h"

std::vector<std::string> g_created;

IMPLEMENT_DYNCREATE(CProbeDoc, CDocument)
IMPLEMENT_DYNCREATE(CProbeFrame, CFrameWnd)
IMPLEMENT_DYNCREATE(CProbeView, CView)
