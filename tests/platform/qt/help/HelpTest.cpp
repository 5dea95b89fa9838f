// The help book, its window and context-help mode.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolBar>
#include <QToolButton>

#include <map>
#include <set>

#include "platform/core/StandardIds.h"
#include "platform/core/resources/Resources.h"
#include "platform/qt/help/ContextHelpMode.h"
#include "platform/qt/help/HelpWindow.h"
#include "platform/qt/strings/QtStrings.h"
#include "tests/platform/qt/PaintingTestApp.h"

using orlix::qt::ContextHelpMode;
using orlix::qt::HelpWindow;

namespace {

// Gives x, y, width and height for failure messages, so QRect(500, 100, 300, 400) reads "500,100
// 300x400".
std::string Text(const QRect& r) {
  return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

class HelpTest : public testing::Test {
protected:
  // Runs once before the first test of the suite, and so before any fixture object is built. The
  // derived fixture holds a QMainWindow as a member, and Qt allows no widget before there is an
  // application.
  static void SetUpTestSuite() { EnsureTestApplication(); }
};

// Every command the menus, keys and toolbars send, the windows and bars
// that context help can be asked about, and the print-preview mode.
const UINT kTopics[] = {ID_FILE_NEW,
                        ID_FILE_OPEN,
                        ID_FILE_SAVE,
                        ID_FILE_SAVE_AS,
                        ID_FILE_PRINT_SETUP,
                        ID_FILE_PRINT,
                        ID_FILE_PRINT_DIRECT,
                        ID_FILE_PRINT_PREVIEW,
                        ID_FILE_MRU_FILE1,
                        ID_FILE_MRU_FILE2,
                        ID_FILE_MRU_FILE3,
                        ID_FILE_MRU_FILE4,
                        ID_APP_EXIT,
                        ID_EDIT_UNDO,
                        ID_EDIT_CUT,
                        ID_EDIT_COPY,
                        ID_EDIT_PASTE,
                        ID_VIEW_TOOLBAR,
                        ID_VIEW_STATUS_BAR,
                        ID_HELP_FINDER,
                        ID_APP_ABOUT,
                        ID_CONTEXT_HELP,
                        ID_HELP,
                        ID_DEFAULT_HELP,
                        ID_NEXT_PANE,
                        ID_PREV_PANE,
                        32771,
                        32772,
                        32774,
                        32775,
                        32776,
                        32777,
                        ID_INDICATOR_CAPS,
                        ID_INDICATOR_NUM,
                        ID_INDICATOR_SCRL,
                        AFX_IDS_PREVIEW_CLOSE,
                        AFX_IDW_PANE_FIRST,
                        128,
                        130};

TEST_F(HelpTest, BookHasATopicForEveryCommandWindowAndBar) {
  HelpWindow window;
  for (UINT nID : kTopics) EXPECT_TRUE(window.HasTopic(nID)) << nID;
  // 32773 is left out of the list above. TopicsOpenByNumberAndUnknownNumbersOpenTheContents counts
  // on it having no topic.
  EXPECT_FALSE(window.HasTopic(32773));
  EXPECT_FALSE(window.Browser()->toPlainText().isEmpty());
}

// The heading of the book's section (h2) that each anchor stands in.
std::map<QString, QString> SectionOfEachAnchor(const QTextDocument& doc) {
  std::map<QString, QString> sections;
  QString section;
  // Captures section by reference, so an anchor gets whichever heading is current when it is met.
  // Anchors before the first h2 are filed under an empty string, and a name met twice keeps the
  // later section.
  auto file = [&](const QTextCharFormat& format) {
    if (!format.isAnchor()) return;
    for (const QString& name : format.anchorNames()) sections[name] = section;
  };
  for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
    // The heading is taken before the block's anchors are filed, so an anchor inside an h2 belongs
    // to the section it opens. Headings of other levels leave the section as it is.
    if (block.blockFormat().headingLevel() == 2) section = block.text();
    // A block without text has no fragments to walk, so its own character format is read as well.
    // An anchor found in both places is filed twice under the same section, which does no harm.
    file(block.charFormat());
    for (auto it = block.begin(); !it.atEnd(); ++it) file(it.fragment().charFormat());
  }
  return sections;
}

// Each menu command is described under its menu's heading, and a command
// that only keys send under none.
TEST_F(HelpTest, BookFilesEachCommandUnderTheMenuThatHoldsIt) {
  CMenuTemplate menu;
  ASSERT_TRUE(AfxLoadMenu(128, menu));
  CAcceleratorTable keys;
  ASSERT_TRUE(AfxLoadAccelerators(128, keys));
  HelpWindow window;
  std::map<QString, QString> sections = SectionOfEachAnchor(*window.Browser()->document());
  std::set<UINT> inMenus;
  for (const CMenuItemTemplate& popup : menu.m_items) {
    // The ampersand marks the mnemonic and is not part of the heading: a popup named "&File" is
    // looked up as "File menu".
    const QString heading = orlix::qt::ToQString(popup.m_strText).remove('&') + " menu";
    for (const CMenuItemTemplate& item : popup.m_items) {
      if (item.IsSeparator()) continue;
      inMenus.insert(item.m_nID);
      // Toolbar and Status Bar have the numbers of the bars they show, whose
      // topics those are; their own topics carry "-toggle".
      const QString topic = QString::number(item.m_nID);
      const QString own = sections.count(topic + "-toggle") != 0 ? topic + "-toggle" : topic;
      // Indexing the map adds an empty string for a missing topic, so a command the book lacks
      // fails here by comparison with the heading.
      EXPECT_EQ(sections[own].toStdString(), heading.toStdString()) << item.m_nID;
    }
  }
  // With no commands gathered, the loop above would have passed without comparing anything.
  ASSERT_FALSE(inMenus.empty());
  for (const CAccelEntry& key : keys.m_entries) {
    // A command that is in a menu as well as on a key was already checked against its menu's
    // heading.
    if (inMenus.count(key.m_nCmd) != 0) continue;
    const QString section = sections[QString::number(key.m_nCmd)];
    // Empty means either that the topic is missing or that it stands before the first h2; both
    // fail.
    EXPECT_FALSE(section.isEmpty()) << key.m_nCmd;
    EXPECT_FALSE(section.endsWith(" menu")) << key.m_nCmd << " is under " << section.toStdString();
  }
}

TEST_F(HelpTest, TopicsOpenByNumberAndUnknownNumbersOpenTheContents) {
  HelpWindow window;
  window.ShowTopic(ID_FILE_PRINT_PREVIEW);
  EXPECT_TRUE(window.isVisible());
  // CurrentTopic gives the command number as decimal text; ID_FILE_PRINT_PREVIEW is 0xE109, which
  // is 57609.
  EXPECT_EQ(window.CurrentTopic(), "57609");
  window.ShowTopic(ID_FILE_PRINT_PREVIEW);  // the same topic again stays put
  EXPECT_EQ(window.CurrentTopic(), "57609");
  window.ShowTopic(32773);
  // The contents page has no number, so an empty topic is how the test recognises it.
  EXPECT_EQ(window.CurrentTopic(), "");
  // About is opened just before the contents so that one step back has a known page to land on:
  // the pages so far are preview, contents, About, contents.
  window.ShowTopic(ID_APP_ABOUT);
  window.ShowContents();
  EXPECT_EQ(window.CurrentTopic(), "");
  QTest::keyClick(&window, Qt::Key_Left, Qt::AltModifier);  // back to About
  EXPECT_EQ(window.CurrentTopic(), "57664");
  QTest::keyClick(&window, Qt::Key_Escape);
  EXPECT_FALSE(window.isVisible());
  // Qt quits when the last window with this attribute closes. Without it, a help window left open
  // does not keep the program running after its other windows are gone.
  EXPECT_FALSE(window.testAttribute(Qt::WA_QuitOnClose));
}

TEST_F(HelpTest, PlacedBesideTheOwnerOnTheScreen) {
  // The owner, the screen and the result are in the same global coordinates; size is what the help
  // window would like to have, and placed may be smaller.
  struct Case {
    const char* name;
    QRect owner;
    QSize size;
    QRect screen;
    QRect placed;
  };
  // Vertically the window starts level with the owner and is then moved onto the screen. An owner
  // at y 600 with a window 400 high would reach 1000, so the top becomes 800 - 400 = 400; an owner
  // at -50 gives 0.
  const QRect screen(0, 0, 1000, 800);
  // The right side is tried first: 100 + 400 = 500, and 500 + 300 fits in 1000. An owner at 600
  // and 300 wide would need 1200, so the window goes left, to 600 - 300 = 300. With an owner from
  // 100 to 900 neither side has room, so the left edge is 1000 - 300 = 700.
  const Case cases[] = {
      {"right", {100, 100, 400, 300}, {300, 400}, screen, {500, 100, 300, 400}},
      {"left", {600, 100, 300, 300}, {300, 400}, screen, {300, 100, 300, 400}},
      {"neither: as far right as fits", {100, 100, 800, 300}, {300, 400}, screen, {700, 100, 300, 400}},
      {"kept above the bottom", {100, 600, 400, 150}, {300, 400}, screen, {500, 400, 300, 400}},
      {"kept below the top", {100, -50, 400, 300}, {300, 400}, screen, {500, 0, 300, 400}},
      {"larger than the screen", {100, 100, 400, 300}, {1200, 900}, screen, {0, 0, 1000, 800}},
      {"second screen", {1100, 100, 400, 300}, {300, 400}, {1000, 0, 1000, 800}, {1500, 100, 300, 400}},
  };
  // A window of 1200x900 is cut to the screen's 1000x800. On the second screen the limits are that
  // screen's own: 1500 + 300 = 1800 stays within 2000.
  for (const Case& c : cases) EXPECT_EQ(HelpWindow::PlaceBeside(c.owner, c.size, c.screen), c.placed) << c.name;
}

TEST_F(HelpTest, FirstShownBesideTheActiveWindowThenWhereTheUserPutsIt) {
  QMainWindow main;
  // Small and near the left edge, so that there is room for the help window on the right, the side
  // that is tried first.
  main.setGeometry(10, 40, 200, 150);
  main.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  // The help window is given no parent or owner, so the active window is what it has to go by.
  main.activateWindow();
  HelpWindow window;
  window.ShowContents();
  const QRect screen = main.screen()->availableGeometry();
  // QRect::right() is left + width - 1, the last column inside the frame, so the next column is
  // where a window touching it begins.
  EXPECT_EQ(window.frameGeometry().left(), main.frameGeometry().right() + 1);
  EXPECT_TRUE(screen.contains(window.frameGeometry()));
  window.move(300, 20);
  window.close();
  // Placing belongs to the first showing only; doing it again here would undo the move made before
  // the window was closed.
  window.ShowTopic(ID_APP_ABOUT);
  EXPECT_EQ(window.pos(), QPoint(300, 20));
}

// The help window's frame is not known before it is first shown; it opens
// wholly on the owner's screen all the same, wherever the owner stands.
TEST_F(HelpTest, FirstShownWhollyOnTheOwnersScreen) {
  QMainWindow main;
  const QRect screen = main.screen()->availableGeometry();
  // The first place leaves no room on the right. The second leaves none on either side and is only
  // 150 high at the bottom, so the help window has to move up as well.
  const QRect places[] = {
      {screen.right() - 300, screen.top() + 40, 300, 200},          // at the right edge
      {screen.left(), screen.bottom() - 150, screen.width(), 150},  // as wide as the screen, at the bottom
  };
  for (const QRect& place : places) {
    main.setGeometry(place);
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    main.activateWindow();
    // A new window for each place, since a window that has been shown before keeps its position.
    HelpWindow window;
    window.ShowTopic(ID_APP_ABOUT);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(screen.contains(window.frameGeometry())) << Text(window.frameGeometry()) << " on " << Text(screen);
    // If frame and client area were equal, the check above would pass without showing that the
    // frame had been allowed for.
    EXPECT_NE(window.frameGeometry(), window.geometry()) << "the test's windows have no frames";
  }
}

// Back and Forward are enabled only where they lead somewhere: never on the
// first page shown, whichever it is.
TEST_F(HelpTest, BackAndForwardFollowThePagesShown) {
  // Finds a button by its full text, mnemonic mark included. A missing one is reported and comes
  // back as null, which the caller's ASSERT catches before it is used.
  auto button = [](const HelpWindow& window, const char* text) {
    for (auto* pButton : window.findChildren<QToolButton*>())
      if (pButton->text() == text) return pButton;
    ADD_FAILURE() << "no button " << text;
    // The cast gives both returns the same type, which the lambda needs to deduce its result.
    return static_cast<QToolButton*>(nullptr);
  };
  // 0 has no topic and stands for starting on the contents page; About stands for starting on a
  // topic.
  for (const UINT nFirst : {UINT{ID_APP_ABOUT}, UINT{0}}) {
    HelpWindow window;
    window.ShowTopic(nFirst);
    QToolButton* pBack = button(window, "&Back");
    QToolButton* pForward = button(window, "&Forward");
    ASSERT_TRUE(pBack && pForward);
    EXPECT_FALSE(pBack->isEnabled()) << nFirst;
    // The browser's own history is asked too: a page loaded before the first one shown would leave
    // a step back to it.
    EXPECT_FALSE(window.Browser()->isBackwardAvailable()) << nFirst;
    EXPECT_FALSE(pForward->isEnabled()) << nFirst;
    window.ShowTopic(ID_FILE_NEW);
    EXPECT_TRUE(pBack->isEnabled()) << nFirst;
    pBack->click();
    EXPECT_EQ(window.CurrentTopic(), nFirst ? QString::number(nFirst) : QString()) << nFirst;
    EXPECT_FALSE(pBack->isEnabled()) << nFirst;
    EXPECT_TRUE(pForward->isEnabled()) << nFirst;
  }
}

// A window with a menu and a toolbar whose actions carry command numbers.
class ContextHelpFixture : public HelpTest {
protected:
  // Builds one enabled and one disabled action in both the menu and the toolbar. The order New,
  // separator, Cut matters, because a test finds the separator by its index. A fatal failure here
  // keeps the test body from running.
  void SetUp() override {
    m_pFile = m_window.menuBar()->addMenu("&File");
    m_pNew = m_pFile->addAction("&New");
    m_pNew->setData(ID_FILE_NEW);
    m_pFile->addSeparator();
    m_pCut = m_pFile->addAction("Cu&t");
    m_pCut->setData(ID_EDIT_CUT);
    m_pCut->setEnabled(false);
    m_pBar = m_window.addToolBar("bar");
    m_pPrint = m_pBar->addAction("Print");
    m_pPrint->setData(ID_FILE_PRINT);
    m_pPaste = m_pBar->addAction("Paste");
    m_pPaste->setData(ID_EDIT_PASTE);
    m_pPaste->setEnabled(false);
    m_pCentral = new QWidget;
    // The main window takes ownership of the central widget, so the fixture never deletes it.
    m_window.setCentralWidget(m_pCentral);
    m_window.resize(400, 300);
    m_window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_window));
    connect();
  }

  // Records what the mode chooses and counts the commands that really run, so that a test can tell
  // asking about a command from sending it.
  void connect() {
    QObject::connect(&m_mode, &ContextHelpMode::TopicChosen, [this](UINT nID) { m_chosen.push_back(nID); });
    QObject::connect(m_pNew, &QAction::triggered, [this] { ++m_nTriggered; });
    QObject::connect(m_pPrint, &QAction::triggered, [this] { ++m_nTriggered; });
  }

  // Tells the mode what a click is about. An empty result means there is nothing to explain at
  // that point, and the mode goes on waiting.
  static std::optional<UINT> FindTopic(QWidget* pWidget, const QPoint& globalPos) {
    auto commandOf = [](const QAction* pAction) { return pAction->data().toUInt(); };
    // The action under the pointer comes first, so a toolbar button gives its own command and not
    // the window's 128.
    if (auto nID = ContextHelpMode::ActionCommandAt(pWidget, globalPos, commandOf)) return nID;
    // Reached when no command was found there, as on a separator; without this a menu would answer
    // with the window's topic.
    if (qobject_cast<QMenuBar*>(pWidget) || qobject_cast<QMenu*>(pWidget)) return std::nullopt;
    return 128u;  // the window itself
  }

  QToolButton* ButtonOf(QAction* pAction) { return qobject_cast<QToolButton*>(m_pBar->widgetForAction(pAction)); }

  QMainWindow m_window;
  QMenu* m_pFile = nullptr;
  QAction* m_pNew = nullptr;
  QAction* m_pCut = nullptr;
  QToolBar* m_pBar = nullptr;
  QAction* m_pPrint = nullptr;
  QAction* m_pPaste = nullptr;
  QWidget* m_pCentral = nullptr;
  // Declared after the window, so it is destroyed before the widgets it watches.
  ContextHelpMode m_mode{&ContextHelpFixture::FindTopic};
  std::vector<UINT> m_chosen;
  int m_nTriggered = 0;
};

