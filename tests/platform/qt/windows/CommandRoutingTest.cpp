// The order in which a frame offers a command: its active view, the view's
// document, the frame itself; the first whose map has an entry handles it.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <string>

#include "platform/core/CDocument.h"
#include "platform/core/CFrameWnd.h"
#include "platform/core/CView.h"
#include "tests/platform/qt/PaintingTestApp.h"

namespace {

// Each id stands in a chosen set of the three maps below. The two shared ones show who wins: 40001
// is in the view's and the document's, 40003 in the document's and the frame's. An id in a single
// map shows how far a command travels, and 40006 is in none.
constexpr UINT kViewAndDocument = 40001;
constexpr UINT kDocumentOnly = 40002;
constexpr UINT kDocumentAndFrame = 40003;
constexpr UINT kFrameOnly = 40004;
constexpr UINT kViewOnly = 40005;
constexpr UINT kNobodys = 40006;

// Each handler overwrites this name, so it holds the last one that ran. Were 40001 handled by the
// view and then passed on to the document, it would read "document" and the test would fail.
std::string g_handledBy;

class CRouteDoc : public CDocument {
  DECLARE_DYNCREATE(CRouteDoc)

public:
  void OnShared() { g_handledBy = "document"; }
  DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CRouteDoc, CDocument)
BEGIN_MESSAGE_MAP(CRouteDoc, CDocument)
  ON_COMMAND(kViewAndDocument, OnShared)
  ON_COMMAND(kDocumentOnly, OnShared)
  ON_COMMAND(kDocumentAndFrame, OnShared)
END_MESSAGE_MAP()

class CRouteView : public CView {
  // The test hands the frame only this class's CRuntimeClass, so the view has to be creatable from
  // it.
  DECLARE_DYNCREATE(CRouteView)

public:
  void OnDraw(CDC*) override {}
  void OnShared() { g_handledBy = "view"; }
  DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CRouteView, CView)
BEGIN_MESSAGE_MAP(CRouteView, CView)
  ON_COMMAND(kViewAndDocument, OnShared)
  ON_COMMAND(kViewOnly, OnShared)
END_MESSAGE_MAP()

class CRouteFrame : public CFrameWnd {
  DECLARE_DYNCREATE(CRouteFrame)

public:
  void OnShared() { g_handledBy = "frame"; }
  DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CRouteFrame, CFrameWnd)
BEGIN_MESSAGE_MAP(CRouteFrame, CFrameWnd)
  ON_COMMAND(kDocumentAndFrame, OnShared)
  ON_COMMAND(kFrameOnly, OnShared)
END_MESSAGE_MAP()

TEST(CommandRoutingTest, TheActiveViewComesFirstThenItsDocumentThenTheFrame) {
  EnsureTestApplication();
  auto* pDoc = new CRouteDoc();
  CCreateContext context;
  context.m_pNewViewClass = RUNTIME_CLASS(CRouteView);
  context.m_pCurrentDoc = pDoc;
  auto* pFrame = new CRouteFrame();
  ASSERT_TRUE(pFrame->LoadFrame(128, WS_OVERLAPPEDWINDOW, nullptr, &context));
  pFrame->InitialUpdateFrame(pDoc, TRUE);
  // Without an active view tied to this document, the first two stops of the route would be
  // missing and the cases below would mean nothing.
  ASSERT_NE(pFrame->GetActiveView(), nullptr);
  ASSERT_EQ(pFrame->GetActiveView()->GetDocument(), pDoc);

  const struct {
    UINT nID;
    const char* pszHandler;  // empty: nobody
  } cases[] = {
      {kViewAndDocument, "view"}, {kDocumentOnly, "document"}, {kDocumentAndFrame, "document"},
      {kFrameOnly, "frame"},      {kViewOnly, "view"},         {kNobodys, ""},
  };
  for (const auto& c : cases) {
    // The name left by the case before must go: 40005 leaves "view", which 40006 would otherwise
    // still show though nobody handled it.
    g_handledBy.clear();
    pFrame->SendMessage(WM_COMMAND, c.nID);
    EXPECT_EQ(g_handledBy, c.pszHandler) << "command " << c.nID;
  }

  pFrame->DestroyWindow();
  // No event loop runs here to carry out deferred deletions, so they are forced now, while the
  // document still exists for whatever they destroy.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  delete pDoc;
}

}  // namespace
