// The window layer's own rules: menus as the framework edits them, default
// processing of a handled message, showing a window again, and frames whose
// creation fails.
#include <gtest/gtest.h>

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QWidget>

#include "platform/core/CFrameWnd.h"
#include "platform/core/CMenu.h"
#include "platform/core/CWnd.h"
#include "platform/qt/windows/MenuItems.h"
#include "platform/qt/windows/WidgetHandle.h"
#include "tests/platform/qt/PaintingTestApp.h"

namespace {

class WindowLayerTest : public ::testing::Test {
protected:
  void SetUp() override { EnsureTestApplication(); }
};

TEST_F(WindowLayerTest, MenuItemsByPositionAndByCommand) {
  CMenu bar;
  ASSERT_TRUE(bar.CreateMenu());
  auto* pPopup = new CMenu;
  ASSERT_TRUE(pPopup->CreatePopupMenu());
  pPopup->AppendMenu(MF_STRING, 100, "&One\tCtrl+1");
  pPopup->AppendMenu(MF_SEPARATOR);
  pPopup->AppendMenu(MF_STRING | MF_GRAYED, 102, "Three");
  ASSERT_TRUE(bar.AppendMenu(MF_POPUP, pPopup, "&First"));
  CMenu* pSub = bar.GetSubMenu(0);
  ASSERT_NE(pSub, nullptr);
  delete pPopup;  // the bar owns the popup's menu now; the wrapper may go

  EXPECT_EQ(bar.GetMenuItemID(0), static_cast<UINT>(-1)) << "a popup";
  EXPECT_EQ(pSub->GetMenuItemCount(), 3);
  EXPECT_EQ(pSub->GetMenuItemID(1), 0u) << "a separator";
  EXPECT_EQ(pSub->GetMenuState(102, MF_BYCOMMAND) & MF_GRAYED, static_cast<UINT>(MF_GRAYED));

  // Insert before a position, then before a command found inside the popup.
  EXPECT_TRUE(pSub->InsertMenu(2, MF_BYPOSITION | MF_STRING, 101, "Two"));
  EXPECT_TRUE(bar.InsertMenu(100, MF_BYCOMMAND | MF_STRING, 99, "Zero"));
  ASSERT_EQ(pSub->GetMenuItemCount(), 5);
  const UINT expected[] = {99, 100, 0, 101, 102};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(pSub->GetMenuItemID(i), expected[i]) << i;

  EXPECT_EQ(bar.EnableMenuItem(102, MF_BYCOMMAND | MF_ENABLED), static_cast<UINT>(MF_GRAYED));
  EXPECT_EQ(bar.EnableMenuItem(102, MF_BYCOMMAND | MF_GRAYED), static_cast<UINT>(MF_ENABLED));
  EXPECT_EQ(bar.CheckMenuItem(100, MF_BYCOMMAND | MF_CHECKED), static_cast<UINT>(MF_UNCHECKED));
  EXPECT_TRUE(orlix::qt::FindMenuItem(bar, 100, MF_BYCOMMAND)->isChecked());
  EXPECT_EQ(bar.EnableMenuItem(12345, MF_BYCOMMAND), static_cast<UINT>(-1));

  EXPECT_TRUE(pSub->DeleteMenu(0, MF_BYPOSITION));
  EXPECT_TRUE(bar.DeleteMenu(101, MF_BYCOMMAND));
  EXPECT_FALSE(bar.DeleteMenu(101, MF_BYCOMMAND));
  EXPECT_EQ(pSub->GetMenuItemCount(), 3);
  CString text;
  pSub->GetMenuString(0, text, MF_BYPOSITION);
  EXPECT_EQ(text, "&One\tCtrl+1");
}

// A window whose key handler passes the key on only when asked to.
class KeyWnd : public CWnd {
public:
  BOOL m_bPassOn = FALSE;
  int m_nKeyDowns = 0;
  UINT m_nLastKey = 0;
  void OnKeyDown(UINT nChar, UINT /*nRepCnt*/, UINT /*nFlags*/) {
    ++m_nKeyDowns;
    m_nLastKey = nChar;
    if (m_bPassOn) Default();
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(KeyWnd, CWnd)
  ON_WM_KEYDOWN()
END_MESSAGE_MAP()

class KeyCountingParent : public QWidget {
public:
  int m_nKeys = 0;

protected:
  void keyPressEvent(QKeyEvent* e) override {
    ++m_nKeys;
    e->accept();
  }
};

TEST_F(WindowLayerTest, DefaultHandsTheKeyToTheWidgetsOwnHandling) {
  KeyCountingParent parent;
  KeyWnd child;
  ASSERT_TRUE(child.CreateEx(0, nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 50), nullptr, 7));
  // A plain widget stands for the parent: it sees what the child passes on.
  orlix::qt::WidgetOf(child)->setParent(&parent);

  QTest::keyClick(orlix::qt::WidgetOf(child), Qt::Key_A);
  EXPECT_EQ(child.m_nKeyDowns, 1);
  EXPECT_EQ(child.m_nLastKey, static_cast<UINT>('A'));
  EXPECT_EQ(parent.m_nKeys, 0) << "handled without default processing";

  child.m_bPassOn = TRUE;
  QTest::keyClick(orlix::qt::WidgetOf(child), Qt::Key_A);
  EXPECT_EQ(child.m_nKeyDowns, 2);
  EXPECT_EQ(parent.m_nKeys, 1) << "default processing passes it to the parent";

  // Alt+A is a system key: no key-down message.
  QTest::keyClick(orlix::qt::WidgetOf(child), Qt::Key_A, Qt::AltModifier);
  EXPECT_EQ(child.m_nKeyDowns, 2);
  EXPECT_EQ(child.Default(), 0) << "nothing outside a handler";
}

// A window already on the screen comes forward when shown again, unless
// asked not to; where a window first goes is the window manager's choice.
TEST_F(WindowLayerTest, ShowingAWindowOnTheScreenAgainActivatesIt) {
  CWnd first, second;
  ASSERT_TRUE(first.CreateEx(0, nullptr, nullptr, WS_OVERLAPPED | WS_VISIBLE, CRect(0, 0, 80, 60), nullptr, 0));
  ASSERT_TRUE(second.CreateEx(0, nullptr, nullptr, WS_OVERLAPPED | WS_VISIBLE, CRect(0, 0, 80, 60), nullptr, 0));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(orlix::qt::WidgetOf(first)));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(orlix::qt::WidgetOf(second)));
  orlix::qt::WidgetOf(second)->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(orlix::qt::WidgetOf(second)));

  EXPECT_TRUE(first.ShowWindow(SW_SHOW)) << "it was visible";
  EXPECT_TRUE(QTest::qWaitForWindowActive(orlix::qt::WidgetOf(first)));

  EXPECT_TRUE(second.ShowWindow(SW_SHOWNOACTIVATE));
  EXPECT_TRUE(orlix::qt::WidgetOf(first)->isActiveWindow());
  first.DestroyWindow();
  second.DestroyWindow();
}