TEST_F(ContextHelpFixture, ShowsTheHelpCursorUntilEscLeavesWithoutATopic) {
  QSignalSpy entered(&m_mode, &ContextHelpMode::Entered);
  QSignalSpy left(&m_mode, &ContextHelpMode::Left);
  m_mode.Enter();
  // Entering again while active must change nothing: one Entered signal and one override cursor.
  m_mode.Enter();
  EXPECT_TRUE(m_mode.IsActive());
  EXPECT_TRUE(m_mode.IsActive());
  EXPECT_EQ(entered.count(), 1);
  ASSERT_NE(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WhatsThisCursor);

  // The key goes to an ordinary widget, so the mode has to catch it wherever the focus is.
  QTest::keyClick(m_pCentral, Qt::Key_Escape);
  EXPECT_FALSE(m_mode.IsActive());
  EXPECT_FALSE(m_mode.IsActive());
  EXPECT_EQ(left.count(), 1);
  // Override cursors are stacked, so a second one pushed by the repeated Enter would still be here
  // after a single restore.
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_TRUE(m_chosen.empty());
}

TEST_F(ContextHelpFixture, AClickOnAButtonGivesItsCommandInsteadOfRunningIt) {
  m_mode.Enter();
  QTest::mouseClick(ButtonOf(m_pPrint), Qt::LeftButton);
  EXPECT_EQ(m_chosen, std::vector<UINT>{ID_FILE_PRINT});
  EXPECT_EQ(m_nTriggered, 0);
  EXPECT_FALSE(m_mode.IsActive());
  // Out of the mode the button works again.
  QTest::mouseClick(ButtonOf(m_pPrint), Qt::LeftButton);
  EXPECT_EQ(m_nTriggered, 1);
}

