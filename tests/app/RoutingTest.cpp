// Who handles each command the menu, keys and toolbars can send: the route
// view -> document -> frame -> application, first map with an entry.
#include <string>

#include "app/MyOrlixApp.h"
#include "platform/core/CCmdUI.h"
#include "platform/qt/bars/ToolBarPeer.h"
#include "tests/app/FrameFixture.h"

namespace {

// Asks the frame to route each command and checks which message map entry answers, then checks
// that menus and toolbars show the outcome. One table pairs commands with the class whose map must
// hold the entry, and a second pairs some of them with the exact handler function. The later tests
// work on the fixture's live window: commands without a handler must appear disabled, and the two
// View items must hide and show their bars and keep their check marks in step.
struct CommandCase {
  UINT nID;
  const char* pszMap;  // class whose map holds the entry; null: nobody
};

// The class named is the one whose map lists the command, which need not be the one that
// implements it: ID_FILE_NEW is found in CMyOrlixApp's map, yet its handler is CWinApp::OnFileNew.
// The null rows are the edit commands expected to be greyed further down.
const CommandCase kCommandTable[] = {
    {ID_MOVE_LEFT, "CMyOrlixView"},
    {ID_MOVE_UP, "CMyOrlixView"},
    {ID_MOVE_RIGHT, "CMyOrlixView"},
    {ID_MOVE_DOWN, "CMyOrlixView"},
    {ID_MOVE_FORWARD, "CMyOrlixView"},
    {ID_MOVE_BACK, "CMyOrlixView"},
    {ID_FILE_NEW, "CMyOrlixApp"},
    {ID_FILE_OPEN, "CMyOrlixApp"},
    {ID_FILE_SAVE, "CDocument"},
    {ID_FILE_SAVE_AS, "CDocument"},
    {ID_FILE_PRINT_SETUP, "CMyOrlixApp"},
    {ID_FILE_PRINT, "CMyOrlixView"},
    {ID_FILE_PRINT_DIRECT, "CMyOrlixView"},
    {ID_FILE_PRINT_PREVIEW, "CMyOrlixView"},
    {ID_FILE_MRU_FILE1, "CWinApp"},
    {ID_FILE_MRU_FILE2, "CWinApp"},
    {ID_FILE_MRU_FILE3, "CWinApp"},
    {ID_FILE_MRU_FILE4, "CWinApp"},
    {ID_EDIT_COPY, nullptr},
    {ID_EDIT_CUT, nullptr},
    {ID_EDIT_PASTE, nullptr},
    {ID_EDIT_UNDO, nullptr},
    {ID_APP_ABOUT, "CMyOrlixApp"},
    {ID_APP_EXIT, "CWinApp"},
    {ID_HELP_FINDER, "CMainFrame"},
    {ID_CONTEXT_HELP, "CMainFrame"},
    {ID_HELP, "CMainFrame"},
    {ID_DEFAULT_HELP, "CMainFrame"},
    {ID_NEXT_PANE, "CView"},
    {ID_PREV_PANE, "CView"},
    {ID_VIEW_TOOLBAR, "CFrameWnd"},
    {ID_VIEW_STATUS_BAR, "CFrameWnd"},
};

using VoidHandler = void (CCmdTarget::*)();
template <class T>
VoidHandler Handler(void (T::*pfn)()) {
  // Member pointers of different classes have different types, so each is cast to the common base
  // type that the map entries store; only then can the two be compared.
  return static_cast<VoidHandler>(pfn);
}

}  // namespace

TEST_F(FrameFixture, EveryCommandGoesToTheMapOfTheCommandTable) {
  ASSERT_NE(AfxGetApp(), nullptr);
  for (const CommandCase& c : kCommandTable) {
    AFX_CMDHANDLERINFO info;
    // Passing info asks for the entry instead of running the handler, so the loop can go through
    // commands such as ID_APP_EXIT without carrying them out.
    BOOL bHandled = m_pFrame->OnCmdMsg(c.nID, CN_COMMAND, nullptr, &info);
    if (c.pszMap == nullptr) {
      EXPECT_FALSE(bHandled) << c.nID;
      continue;
    }
    // Stops here on failure, because info is filled only when an entry was found and the next line
    // follows its pMap.
    ASSERT_TRUE(bHandled) << c.nID;
    EXPECT_EQ(std::string(info.pMap->lpszClassName), c.pszMap) << c.nID;
  }
}

