// The help commands of a frame with one view, in the frame and in its print
// preview: the help window's topics, context-help mode and F1 in menus.
#include <gtest/gtest.h>

#include <QEnterEvent>
#include <QPrintPreviewWidget>
#include <QToolBar>

#include <string>

#include "platform/core/resources/Resources.h"
#include "platform/qt/bars/ToolBarPeer.h"
#include "platform/qt/help/FrameHelp.h"
#include "platform/qt/print/PrintPreviewMode.h"
#include "platform/qt/windows/WidgetHandle.h"
#include "tests/platform/qt/PrintFixture.h"

using orlix::qt::PrintPreviewMode;

namespace {

TEST_F(PrintTest, HelpCommandsOpenTheContentsTheContextAndContextHelpMode) {
  HelpWindow& help = HelpWindow::Shared();
  Command(ID_HELP_FINDER);
  EXPECT_TRUE(help.isVisible());
  EXPECT_EQ(help.CurrentTopic(), "");
  Command(ID_HELP);
  EXPECT_EQ(help.CurrentTopic(), "128");  // the frame's own topic
  Command(ID_FILE_PRINT_PREVIEW);
  Command(ID_HELP);
  EXPECT_EQ(help.CurrentTopic(), "57609");
  // Context help on the preview's Close button gives its topic and keeps the preview.
  PrintPreviewMode* pMode = PrintPreviewMode::Of(*m_pFrame);
  QApplication::processEvents();
  Command(ID_CONTEXT_HELP);
  QTest::mouseClick(pMode->ToolBar()->widgetForAction(pMode->Action("close")), Qt::LeftButton);
  EXPECT_EQ(help.CurrentTopic(), QString::number(AFX_IDS_PREVIEW_CLOSE));
  EXPECT_EQ(PrintPreviewMode::Of(*m_pFrame), pMode);
  pMode->Close();
  Command(ID_DEFAULT_HELP);
  EXPECT_EQ(help.CurrentTopic(), "");
  help.close();

  Command(ID_CONTEXT_HELP);
  EXPECT_TRUE(InContextHelp());
  CString strHelpMode;
  if (AfxLoadString(AFX_IDS_HELPMODEMESSAGE, strHelpMode)) {
    EXPECT_EQ(m_pFrame->m_wndStatusBar.GetPaneText(0), strHelpMode);
  }
  // A toolbar button gives its command's topic; the mode then ends.
  QWidget* pPrintButton = orlix::qt::ToolBarButtonWidget(m_pFrame->m_wndToolBar, 2);
  ASSERT_NE(pPrintButton, nullptr);
  QTest::mouseClick(pPrintButton, Qt::LeftButton);
  EXPECT_FALSE(InContextHelp());
  EXPECT_TRUE(help.isVisible());
  EXPECT_EQ(help.CurrentTopic(), "57607");
  CString strIdle;
  if (AfxLoadString(AFX_IDS_IDLEMESSAGE, strIdle)) {
    EXPECT_EQ(m_pFrame->m_wndStatusBar.GetPaneText(0), strIdle);
  }

  // The view is a window with a topic of its own.
  Command(ID_CONTEXT_HELP);
  QTest::mouseClick(orlix::qt::WidgetOf(*m_pView), Qt::LeftButton, {}, QPoint(20, 20));
  EXPECT_EQ(help.CurrentTopic(), QString::number(AFX_IDW_PANE_FIRST));
  Command(ID_CONTEXT_HELP);
  QTest::keyClick(orlix::qt::WidgetOf(*m_pView), Qt::Key_Escape);
  EXPECT_FALSE(InContextHelp());
  if (!strIdle.IsEmpty()) {
    EXPECT_EQ(m_pFrame->m_wndStatusBar.GetPaneText(0), strIdle);
  }
}

// While context help waits, its prompt fills the message line that is shown
// (the status bar's, or the preview's own) whatever is hovered or
// highlighted; when it ends the line's own text returns.
TEST_F(PrintTest, ContextHelpPromptStaysInTheShownMessageLineUntilTheModeEnds) {
  CString strHelpMode;
  CString strIdle;
  ASSERT_TRUE(AfxLoadString(AFX_IDS_HELPMODEMESSAGE, strHelpMode));
  ASSERT_TRUE(AfxLoadString(AFX_IDS_IDLEMESSAGE, strIdle));
  const std::string helpMode = strHelpMode.GetString();
  CToolBar& toolBar = m_pFrame->m_wndToolBar;
  toolBar.SetBarStyle(toolBar.GetBarStyle() | CBRS_FLYBY);
  auto hover = [](QWidget* pButton, bool bEnter) {
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(pButton->mapToGlobal(QPoint(2, 2))));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(pButton, bEnter ? static_cast<QEvent*>(&enter) : &leave);
  };
  for (const bool bPreview : {false, true}) {
    SCOPED_TRACE(bPreview ? "in preview" : "in the frame");
    if (bPreview) Command(ID_FILE_PRINT_PREVIEW);
    PrintPreviewMode* pMode = PrintPreviewMode::Of(*m_pFrame);
    auto line = [&] {
      return pMode != nullptr ? pMode->Prompt().toStdString() : std::string(m_pFrame->m_wndStatusBar.GetPaneText(0));
    };
    const std::string own = bPreview ? "Page 1" : strIdle.GetString();
    QWidget* pButton = bPreview ? pMode->ToolBar()->widgetForAction(pMode->Action("close"))
                                : orlix::qt::ToolBarButtonWidget(toolBar, 2);
    QWidget* pKeys = bPreview ? static_cast<QWidget*>(pMode->Preview()) : orlix::qt::WidgetOf(*m_pView);
    ASSERT_EQ(line(), own);

    Command(ID_CONTEXT_HELP);
    EXPECT_EQ(line(), helpMode);
    hover(pButton, true);
    EXPECT_EQ(line(), helpMode);
    hover(pButton, false);
    QAction* pItem = OpenMenuOf(ID_FILE_PRINT);
    ASSERT_NE(pItem, nullptr);
    MenuOf(pItem)->setActiveAction(pItem);
    EXPECT_EQ(line(), helpMode);
    MenuOf(pItem)->close();
    EXPECT_EQ(line(), helpMode);
    QTest::keyClick(pKeys, Qt::Key_Escape);
    EXPECT_FALSE(InContextHelp());
    EXPECT_EQ(line(), own);
    EXPECT_EQ(PrintPreviewMode::Of(*m_pFrame), pMode);  // Esc was the mode's

    // Out of the mode the button's prompt shows while it is hovered.
    hover(pButton, true);
    EXPECT_NE(line(), own);
    hover(pButton, false);
    EXPECT_EQ(line(), own);
  }
}