TEST_F(ContextHelpFixture, DisabledButtonsAndPlainWindowsHaveTopicsToo) {
  m_mode.Enter();
  QTest::mouseClick(ButtonOf(m_pPaste), Qt::LeftButton);
  // Each choice ends the mode, so it is entered anew for the second click.
  m_mode.Enter();
  QTest::mouseClick(m_pCentral, Qt::LeftButton, {}, QPoint(50, 50));
  // The outer parentheses keep the macro from taking the comma in the braces as one between its
  // arguments.
  EXPECT_EQ(m_chosen, (std::vector<UINT>{ID_EDIT_PASTE, 128}));
}

TEST_F(ContextHelpFixture, AMenuItemGivesItsCommandAndSeparatorsGiveNothing) {
  m_mode.Enter();
  // popup() returns at once, where exec() would hold the test until the menu closed.
  m_pFile->popup(m_window.mapToGlobal(QPoint(10, 10)));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pFile));
  const QPoint separator = m_pFile->actionGeometry(m_pFile->actions().at(1)).center();
  QTest::mouseClick(m_pFile, Qt::LeftButton, {}, separator);
  EXPECT_TRUE(m_chosen.empty());
  EXPECT_TRUE(m_mode.IsActive());

  // The click on the separator may or may not have closed the menu; either is accepted, and it is
  // opened again if needed.
  if (!m_pFile->isVisible()) m_pFile->popup(m_window.mapToGlobal(QPoint(10, 10)));
  // Cut is disabled, and still has to give its number.
  QTest::mouseClick(m_pFile, Qt::LeftButton, {}, m_pFile->actionGeometry(m_pCut).center());
  EXPECT_EQ(m_chosen, std::vector<UINT>{ID_EDIT_CUT});
  EXPECT_FALSE(m_pFile->isVisible());
  EXPECT_EQ(m_nTriggered, 0);
}

