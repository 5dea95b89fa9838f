// The frame's own logic on a window system without windows: the order in
// which it offers commands, a disabled command that does not run, its
// accelerators, its modes taking keys first, and what its message pane shows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/CCmdUI.h"
#include "platform/core/CControlBar.h"
#include "platform/core/CDocument.h"
#include "platform/core/CFrameWnd.h"
#include "platform/core/CStatusBar.h"
#include "platform/core/CToolBar.h"
#include "platform/core/CView.h"
#include "platform/core/resources/Resources.h"
#include "tests/platform/core/FakeWindowSystem.h"

namespace {

// Which of the four targets on the route have a handler for the command.
constexpr UINT kEveryone = 41001;
constexpr UINT kDocumentFrameApp = 41002;
constexpr UINT kFrameApp = 41003;
constexpr UINT kAppOnly = 41004;
// The document has no handler for this one, yet the view still comes before the frame.
constexpr UINT kViewFrame = 41005;
// Stands in no message map here, so it shows both an unhandled command and a button with no
// handler.
constexpr UINT kNobodys = 41006;
constexpr UINT kDisabled = 41007;  // handled by the frame, disabled by its update handler
constexpr UINT kPrompted = 41008;  // a command with a prompt
constexpr UINT kChecked = 41009;   // checked by the frame's update handler

// Handlers append the name of their target here. It outlives each test, so SetUp clears it, and a
// test that checks several commands clears it again between them.
std::vector<std::string> g_ran;

class CTestDoc : public CDocument {
public:
  void OnRun() { g_ran.push_back("document"); }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CTestDoc, CDocument)
  ON_COMMAND(kEveryone, OnRun)
  ON_COMMAND(kDocumentFrameApp, OnRun)
END_MESSAGE_MAP()

class CTestView : public CView {
  // The frame is given only the class of its view, in the create context, so the view must be
  // creatable at run time from that class.
  DECLARE_DYNCREATE(CTestView)

public:
  void OnDraw(CDC*) override {}
  void OnRun() { g_ran.push_back("view"); }
  DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CTestView, CView)
BEGIN_MESSAGE_MAP(CTestView, CView)
  ON_COMMAND(kEveryone, OnRun)
  ON_COMMAND(kViewFrame, OnRun)
END_MESSAGE_MAP()

class CTestFrame : public CFrameWnd {
public:
  // Replaces the whole table, so the entries of an earlier call are gone and a test knows exactly
  // which keys are accelerators.
  void SetAccelerators(std::vector<CAccelEntry> entries) { m_accelTable.m_entries = std::move(entries); }
  void GetMessageString(UINT nID, CString& rMessage) const override {
    // An empty string means the command has no prompt, and the message pane then shows the idle
    // text.
    rMessage = nID == kPrompted ? "Does the prompted thing" : "";
  }
  void OnRun() { g_ran.push_back("frame"); }
  // The frame also has a command handler for the same ID. A command that does not run has
  // therefore been stopped by this update handler, not by a missing handler.
  void OnUpdateDisabled(CCmdUI* pCmdUI) { pCmdUI->Enable(FALSE); }
  void OnUpdateChecked(CCmdUI* pCmdUI) { pCmdUI->SetCheck(1); }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CTestFrame, CFrameWnd)
  ON_COMMAND(kEveryone, OnRun)
  ON_COMMAND(kDocumentFrameApp, OnRun)
  ON_COMMAND(kFrameApp, OnRun)
  ON_COMMAND(kViewFrame, OnRun)
  ON_COMMAND(kDisabled, OnRun)
  ON_COMMAND(kChecked, OnRun)
  ON_UPDATE_COMMAND_UI(kDisabled, OnUpdateDisabled)
  ON_UPDATE_COMMAND_UI(kChecked, OnUpdateChecked)
END_MESSAGE_MAP()

class CTestApp : public CCmdTarget {
public:
  // Being last, it runs a command only when the view, the document and the frame have no handler
  // for it.
  void OnRun() { g_ran.push_back("application"); }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CTestApp, CCmdTarget)
  ON_COMMAND(kEveryone, OnRun)
  ON_COMMAND(kDocumentFrameApp, OnRun)
  ON_COMMAND(kFrameApp, OnRun)
  ON_COMMAND(kAppOnly, OnRun)
END_MESSAGE_MAP()

class CTestBar : public CControlBar {
public:
  // Each bar gets the same title, so the bars' menu has to number them to tell them apart.
  BOOL Create(CWnd* pParentWnd, UINT nID) { return FinishCreate(pParentWnd, WS_CHILD | WS_VISIBLE, nID, "Toolbar"); }
  int GetCount() const override { return 0; }
  // Counts update passes, so a test can see that a pass reached this bar exactly once.
  void OnUpdateCmdUI(CFrameWnd*, BOOL) override { ++m_nUpdates; }