// A key that is a command ends context help before the command runs, so the
// print dialog's clicks are its own.
TEST_F(PrintTest, ACommandKeyEndsContextHelpBeforeItsCommandRuns) {
  bool bModeAtDialog = true;
  PrinterSetting::Shared().SetPrintDialogRunner([&](QPrinter&, QWidget*) {
    ++m_nDialogs;
    bModeAtDialog = InContextHelp();
    return false;
  });
  Command(ID_CONTEXT_HELP);
  ASSERT_TRUE(InContextHelp());
  QTest::keyClick(orlix::qt::WidgetOf(*m_pView), Qt::Key_P, Qt::ControlModifier);
  EXPECT_EQ(m_nDialogs, 1);
  EXPECT_FALSE(bModeAtDialog);
  EXPECT_FALSE(InContextHelp());

  // F1 in an open menu is the frame's help command.
  Command(ID_CONTEXT_HELP);
  QAction* pItem = OpenMenuOf(ID_FILE_PRINT);
  ASSERT_NE(pItem, nullptr);
  MenuOf(pItem)->setActiveAction(pItem);
  QTest::keyClick(MenuOf(pItem), Qt::Key_F1);
  EXPECT_FALSE(InContextHelp());
  EXPECT_EQ(HelpWindow::Shared().CurrentTopic(), "57607");
  // Keys that are no command leave the mode waiting.
  Command(ID_CONTEXT_HELP);
  QTest::keyClick(orlix::qt::WidgetOf(*m_pView), Qt::Key_Shift);
  QTest::keyClick(orlix::qt::WidgetOf(*m_pView), Qt::Key_Q, Qt::ControlModifier);
  EXPECT_TRUE(InContextHelp());
  QTest::keyClick(orlix::qt::WidgetOf(*m_pView), Qt::Key_Escape);
}