TEST_F(FrameFixture, PlatformHandlersAreTheNamedOnes) {
  struct HandlerCase {
    UINT nID;
    VoidHandler pfn;
  } cases[] = {
      {ID_FILE_NEW, Handler(&CWinApp::OnFileNew)},
      {ID_FILE_OPEN, Handler(&CWinApp::OnFileOpen)},
      {ID_FILE_PRINT_SETUP, Handler(&CWinApp::OnFilePrintSetup)},
      {ID_FILE_PRINT, Handler(&CView::OnFilePrint)},
      {ID_FILE_PRINT_DIRECT, Handler(&CView::OnFilePrint)},
      {ID_FILE_PRINT_PREVIEW, Handler(&CView::OnFilePrintPreview)},
      {ID_HELP_FINDER, Handler(&CWnd::OnHelpFinder)},
      {ID_DEFAULT_HELP, Handler(&CWnd::OnHelpFinder)},
      {ID_HELP, Handler(&CFrameWnd::OnHelp)},
      {ID_CONTEXT_HELP, Handler(&CFrameWnd::OnContextHelp)},
      {ID_APP_ABOUT, Handler(&CMyOrlixApp::OnAppAbout)},
  };
  for (const HandlerCase& c : cases) {
    AFX_CMDHANDLERINFO info;
    ASSERT_TRUE(m_pFrame->OnCmdMsg(c.nID, CN_COMMAND, nullptr, &info)) << c.nID;
    // The signature tells which member of the pfn union is valid; pfn_vv is the one for handlers
    // that take and return nothing.
    EXPECT_EQ(info.pEntry->nSig, static_cast<UINT>(AfxSig_vv)) << c.nID;
    EXPECT_TRUE(info.pEntry->pfn.pfn_vv == c.pfn) << c.nID;
  }
}

TEST_F(FrameFixture, UnhandledCommandsAreGreyedInMenusAndToolbar) {
  QMenu* pEdit = OpenPopup(1);
  // Position 1 is left out because it is the separator after Undo.
  for (int nPos : {0, 2, 3, 4}) EXPECT_FALSE(Item(pEdit, nPos)->isEnabled()) << nPos;
  QMenu* pFile = OpenPopup(0);
  EXPECT_TRUE(Item(pFile, 0)->isEnabled());   // New
  EXPECT_TRUE(Item(pFile, 2)->isEnabled());   // Save
  EXPECT_TRUE(Item(pFile, 11)->isEnabled());  // Exit

  for (UINT nID : {ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE}) {
    int nIndex = MainToolBar()->CommandToIndex(nID);
    ASSERT_GE(nIndex, 0);
    EXPECT_FALSE(orlix::qt::ToolBarButtonAction(*MainToolBar(), nIndex)->isEnabled()) << nID;
    EXPECT_FALSE(orlix::qt::ToolBarButtonWidget(*MainToolBar(), nIndex)->isEnabled()) << nID;
  }
  EXPECT_TRUE(orlix::qt::ToolBarButtonAction(*MainToolBar(), 0)->isEnabled());
  // Every index can be dereferenced because this bar has no separators, for which the action would
  // be null.
  for (int i = 0; i < MoveBar()->GetCount(); ++i)
    EXPECT_TRUE(orlix::qt::ToolBarButtonAction(*MoveBar(), i)->isEnabled());
}

TEST_F(FrameFixture, ViewToolbarAndStatusBarToggleTheirBarsWithCheckMarks) {
  QMenu* pView = OpenPopup(2);
  QAction* pToolbarItem = Item(pView, 0);
  QAction* pStatusItem = Item(pView, 1);
  EXPECT_TRUE(pToolbarItem->isChecked());
  EXPECT_TRUE(pStatusItem->isChecked());

  pToolbarItem->trigger();
  Settle();
  EXPECT_FALSE(MainToolBar()->IsVisible());
  EXPECT_TRUE(MoveBar()->IsVisible()) << "View > Toolbar acts on the main toolbar alone";
  // Opening the menu again updates its items before the check mark is read; the same QAction
  // pointers are used throughout, so the items must outlive each reopening.
  OpenPopup(2);
  EXPECT_FALSE(pToolbarItem->isChecked());

  pStatusItem->trigger();
  Settle();
  EXPECT_FALSE(StatusBar()->IsVisible());
  OpenPopup(2);
  EXPECT_FALSE(pStatusItem->isChecked());

  pToolbarItem->trigger();
  pStatusItem->trigger();
  Settle();
  EXPECT_TRUE(MainToolBar()->IsVisible());
  EXPECT_TRUE(StatusBar()->IsVisible());
  OpenPopup(2);
  EXPECT_TRUE(pToolbarItem->isChecked());
  EXPECT_TRUE(pStatusItem->isChecked());
}
