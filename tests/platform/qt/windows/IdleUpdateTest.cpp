// The update pass after a key release: passed over only when nothing since
// the last pass can have changed a command's state.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QTest>
#include <QTimer>
#include <functional>

#include "platform/core/CCmdUI.h"
#include "platform/core/CDocument.h"
#include "platform/core/CFrameWnd.h"
#include "platform/core/CToolBar.h"
#include "platform/core/CView.h"
#include "platform/qt/bars/ToolBarPeer.h"
#include "platform/qt/windows/WidgetHandle.h"
#include "tests/platform/qt/PaintingTestApp.h"

namespace {

constexpr UINT kProbe = 40101;

bool g_bProbeOn = false;  // what the probe button's update handler shows
int g_nProbeUpdates = 0;

class CProbeView : public CView {
  DECLARE_DYNCREATE(CProbeView)

public:
  void OnDraw(CDC*) override {}
  void OnProbe() {}
  void OnUpdateProbe(CCmdUI* pCmdUI) {
    ++g_nProbeUpdates;
    pCmdUI->Enable(g_bProbeOn ? TRUE : FALSE);
  }
  DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CProbeView, CView)
BEGIN_MESSAGE_MAP(CProbeView, CView)
  ON_COMMAND(kProbe, OnProbe)
  ON_UPDATE_COMMAND_UI(kProbe, OnUpdateProbe)
END_MESSAGE_MAP()

// A view whose key-up handler changes the probe's state.
class CKeyUpView : public CProbeView {
  DECLARE_DYNCREATE(CKeyUpView)

public:
  void OnKeyUp(UINT, UINT, UINT) { g_bProbeOn = true; }
  DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CKeyUpView, CProbeView)
BEGIN_MESSAGE_MAP(CKeyUpView, CProbeView)
  ON_WM_KEYUP()
END_MESSAGE_MAP()

class CProbeFrame : public CFrameWnd {
  DECLARE_DYNCREATE(CProbeFrame)

public:
  CToolBar m_wndBar;
  int OnCreate(LPCREATESTRUCT lpcs) {
    if (CFrameWnd::OnCreate(lpcs) == -1 || !m_wndBar.CreateEx(this)) return -1;
    return m_wndBar.SetButtons(&kProbe, 1) ? 0 : -1;
  }
  DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CProbeFrame, CFrameWnd)
BEGIN_MESSAGE_MAP(CProbeFrame, CFrameWnd)
  ON_WM_CREATE()
END_MESSAGE_MAP()

// Runs what is posted, the passes among it, and what is due now.
void Drain() {
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }
}

struct Case {
  const char* pszWhat;
  CRuntimeClass* pViewClass;
  std::function<void()> fnBetween;  // between the press's pass and the release
  bool bShowsOn;                    // the probe's state after the release
};

TEST(IdleUpdateTest, TheReleasePassShowsEveryChangeSinceThePressPass) {
  EnsureTestApplication();
  const Case cases[] = {
      {"nothing", RUNTIME_CLASS(CProbeView), [] {}, false},
      {"a timer's callback", RUNTIME_CLASS(CProbeView),
       [] {
         QTimer::singleShot(0, qApp, [] { g_bProbeOn = true; });
         ASSERT_TRUE(QTest::qWaitFor([] { return g_bProbeOn; }, 5000)) << "the timer never fired";
       },
       true},
      {"a queued call", RUNTIME_CLASS(CProbeView),
       [] {
         const auto setOn = [] { g_bProbeOn = true; };
         QMetaObject::invokeMethod(qApp, setOn, Qt::QueuedConnection);
         Drain();
       },
       true},
      {"the release's own handler", RUNTIME_CLASS(CKeyUpView), [] {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pszWhat);
    auto* pDoc = new CDocument();
    CCreateContext context;
    context.m_pNewViewClass = c.pViewClass;
    context.m_pCurrentDoc = pDoc;
    auto* pFrame = new CProbeFrame();
    ASSERT_TRUE(pFrame->LoadFrame(128, WS_OVERLAPPEDWINDOW, nullptr, &context));
    pFrame->InitialUpdateFrame(pDoc, TRUE);
    QWidget* pView = orlix::qt::WidgetOf(*pFrame->GetActiveView());
    QAction* pButton = orlix::qt::ToolBarButtonAction(pFrame->m_wndBar, 0);
    ASSERT_NE(pButton, nullptr);

    // The first press brings the button to the probe's state, so that the
    // second press's pass changes nothing on it.
    g_bProbeOn = false;
    for (int nPress = 0; nPress < 2; ++nPress) {
      QTest::keyPress(pView, Qt::Key_A);
      Drain();
      ASSERT_FALSE(pButton->isEnabled()) << "press " << nPress;
    }
    c.fnBetween();
    const int nUpdatesBefore = g_nProbeUpdates;
    QTest::keyRelease(pView, Qt::Key_A);
    Drain();
    EXPECT_EQ(pButton->isEnabled(), c.bShowsOn);
    // Where nothing can have changed, the release costs no pass.
    EXPECT_EQ(g_nProbeUpdates > nUpdatesBefore, c.bShowsOn);

    pFrame->DestroyWindow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete pDoc;
  }
}

}  // namespace