int g_nFramesDestroyed = 0;

class RefusingFrame : public CFrameWnd {
public:
  BOOL m_bRefuseParameters = FALSE;
  ~RefusingFrame() override { ++g_nFramesDestroyed; }
  BOOL PreCreateWindow(CREATESTRUCT& cs) override {
    return m_bRefuseParameters ? FALSE : CFrameWnd::PreCreateWindow(cs);
  }
  int OnCreate(LPCREATESTRUCT lpcs) {
    if (CFrameWnd::OnCreate(lpcs) == -1) return -1;
    return -1;  // as a frame whose bars could not be made
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(RefusingFrame, CFrameWnd)
  ON_WM_CREATE()
END_MESSAGE_MAP()

TEST_F(WindowLayerTest, AFrameWhoseCreationFailsIsGoneWithItsWindow) {
  g_nFramesDestroyed = 0;
  auto* pFrame = new RefusingFrame;
  EXPECT_FALSE(pFrame->LoadFrame(128));
  EXPECT_EQ(g_nFramesDestroyed, 1);

  auto* pRefusing = new RefusingFrame;
  pRefusing->m_bRefuseParameters = TRUE;
  EXPECT_FALSE(pRefusing->LoadFrame(128));
  EXPECT_EQ(g_nFramesDestroyed, 2);
}

TEST_F(WindowLayerTest, AcceleratorsNeedExactlyTheirModifiers) {
  auto* pFrame = new CFrameWnd;
  ASSERT_TRUE(pFrame->LoadFrame(128));
  // Entry 10 of table 128: Shift+Delete is Cut. Ctrl+Shift+Delete is nothing.
  EXPECT_TRUE(pFrame->TranslateAccelerator(VK_DELETE, TRUE, FALSE, FALSE));
  EXPECT_FALSE(pFrame->TranslateAccelerator(VK_DELETE, TRUE, TRUE, FALSE));
  EXPECT_FALSE(pFrame->TranslateAccelerator(VK_DELETE, FALSE, FALSE, FALSE));
  EXPECT_TRUE(pFrame->TranslateAccelerator(VK_F1, FALSE, FALSE, FALSE));
  EXPECT_TRUE(pFrame->TranslateAccelerator(VK_BACK, FALSE, FALSE, TRUE));
  EXPECT_FALSE(pFrame->TranslateAccelerator('Z', FALSE, FALSE, FALSE));
  pFrame->DestroyWindow();
}

}  // namespace
