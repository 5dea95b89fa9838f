// The main frame as it starts: title, icon, menu bar, the three bars with
// their styles and numbers, and where they lie.
#include "platform/qt/bars/ToolBarPeer.h"
#include "platform/qt/windows/MenuItems.h"
#include "platform/qt/windows/WidgetHandle.h"
#include "tests/app/FrameFixture.h"

#include <QIcon>
#include <QPointer>
#include <QStatusBar>
#include <QToolButton>

TEST_F(FrameFixture, TitleIconAndMenuBarComeFromResource128) {
  EXPECT_EQ(Window()->windowTitle().toStdString(), "Untitled - Orlix");
  EXPECT_EQ(m_pFrame->GetTitle(), "Orlix");
  QList<QSize> sizes = Window()->windowIcon().availableSizes();
  EXPECT_TRUE(sizes.contains(QSize(32, 32)));
  EXPECT_TRUE(sizes.contains(QSize(16, 16)));

  QList<QAction*> titles = Window()->menuBar()->actions();
  ASSERT_EQ(titles.size(), 4);
  EXPECT_EQ(titles[0]->text(), "&File");
  EXPECT_EQ(titles[1]->text(), "&Edit");
  EXPECT_EQ(titles[2]->text(), "&View");
  EXPECT_EQ(titles[3]->text(), "&Help");

  QMenu* pFile = Popup(0);
  ASSERT_EQ(pFile->actions().size(), 12);
  // The key hint follows the tab; keys are the frame's accelerators, not Qt
  // shortcuts.
  EXPECT_EQ(Item(pFile, 0)->text(), "&New\tCtrl+N");
  EXPECT_TRUE(Item(pFile, 0)->shortcut().isEmpty());
  EXPECT_TRUE(Item(pFile, 4)->isSeparator());
  EXPECT_EQ(Item(pFile, 9)->text(), "Recent File");
  EXPECT_EQ(orlix::qt::MenuItemID(Item(pFile, 11)), static_cast<UINT>(ID_APP_EXIT));
  CMenu* pMenu = m_pFrame->GetMenu();
  ASSERT_NE(pMenu, nullptr);
  EXPECT_EQ(pMenu->GetMenuItemCount(), 4);
  EXPECT_EQ(pMenu->GetSubMenu(3)->GetMenuItemID(2), static_cast<UINT>(ID_APP_ABOUT));
}

TEST_F(FrameFixture, BarsHaveTheirStylesAndNumbersInCreationOrder) {
  ASSERT_EQ(m_pFrame->GetControlBars().size(), 3u);
  struct Expected {
    CControlBar* pBar;
    DWORD dwBarStyle;
    UINT nID;
  } expected[] = {
      {MainToolBar(), 0x00402834, AFX_IDW_TOOLBAR},
      {MoveBar(), 0x00402830, AFX_IDW_TOOLBAR},
      {StatusBar(), 0x00008200, AFX_IDW_STATUS_BAR},
  };
  for (const Expected& e : expected) {
    EXPECT_EQ(e.pBar->GetBarStyle(), e.dwBarStyle);
    EXPECT_EQ(static_cast<UINT>(e.pBar->GetDlgCtrlID()), e.nID);
    EXPECT_EQ(e.pBar->GetStyle() & (WS_CHILD | WS_VISIBLE), static_cast<DWORD>(WS_CHILD | WS_VISIBLE));
  }
  // View > Toolbar finds the main toolbar: it was made first.
  EXPECT_EQ(m_pFrame->GetControlBar(ID_VIEW_TOOLBAR), MainToolBar());
  EXPECT_EQ(MainToolBar()->GetToolBarCtrlStyle(), static_cast<DWORD>(TBSTYLE_FLAT));
  EXPECT_EQ(MoveBar()->GetToolBarCtrlStyle(), 0u);

  // Flat main toolbar, raised movement buttons.
  auto* pNew = qobject_cast<QToolButton*>(orlix::qt::ToolBarButtonWidget(*MainToolBar(), 0));
  auto* pDown = qobject_cast<QToolButton*>(orlix::qt::ToolBarButtonWidget(*MoveBar(), 0));
  ASSERT_NE(pNew, nullptr);
  ASSERT_NE(pDown, nullptr);
  EXPECT_TRUE(pNew->autoRaise());
  EXPECT_FALSE(pDown->autoRaise());

  for (CToolBar* pBar : {MainToolBar(), MoveBar()}) {
    QToolBar* pTb = orlix::qt::ToolBarWidgetOf(*pBar);
    EXPECT_TRUE(pTb->isMovable()) << "the gripper is the drag handle";
    EXPECT_TRUE(pTb->isFloatable());
    EXPECT_EQ(pTb->allowedAreas(), Qt::AllToolBarAreas);
    EXPECT_EQ(pTb->iconSize(), QSize(16, 15));
  }
}