TEST_F(ContextHelpFixture, EnterInAMenuChoosesTheHighlightedItem) {
  m_mode.Enter();
  m_pFile->popup(m_window.mapToGlobal(QPoint(10, 10)));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pFile));
  // Highlights New as the arrow keys would, so that Enter has an item to act on.
  m_pFile->setActiveAction(m_pNew);
  QTest::keyClick(m_pFile, Qt::Key_Return);
  EXPECT_EQ(m_chosen, std::vector<UINT>{ID_FILE_NEW});
  EXPECT_EQ(m_nTriggered, 0);
}

// A dialog opened while the mode waits ends it; entered while a dialog is
// up, the mode still lets the dialog have its clicks and keys.
TEST_F(ContextHelpFixture, AModalWindowEndsTheModeAndGetsItsInput) {
  QDialog dialog(&m_window);
  auto* pCancel = new QPushButton("Cancel", &dialog);
  QSignalSpy clicked(pCancel, &QPushButton::clicked);
  m_mode.Enter();
  // Qt applies a change of modality only when the window is next shown, so it is set before
  // show().
  dialog.setWindowModality(Qt::ApplicationModal);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  EXPECT_FALSE(m_mode.IsActive());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  // Cancel is connected to nothing but the spy, so the dialog stays up for the steps below.
  QTest::mouseClick(pCancel, Qt::LeftButton);
  EXPECT_EQ(clicked.count(), 1);

  m_mode.Enter();
  // Unlike a toolbar button, the dialog's button gets its click, and the mode ends without a
  // topic.
  QTest::mouseClick(pCancel, Qt::LeftButton);
  EXPECT_EQ(clicked.count(), 2);
  EXPECT_FALSE(m_mode.IsActive());
  m_mode.Enter();
  // One key does both: the dialog closes as on any Esc, and the mode ends.
  QTest::keyClick(&dialog, Qt::Key_Escape);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_FALSE(m_mode.IsActive());
  EXPECT_TRUE(m_chosen.empty());
}

TEST_F(ContextHelpFixture, LosingTheFocusToAnotherProgramLeavesTheMode) {
  m_mode.Enter();
  QEvent deactivate(QEvent::ApplicationDeactivate);
  // sendEvent delivers before it returns, so the event can live on the stack and the result can be
  // checked at once.
  QApplication::sendEvent(qApp, &deactivate);
  EXPECT_FALSE(m_mode.IsActive());
  EXPECT_TRUE(m_chosen.empty());
}

}  // namespace