  int m_nUpdates = 0;
};

class RecordingMode : public CFrameMode {
public:
  // The defaults make a mode that changes nothing: no key used in these tests is 0, an idle
  // message of 0 means none, and the bars stay allowed. A test passes just the arguments it is
  // about.
  explicit RecordingMode(UINT nTakes = 0, UINT nIdleMessage = 0, bool bKeeps = false, bool bAllowsBars = true)
      : m_nTakes(nTakes), m_nIdleMessage(nIdleMessage), m_bKeeps(bKeeps), m_bAllowsBars(bAllowsBars) {}
  bool OnKeyDown(UINT nVirtKey, BOOL, BOOL, BOOL) override { return nVirtKey == m_nTakes; }
  void OnCommandKey() override { ++m_nCommandKeys; }
  UINT GetIdleMessageID() const override { return m_nIdleMessage; }
  bool KeepsMessage() const override { return m_bKeeps; }
  bool AllowsBars() const override { return m_bAllowsBars; }

  int m_nCommandKeys = 0;

private:
  UINT m_nTakes;
  UINT m_nIdleMessage;
  bool m_bKeeps;
  bool m_bAllowsBars;
};

class FrameWndTest : public ::testing::Test {
protected:
  void SetUp() override {
    g_ran.clear();
    // The previous target is kept because m_app dies with the fixture; TearDown must put the old
    // one back before that.
    m_pPreviousEnd = AfxSetRouteEndTarget(&m_app);
    CCreateContext context;
    // The view class and the document together let CreateEx build a view attached to m_doc, which
    // puts both on the command route.
    context.m_pNewViewClass = RUNTIME_CLASS(CTestView);
    context.m_pCurrentDoc = &m_doc;
    m_pFrame = new CTestFrame;  // owns itself from here on
    ASSERT_TRUE(m_pFrame->CreateEx(0, nullptr, "Test", WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, CRect(0, 0, 0, 0), nullptr,
                                   0, &context));
    m_pFrame->InitialUpdateFrame(&m_doc, TRUE);
    // Commands are offered to the active view first. Without one, the cases that expect "view" or
    // "document" would test a shorter route.
    ASSERT_NE(m_pFrame->GetActiveView(), nullptr);
  }
  void TearDown() override {
    // The frame deletes itself with its window, so it is never deleted here. It goes while m_doc
    // and m_app still exist, since the fixture's members are destroyed only after TearDown.
    if (m_pFrame != nullptr) m_pFrame->DestroyWindow();
    AfxSetRouteEndTarget(m_pPreviousEnd);
  }

  // Gives only the last target that ran; a test that must exclude a second one checks the size of
  // g_ran as well.
  static std::string Ran() { return g_ran.empty() ? "" : g_ran.back(); }
  static CString Loaded(UINT nID) {
    CString str;
    AfxLoadString(nID, str);
    return str;
  }

