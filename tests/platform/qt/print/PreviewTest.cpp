// Print preview of a frame with one view: it takes the view's place, prints,
// keeps the bars hidden and gives everything back when it closes.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QMainWindow>
#include <QPrintPreviewWidget>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>

#include <functional>
#include <utility>
#include <vector>

#include "platform/core/resources/Resources.h"
#include "platform/qt/print/PrintPreviewMode.h"
#include "platform/qt/windows/FramePeer.h"
#include "platform/qt/windows/WidgetHandle.h"
#include "tests/platform/qt/PrintFixture.h"

using orlix::qt::PrintPreviewMode;

namespace {

TEST_F(PrintTest, PreviewTakesTheViewsPlaceAndCloseRestoresViewBarsAndFocus) {
  const CRect client = ClientRect();
  QMainWindow* pWindow = orlix::qt::GetMainWindow(*m_pFrame);
  QWidget* pViewWidget = orlix::qt::WidgetOf(*m_pView);
  ASSERT_EQ(QApplication::focusWidget(), pViewWidget);
  Command(ID_FILE_PRINT_PREVIEW);
  PrintPreviewMode* pMode = PrintPreviewMode::Of(*m_pFrame);
  ASSERT_NE(pMode, nullptr);
  QApplication::processEvents();
  EXPECT_EQ(pWindow->centralWidget(), pMode);
  EXPECT_FALSE(pViewWidget->isVisible());
  EXPECT_FALSE(orlix::qt::WidgetOf(m_pFrame->m_wndToolBar)->isVisible());
  EXPECT_FALSE(orlix::qt::WidgetOf(m_pFrame->m_wndStatusBar)->isVisible());
  EXPECT_EQ(pMode->PageCount(), 1);
  EXPECT_FALSE(pMode->Action("next")->isEnabled());
  EXPECT_FALSE(pMode->Action("prev")->isEnabled());
  // The page is drawn as it would print, from the client area as it was.
  ASSERT_GE(m_pView->PrintedDraws(), 1);
  EXPECT_EQ(m_pView->draws.back().windowExt, CSize(client.Width(), client.Height()));
  CString strPrompt;
  CString strTip;
  if (AfxLoadPrompt(AFX_IDS_PREVIEW_CLOSE, strPrompt, strTip)) {
    EXPECT_EQ(pMode->Action("close")->toolTip().toStdString(), "Cancel Preview");
    EXPECT_EQ(pMode->Action("close")->statusTip().toStdString(), "Close print preview mode");
  }
  Command(ID_FILE_PRINT_PREVIEW);  // a second preview does not stack
  EXPECT_EQ(PrintPreviewMode::Of(*m_pFrame), pMode);

  QTest::keyClick(pMode->Preview(), Qt::Key_Escape);
  EXPECT_EQ(PrintPreviewMode::Of(*m_pFrame), nullptr);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QApplication::processEvents();
  EXPECT_EQ(pWindow->centralWidget(), pViewWidget);
  EXPECT_TRUE(pViewWidget->isVisible());
  EXPECT_TRUE(orlix::qt::WidgetOf(m_pFrame->m_wndToolBar)->isVisible());
  EXPECT_TRUE(orlix::qt::WidgetOf(m_pFrame->m_wndStatusBar)->isVisible());
  EXPECT_EQ(ClientRect(), client);
  EXPECT_EQ(QApplication::focusWidget(), pViewWidget);
}

TEST_F(PrintTest, PreviewPrintButtonLeavesPreviewAndPrintsThroughTheDialog) {
  Command(ID_FILE_PRINT_PREVIEW);
  PrintPreviewMode* pMode = PrintPreviewMode::Of(*m_pFrame);
  ASSERT_NE(pMode, nullptr);
  pMode->Action("print")->trigger();
  EXPECT_EQ(PrintPreviewMode::Of(*m_pFrame), nullptr);
  EXPECT_TRUE(QTest::qWaitFor([this] { return m_nDialogs > 0; }, 20000));
  EXPECT_EQ(m_nDialogs, 1);
  EXPECT_TRUE(QFile::exists(QString::fromStdString(m_pdf)));
  EXPECT_EQ(orlix::qt::GetMainWindow(*m_pFrame)->centralWidget(), orlix::qt::WidgetOf(*m_pView));
}

// The preview's buttons show their mnemonics, Alt with a letter presses its
// button, and Tab goes from the page along the buttons, which Space presses.
TEST_F(PrintTest, PreviewButtonsAnswerTheirAltLettersAndTab) {
  Command(ID_FILE_PRINT_PREVIEW);
  PrintPreviewMode* pMode = PrintPreviewMode::Of(*m_pFrame);
  ASSERT_NE(pMode, nullptr);
  auto button = [pMode](const char* name) {
    return qobject_cast<QToolButton*>(pMode->ToolBar()->widgetForAction(pMode->Action(name)));
  };
  const std::pair<const char*, const char*> texts[] = {
      {"print", "&Print..."}, {"next", "&Next Page"},   {"prev", "Pre&v Page"}, {"pages", "&Two Page"},
      {"zoomIn", "Zoom &In"}, {"zoomOut", "Zoom &Out"}, {"close", "&Close"}};
  for (const auto& [name, text] : texts) EXPECT_EQ(button(name)->text().toStdString(), text) << name;
  // The mnemonic is drawn: the button looks otherwise with its text plain.
  QToolButton* pClose = button("close");
  const QString shown = pClose->text();
  const QImage underlined = pClose->grab().toImage();
  pClose->setText(QString(shown).remove(QLatin1Char('&')));
  EXPECT_NE(pClose->grab().toImage(), underlined) << "Close shows no mnemonic";
  pClose->setText(shown);

  QWindow* pWindow = orlix::qt::GetMainWindow(*m_pFrame)->windowHandle();
  QTest::keyClick(pWindow, Qt::Key_T, Qt::AltModifier);
  EXPECT_TRUE(
      QTest::qWaitFor([pMode] { return pMode->Preview()->viewMode() == QPrintPreviewWidget::FacingPagesView; }, 10000))
      << "Alt+T showed no two pages";
  EXPECT_EQ(button("pages")->text().toStdString(), "&One Page");

  // From the page (the preview or the view inside it) to the buttons in
  // their order but the greyed ones (the one page has no next or previous),
  // at last Close.
  auto onPage = [pMode](QWidget* pWidget) {
    return pWidget == pMode->Preview() || pMode->Preview()->isAncestorOf(pWidget);
  };
  ASSERT_TRUE(onPage(QApplication::focusWidget()));
  std::vector<QWidget*> reached;
  for (int nTabs = 0; nTabs < 10 && (reached.empty() || reached.back() != button("close")); ++nTabs) {
    QTest::keyClick(pWindow, Qt::Key_Tab);
    QWidget* pFocus = QApplication::focusWidget();
    ASSERT_NE(pFocus, nullptr);
    if (!onPage(pFocus)) reached.push_back(pFocus);
  }
  std::vector<QWidget*> buttons;
  for (const auto& [name, text] : texts)
    if (pMode->Action(name)->isEnabled()) buttons.push_back(button(name));
  EXPECT_EQ(reached, buttons);
  QTest::keyClick(pWindow, Qt::Key_Space);
  EXPECT_TRUE(QTest::qWaitFor([this] { return PrintPreviewMode::Of(*m_pFrame) == nullptr; }, 10000))
      << "Space on Close left the preview open";
}

// Ctrl+P and File > Print in preview do what its Print button does.
TEST_F(PrintTest, PrintFromPreviewLeavesPreviewAndPrintsThroughTheDialog) {
  const std::pair<const char*, std::function<void()>> ways[] = {
      {"Ctrl+P",
       [this] { QTest::keyClick(PrintPreviewMode::Of(*m_pFrame)->Preview(), Qt::Key_P, Qt::ControlModifier); }},
      {"File > Print",
       [this] {
         QAction* pItem = OpenMenuOf(ID_FILE_PRINT);
         ASSERT_NE(pItem, nullptr);
         MenuOf(pItem)->setActiveAction(pItem);
         QTest::keyClick(MenuOf(pItem), Qt::Key_Return);
       }},
  };
  for (const auto& [name, printFromPreview] : ways) {
    SCOPED_TRACE(name);
    QFile::remove(QString::fromStdString(m_pdf));
    m_nDialogs = 0;
    Command(ID_FILE_PRINT_PREVIEW);
    ASSERT_NE(PrintPreviewMode::Of(*m_pFrame), nullptr);
    m_pView->draws.clear();
    printFromPreview();
    EXPECT_EQ(PrintPreviewMode::Of(*m_pFrame), nullptr);
    EXPECT_TRUE(QTest::qWaitFor([this] { return m_nDialogs > 0; }, 20000));
    EXPECT_EQ(m_nDialogs, 1);
    EXPECT_EQ(m_pView->PrintedDraws(), 1);
    EXPECT_TRUE(QFile::exists(QString::fromStdString(m_pdf)));
    EXPECT_EQ(orlix::qt::GetMainWindow(*m_pFrame)->centralWidget(), orlix::qt::WidgetOf(*m_pView));
    EXPECT_TRUE(orlix::qt::WidgetOf(m_pFrame->m_wndToolBar)->isVisible());
  }
}

// Preview hides the frame's bars; View > Toolbar and View > Status Bar are
// greyed and do nothing until it closes and puts back the bars as they were.
TEST_F(PrintTest, PreviewKeepsTheBarsHiddenAndRestoresThemAsTheyWere) {
  QWidget* pToolBar = orlix::qt::WidgetOf(m_pFrame->m_wndToolBar);
  QWidget* pStatusBar = orlix::qt::WidgetOf(m_pFrame->m_wndStatusBar);
  Command(ID_VIEW_TOOLBAR);
  ASSERT_FALSE(pToolBar->isVisible());
  Command(ID_FILE_PRINT_PREVIEW);
  PrintPreviewMode* pMode = PrintPreviewMode::Of(*m_pFrame);
  ASSERT_NE(pMode, nullptr);
  for (const UINT nID : {ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR}) {
    QAction* pItem = OpenMenuOf(nID);
    ASSERT_NE(pItem, nullptr);
    EXPECT_FALSE(pItem->isEnabled()) << nID;
    MenuOf(pItem)->close();
    Command(nID);
    Command(nID);
    Command(nID);
  }
  QApplication::processEvents();
  EXPECT_FALSE(pToolBar->isVisible());
  EXPECT_FALSE(pStatusBar->isVisible());

  pMode->Close();
  QApplication::processEvents();
  EXPECT_FALSE(pToolBar->isVisible());
  EXPECT_TRUE(pStatusBar->isVisible());
  QAction* pItem = OpenMenuOf(ID_VIEW_TOOLBAR);
  ASSERT_NE(pItem, nullptr);
  EXPECT_TRUE(pItem->isEnabled());
  MenuOf(pItem)->close();
  Command(ID_VIEW_TOOLBAR);
  EXPECT_TRUE(pToolBar->isVisible());
}

TEST_F(PrintTest, ClosingTheMainWindowFromPreviewEndsCleanly) {
  Command(ID_FILE_PRINT_PREVIEW);
  ASSERT_NE(PrintPreviewMode::Of(*m_pFrame), nullptr);
  orlix::qt::WidgetOf(*m_pFrame)->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QApplication::processEvents();
  m_pFrame = nullptr;  // gone with its window
}

}  // namespace