// Without a window manager nothing is active once the help window closes;
// the frame is made active again, so the preview's Esc still works.
TEST_F(PrintTest, PreviewEscWorksAfterTheHelpWindowCloses) {
  Command(ID_FILE_PRINT_PREVIEW);
  PrintPreviewMode* pMode = PrintPreviewMode::Of(*m_pFrame);
  ASSERT_NE(pMode, nullptr);
  QTest::keyClick(pMode->Preview(), Qt::Key_F1);
  HelpWindow& help = HelpWindow::Shared();
  ASSERT_TRUE(help.isVisible());
  ASSERT_TRUE(QTest::qWaitFor([&help] { return QApplication::activeWindow() == &help; }, 20000))
      << "the help window did not become active";
  QTest::keyClick(&help, Qt::Key_Escape);
  ASSERT_FALSE(help.isVisible());
  EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == orlix::qt::WidgetOf(*m_pFrame); }, 20000))
      << "the frame did not become active again";
  // As the window system sends it: to the main window, wherever its focus is.
  QTest::keyClick(orlix::qt::WidgetOf(*m_pFrame)->windowHandle(), Qt::Key_Escape);
  EXPECT_EQ(PrintPreviewMode::Of(*m_pFrame), nullptr);
}

// F1 in an open menu asks about its highlighted item and closes the menus;
// with nothing highlighted, or no menu open, it asks about the frame or its
// preview.
TEST_F(PrintTest, F1InAnOpenMenuOpensTheHighlightedItemsTopic) {
  struct Case {
    bool bPreview;
    UINT nMenuOf;  // 0: no menu open
    bool bHighlight;
    const char* topic;
  };
  const Case cases[] = {
      {false, ID_FILE_PRINT, true, "57607"},     {false, ID_VIEW_STATUS_BAR, true, "59393"},
      {false, ID_VIEW_STATUS_BAR, false, "128"}, {false, 0, false, "128"},
      {true, ID_FILE_PRINT, true, "57607"},      {true, 0, false, "57609"},
  };
  HelpWindow& help = HelpWindow::Shared();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.nMenuOf << (c.bHighlight ? " highlighted" : "")
                                    << (c.bPreview ? " in preview" : ""));
    if (c.bPreview && PrintPreviewMode::Of(*m_pFrame) == nullptr) Command(ID_FILE_PRINT_PREVIEW);
    help.close();
    QWidget* pTarget = c.bPreview ? PrintPreviewMode::Of(*m_pFrame)->Preview() : orlix::qt::WidgetOf(*m_pView);
    if (c.nMenuOf != 0) {
      QAction* pItem = OpenMenuOf(c.nMenuOf);
      ASSERT_NE(pItem, nullptr);
      QMenu* pMenu = MenuOf(pItem);
      pMenu->setActiveAction(c.bHighlight ? pItem : nullptr);
      pTarget = pMenu;
    }
    QTest::keyClick(pTarget, Qt::Key_F1);
    EXPECT_TRUE(help.isVisible());
    EXPECT_EQ(help.CurrentTopic(), c.topic);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  }
  EXPECT_NE(PrintPreviewMode::Of(*m_pFrame), nullptr);
}

}  // namespace