  FakeWindowSystem m_system;
  CTestApp m_app;
  CTestDoc m_doc;
  CTestFrame* m_pFrame = nullptr;
  CCmdTarget* m_pPreviousEnd = nullptr;
};

TEST_F(FrameWndTest, TheFirstTargetOnTheRouteRunsTheCommand) {
  const struct {
    UINT nID;
    const char* pszRunBy;  // empty: nobody, and the command is not handled
  } cases[] = {
      {kEveryone, "view"},  {kDocumentFrameApp, "document"},
      {kFrameApp, "frame"}, {kAppOnly, "application"},
      {kViewFrame, "view"}, {kNobodys, ""},
  };
  for (const auto& c : cases) {
    g_ran.clear();
    const LRESULT handled = m_pFrame->SendMessage(WM_COMMAND, c.nID);
    EXPECT_EQ(Ran(), c.pszRunBy) << c.nID;
    // Ran() shows just the last name, so a route that went on after the first handler could pass
    // the check above. For kEveryone exactly one of four possible entries may be there.
    EXPECT_EQ(g_ran.size(), *c.pszRunBy != '\0' ? 1u : 0u) << c.nID << ": one target runs it";
    EXPECT_EQ(handled != 0, *c.pszRunBy != '\0') << c.nID;
  }
}

TEST_F(FrameWndTest, ACommandItsUpdateHandlerDisablesRunsNeitherSentNorByItsKey) {
  // Ctrl+D leads to the same disabled command, so both ways of giving it meet the same update
  // handler.
  m_pFrame->SetAccelerators({{FVIRTKEY | FCONTROL, 'D', static_cast<WORD>(kDisabled)}});
  EXPECT_TRUE(m_pFrame->SendMessage(WM_COMMAND, kDisabled)) << "a disabled command counts as handled";
  EXPECT_TRUE(m_pFrame->TranslateAccelerator('D', FALSE, TRUE, FALSE)) << "the key is still the accelerator's";
  EXPECT_TRUE(g_ran.empty());
}

TEST_F(FrameWndTest, AnAcceleratorMatchesItsKeyAndExactlyItsModifiers) {
  // Two entries share the key N and differ only in Shift: Ctrl+N must find kFrameApp and
  // Ctrl+Shift+N kAppOnly, while N alone and Ctrl+Alt+N find nothing.
  m_pFrame->SetAccelerators({
      {FVIRTKEY | FCONTROL, 'N', static_cast<WORD>(kFrameApp)},
      {FVIRTKEY | FCONTROL | FSHIFT, 'N', static_cast<WORD>(kAppOnly)},
      {FVIRTKEY, VK_F1, static_cast<WORD>(kEveryone)},
      {0, 'Q', static_cast<WORD>(kEveryone)},  // a character entry: no virtual key
  });
  const struct {
    UINT nKey;
    BOOL bShift, bCtrl, bAlt;
    UINT nCmd;  // 0: no accelerator
  } cases[] = {
      {'N', FALSE, TRUE, FALSE, kFrameApp},    {'N', TRUE, TRUE, FALSE, kAppOnly},
      {'N', FALSE, FALSE, FALSE, 0},           {'N', FALSE, TRUE, TRUE, 0},
      {VK_F1, FALSE, FALSE, FALSE, kEveryone}, {VK_F1, TRUE, FALSE, FALSE, 0},
      {'Q', FALSE, FALSE, FALSE, 0},           {'M', FALSE, TRUE, FALSE, 0},
  };
  for (const auto& c : cases) {
    const CAccelEntry* pEntry = m_pFrame->FindAccelerator(c.nKey, c.bShift, c.bCtrl, c.bAlt);
    // A missing entry reads as 0, so one comparison covers hits and misses; no test command has
    // the ID 0.
    EXPECT_EQ(pEntry != nullptr ? pEntry->m_nCmd : 0u, c.nCmd) << c.nKey << c.bShift << c.bCtrl << c.bAlt;
  }
  // Starts the record afresh, so that "frame" below can come only from the key passed to
  // PreTranslateKey.
  g_ran.clear();
  EXPECT_TRUE(m_pFrame->PreTranslateKey('N', FALSE, TRUE, FALSE));
  EXPECT_EQ(Ran(), "frame");
  EXPECT_FALSE(m_pFrame->PreTranslateKey('M', FALSE, TRUE, FALSE));
}

TEST_F(FrameWndTest, AModeTakesItsKeyBeforeTheAcceleratorsAndHearsOfTheOthers) {
  // Both keys are accelerators too. If the frame looked at its table before asking the modes, a
  // command would run and g_ran would not stay empty.
  m_pFrame->SetAccelerators(
      {{FVIRTKEY, VK_ESCAPE, static_cast<WORD>(kFrameApp)}, {FVIRTKEY, VK_F1, static_cast<WORD>(kAppOnly)}});
  RecordingMode older(VK_F1);
  RecordingMode latest(VK_ESCAPE);
  m_pFrame->AddMode(&older);
  m_pFrame->AddMode(&latest);
  EXPECT_TRUE(m_pFrame->PreTranslateKey(VK_ESCAPE, FALSE, FALSE, FALSE));
  // The latest mode wants only Escape, so F1 has to go on to the older mode; the frame does not
  // stop at the first one it asks.
  EXPECT_TRUE(m_pFrame->PreTranslateKey(VK_F1, FALSE, FALSE, FALSE));
  EXPECT_TRUE(g_ran.empty()) << "the modes took both keys";
  // A key that a mode takes is not a command key, so neither mode may have been told of one.
  EXPECT_EQ(latest.m_nCommandKeys + older.m_nCommandKeys, 0);

  m_pFrame->RemoveMode(&older);
  // The remaining mode does not take F1, so the key now reaches the accelerator; its command
  // kAppOnly is handled only by the application.
  EXPECT_TRUE(m_pFrame->PreTranslateKey(VK_F1, FALSE, FALSE, FALSE));
  EXPECT_EQ(Ran(), "application");
  EXPECT_EQ(latest.m_nCommandKeys, 1) << "a command key ends a mode that takes clicks";
  m_pFrame->RemoveMode(&latest);
}

TEST_F(FrameWndTest, TheMessagePaneShowsThePromptTheBlankOrTheIdleText) {
  const CString strIdle = Loaded(AFX_IDS_IDLEMESSAGE);
  ASSERT_FALSE(strIdle.IsEmpty()) << "the program's resources have no idle message";
  CStatusBar status;
  ASSERT_TRUE(status.Create(m_pFrame));
  // ID_SEPARATOR stands for the message pane, so this status bar has that pane and no indicators.
  const UINT messagePaneOnly[] = {ID_SEPARATOR};
  ASSERT_TRUE(status.SetIndicators(messagePaneOnly, 1));
  const struct {
    UINT nID;
    UINT nFlags;
    const char* pszShown;  // null: the idle text
    UINT nTracking;
  } cases[] = {
      {kPrompted, 0, "Does the prompted thing", kPrompted},
      {0, MF_POPUP, "", 0},
      {kNobodys, 0, nullptr, 0},  // an item without a prompt
      {0, 0, nullptr, 0},         // off the menus
  };
  for (const auto& c : cases) {
    // Some text must be there first: the popup case expects an empty pane, and a pane that was
    // never written would otherwise pass.
    m_system.m_strStatusText = "stale";
    m_pFrame->OnMenuSelect(c.nID, c.nFlags);
    EXPECT_EQ(m_system.m_strStatusText, c.pszShown != nullptr ? c.pszShown : strIdle.GetString()) << c.nID;
    // Only an item with a prompt is tracked. kNobodys gives 0 although it was selected, because
    // its prompt is empty.
    EXPECT_EQ(m_pFrame->GetPromptCommand(), c.nTracking) << c.nID;
  }

  // The latest mode's idle text stands in for the frame's; a mode that keeps
  // its message keeps it while the menus are browsed.
  RecordingMode helpLike(0, AFX_IDS_HELPMODEMESSAGE, true);
  // This mode has an idle text and also keeps it, so the two rules are checked in turn:
  // ShowIdleMessage shows its text, then selecting kPrompted leaves that text alone.
  m_pFrame->AddMode(&helpLike);
  m_pFrame->ShowIdleMessage();
  EXPECT_EQ(m_system.m_strStatusText, Loaded(AFX_IDS_HELPMODEMESSAGE).GetString());
  m_pFrame->OnMenuSelect(kPrompted);
  EXPECT_EQ(m_system.m_strStatusText, Loaded(AFX_IDS_HELPMODEMESSAGE).GetString());
  m_pFrame->RemoveMode(&helpLike);
  // Removing the mode is followed by an explicit request for the idle text; the test does not
  // expect RemoveMode to refresh the pane itself.
  m_pFrame->ShowIdleMessage();
  EXPECT_EQ(m_system.m_strStatusText, strIdle.GetString());
}

// The update pass sets each button through the route (no handler: disabled)
// and passes over the separators; the buttons' styles read back what it set.
// With CBRS_FLYBY the button under the pointer puts its prompt in the
// message pane, and the idle text comes back as the pointer leaves.
TEST_F(FrameWndTest, TheToolBarsButtonsFollowTheUpdatePassAndThePointer) {
  CStatusBar status;
  ASSERT_TRUE(status.Create(m_pFrame));
  const UINT messagePaneOnly[] = {ID_SEPARATOR};
  ASSERT_TRUE(status.SetIndicators(messagePaneOnly, 1));
  CToolBar bar;
  ASSERT_TRUE(bar.Create(m_pFrame, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_FLYBY));
  const UINT items[] = {kAppOnly, ID_SEPARATOR, kDisabled, kNobodys, kChecked};
  ASSERT_TRUE(bar.SetButtons(items, 5));
  // The application's handler enables the first button, the frame's update handlers disable the
  // third and check the last, and the fourth is disabled because nobody handles it.
  m_pFrame->OnIdleUpdateCmdUI();
  const UINT expected[] = {TBBS_BUTTON, TBBS_SEPARATOR, TBBS_BUTTON | TBBS_DISABLED, TBBS_BUTTON | TBBS_DISABLED,
                           TBBS_BUTTON | TBBS_CHECKED};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(bar.GetButtonStyle(i), expected[i]) << i;
  // Five buttons have the indexes 0 to 4; an index past the end gives a style of 0.
  EXPECT_EQ(bar.GetButtonStyle(5), 0u);

  // The command need not be on the bar: the hover passes an ID, and the frame supplies the prompt
  // for it.
  bar.OnButtonHover(kPrompted, true);
  EXPECT_EQ(m_system.m_strStatusText, "Does the prompted thing");
  bar.OnButtonHover(kPrompted, false);
  EXPECT_EQ(m_system.m_strStatusText, Loaded(AFX_IDS_IDLEMESSAGE).GetString());
}

// Each tool bar docked at an edge takes a row of its own, in the order
// docked; the bars only placed there follow on one row. A bar that goes
// leaves the rows.
TEST_F(FrameWndTest, DockedToolBarsTakeARowEachInTheOrderDocked) {
  m_system.m_dwToolBarsEdge = CBRS_ALIGN_TOP;
  m_pFrame->EnableDocking(CBRS_ALIGN_ANY);
  CToolBar first;
  auto pSecond = std::make_unique<CToolBar>();
  CToolBar placed;
  CToolBar alsoPlaced;
  for (CToolBar* pBar : {&first, pSecond.get(), &placed, &alsoPlaced})
    ASSERT_TRUE(pBar->Create(m_pFrame, WS_CHILD | WS_VISIBLE | CBRS_TOP));
  first.EnableDocking(CBRS_ALIGN_ANY);
  pSecond->EnableDocking(CBRS_ALIGN_ANY);
  // Docked in the opposite order to their creation, so the plan can show that the order of docking
  // decides.
  m_pFrame->DockControlBar(pSecond.get());
  m_pFrame->DockControlBar(&first);
  using Plan = CToolBarRowPlan<CControlBar>;
  EXPECT_EQ(m_system.m_dwRowsEdge, static_cast<DWORD>(CBRS_ALIGN_TOP));
  // The flag marks a bar that begins a new row. The first bar has false since no row comes before
  // it; first and placed each begin one; alsoPlaced stays on the row of placed. That makes three
  // rows for four bars.
  EXPECT_EQ(m_system.m_rows, (Plan{{pSecond.get(), false}, {&first, true}, {&placed, true}, {&alsoPlaced, false}}));

  // The bar is destroyed while docked. Docking the other again makes the frame plan its rows anew,
  // where first now leads and so loses its flag.
  pSecond.reset();
  m_pFrame->DockControlBar(&first);
  EXPECT_EQ(m_system.m_rows, (Plan{{&first, false}, {&placed, true}, {&alsoPlaced, false}}));
}

TEST_F(FrameWndTest, RequestsBeforeTheUpdatePassRunsAskForOnePass) {
  // Runs whatever SetUp left pending, so that the count starts with no pass outstanding.
  m_pFrame->RunIdleUpdate();
  const int nBefore = m_system.m_nIdleUpdatesPosted;
  m_pFrame->SendMessage(WM_COMMAND, kFrameApp);
  m_pFrame->ScheduleIdleUpdate();
  // The command and the explicit request both ask for a pass, but the second finds one already
  // posted, so the count rises by one and not two.
  EXPECT_EQ(m_system.m_nIdleUpdatesPosted, nBefore + 1);
  m_pFrame->RunIdleUpdate();
  // Once the pass has run, a new request must post again; if the pending mark were never cleared,
  // the count would stay at nBefore + 1.
  m_pFrame->ScheduleIdleUpdate();
  EXPECT_EQ(m_system.m_nIdleUpdatesPosted, nBefore + 2);
}

// View > Toolbar checks the first bar of its number and shows or hides it;
// the bars' menu names every bar, numbered from the second of a title, with
// the prompt of that command for the first only; a mode that hides the bars
// disables the command.
TEST_F(FrameWndTest, TheBarCommandsAndTheBarsMenuFollowTheBars) {
  CTestBar first;
  CTestBar second;
  ASSERT_TRUE(first.Create(m_pFrame, AFX_IDW_TOOLBAR));
  ASSERT_TRUE(second.Create(m_pFrame, AFX_IDW_TOOLBAR));
  // Asks for the command's state as a menu would, through the frame's route, and gives back
  // whether it is enabled and its check mark.
  const auto state = [this] {
    CCmdUI ui;
    ui.m_nID = ID_VIEW_TOOLBAR;
    ui.DoUpdate(m_pFrame, TRUE);
    return std::pair(ui.m_bEnabled, ui.m_nCheck);
  };
  EXPECT_EQ(state(), std::pair(TRUE, 1));
  m_pFrame->SendMessage(WM_COMMAND, ID_VIEW_TOOLBAR);
  EXPECT_FALSE(first.IsVisible());
  EXPECT_TRUE(second.IsVisible());
  // The mark goes to 0 though the second bar is still visible: the command looks only at the first
  // bar with its number.
  EXPECT_EQ(state(), std::pair(TRUE, 0));

  const std::vector<CBarMenuItem> items = m_pFrame->GetBarMenuItems();
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].strTitle, CString("Toolbar"));
  EXPECT_EQ(items[1].strTitle, CString("Toolbar 2"));
  EXPECT_EQ(items[0].bChecked, FALSE);
  EXPECT_EQ(items[1].bChecked, TRUE);
  EXPECT_EQ(items[0].nIDPrompt, static_cast<UINT>(ID_VIEW_TOOLBAR));
  EXPECT_EQ(items[1].nIDPrompt, 0u);

  RecordingMode preview(0, 0, false, false);
  m_pFrame->AddMode(&preview);
  EXPECT_EQ(state().first, FALSE);
  m_pFrame->SendMessage(WM_COMMAND, ID_VIEW_TOOLBAR);
  // The command above had hidden this bar, so a command that ran in spite of the mode would have
  // shown it again.
  EXPECT_FALSE(first.IsVisible()) << "a disabled command changes nothing";
  m_pFrame->RemoveMode(&preview);

  m_pFrame->OnIdleUpdateCmdUI();
  // This is the only update pass in the test, and the first bar is hidden at this point: hidden
  // bars are updated too.
  EXPECT_EQ(first.m_nUpdates, 1);
  EXPECT_EQ(second.m_nUpdates, 1);
  // The menu item names its bar by pointer, not by command number, so bars that share a number can
  // be shown one by one.
  m_pFrame->OnBarMenuItem(&first, TRUE);
  EXPECT_TRUE(first.IsVisible());
}

TEST_F(FrameWndTest, TheTitleNamesTheDocumentBeforeTheFrame) {
  m_pFrame->SetTitle("Test");
  m_doc.SetTitle("Untitled");
  m_pFrame->OnUpdateFrameTitle(TRUE);
  EXPECT_EQ(m_pFrame->GetWindowText(), CString("Untitled - Test"));
  // FALSE leaves the document out, so the name set by SetTitle stands alone; the frame has kept it
  // apart from the combined title.
  m_pFrame->OnUpdateFrameTitle(FALSE);
  EXPECT_EQ(m_pFrame->GetWindowText(), CString("Test"));
}

}  // namespace