TEST_F(FrameFixture, MoveBarIsTheUpperRowAboveTheMainToolBar) {
  QToolBar* pMain = orlix::qt::ToolBarWidgetOf(*MainToolBar());
  QToolBar* pMove = orlix::qt::ToolBarWidgetOf(*MoveBar());
  EXPECT_EQ(Window()->toolBarArea(pMain), Qt::TopToolBarArea);
  EXPECT_EQ(Window()->toolBarArea(pMove), Qt::TopToolBarArea);
  EXPECT_TRUE(Window()->toolBarBreak(pMain));
  EXPECT_LT(pMove->geometry().bottom(), pMain->geometry().top() + 1);
  EXPECT_LE(pMain->geometry().bottom(), ViewWidget()->geometry().top());

  EXPECT_EQ(Window()->statusBar(), orlix::qt::WidgetOf(*StatusBar()));
  EXPECT_GE(orlix::qt::WidgetOf(*StatusBar())->geometry().top(), ViewWidget()->geometry().bottom());
  EXPECT_EQ(Window()->centralWidget(), ViewWidget());
}

// Once the frame has been shown, docking lays the rows out afresh even where
// they are planned as before: a bar dragged elsewhere comes back.
TEST_F(FrameFixture, DockingAgainBringsBackABarDraggedAway) {
  QToolBar* pMain = orlix::qt::ToolBarWidgetOf(*MainToolBar());
  Window()->addToolBar(Qt::LeftToolBarArea, pMain);  // where a drag to the left edge leaves it
  m_pFrame->DockControlBar(MainToolBar());
  EXPECT_EQ(Window()->toolBarArea(pMain), Qt::TopToolBarArea);
  EXPECT_TRUE(Window()->toolBarBreak(pMain));
  EXPECT_TRUE(pMain->isVisible());
}

TEST_F(FrameFixture, StatusBarShowsIdleTextAndBlankLockPanesWhereTheStateIsUnknown) {
  ASSERT_EQ(StatusBar()->GetCount(), 4);
  const UINT ids[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(StatusBar()->GetItemID(i), ids[i]);
  EXPECT_EQ(MessagePane(), "For Help, press F1");
  EXPECT_EQ(StatusBar()->GetPaneText(1), "CAP");
  EXPECT_EQ(StatusBar()->GetPaneText(2), "NUM");
  EXPECT_EQ(StatusBar()->GetPaneText(3), "SCRL");
  // The headless platform does not tell the lock state.
  for (int i = 1; i < 4; ++i) EXPECT_EQ(StatusBar()->GetPaneDisplayText(i), "");
}

TEST_F(FrameFixture, ClosingTheWindowEndsFrameAndView) {
  QPointer<QWidget> pWindow = Window();
  QPointer<QWidget> pView = ViewWidget();
  Window()->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  Settle();
  EXPECT_TRUE(pWindow.isNull());
  EXPECT_TRUE(pView.isNull());
  EXPECT_TRUE(m_pDoc->GetViews().empty());
  m_pFrame = nullptr;  // gone with its window
}
