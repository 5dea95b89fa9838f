// Toolbar buttons: their commands, tooltips and fly-by prompts, images in the
// button colours, and the floating bar's close box.
#include <QContextMenuEvent>
#include <QCursor>
#include <QEnterEvent>
#include <QImage>
#include <QMouseEvent>
#include <QPalette>
#include <QToolButton>
#include <vector>

#include "platform/qt/bars/ToolBarPeer.h"
#include "platform/qt/windows/WidgetHandle.h"
#include "tests/app/FrameFixture.h"

class ToolBarTest : public FrameFixture {
protected:
  // Waits for the message pane to show text.
  bool PaneShows(const char* text) const {
    return QTest::qWaitFor([&] { return MessagePane() == text; }, 10000);
  }
  void Hover(QWidget* pButton, bool bEnter) {
    if (bEnter) {
      QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), pButton->mapToGlobal(QPointF(2, 2)));
      QApplication::sendEvent(pButton, &enter);
    } else {
      QEvent leave(QEvent::Leave);
      QApplication::sendEvent(pButton, &leave);
    }
  }
};

TEST_F(ToolBarTest, MovementButtonsMoveLikeTheirKeys) {
  struct ButtonCase {
    int nIndex;
    UINT nID;
    float dx, dy, dz;
  } cases[] = {
      {0, ID_MOVE_DOWN, 0, -1, 0}, {1, ID_MOVE_UP, 0, 1, 0},      {2, ID_MOVE_LEFT, -1, 0, 0},
      {3, ID_MOVE_RIGHT, 1, 0, 0}, {4, ID_MOVE_FORWARD, 0, 0, 1}, {5, ID_MOVE_BACK, 0, 0, -1},
  };
  ASSERT_EQ(MoveBar()->GetCount(), 6);
  for (const ButtonCase& c : cases) {
    EXPECT_EQ(MoveBar()->GetItemID(c.nIndex), c.nID);
    const CPoint3D before = m_pDoc->m_eye;
    QTest::mouseClick(orlix::qt::ToolBarButtonWidget(*MoveBar(), c.nIndex), Qt::LeftButton);
    Settle();
    EXPECT_EQ(m_pDoc->m_eye.x, before.x + c.dx) << c.nID;
    EXPECT_EQ(m_pDoc->m_eye.y, before.y + c.dy) << c.nID;
    EXPECT_EQ(m_pDoc->m_eye.z, before.z + c.dz) << c.nID;
  }
}

TEST_F(ToolBarTest, ToolTipsAndFlyByPromptsComeFromTheCommandStrings) {
  QWidget* pDown = orlix::qt::ToolBarButtonWidget(*MoveBar(), 0);
  EXPECT_EQ(orlix::qt::ToolBarButtonAction(*MoveBar(), 0)->toolTip(), "Move selected item Down");
  Hover(pDown, true);
  EXPECT_EQ(MessagePane(), "Move selected item Down");
  Hover(pDown, false);
  EXPECT_EQ(MessagePane(), "For Help, press F1");

  QWidget* pLeft = orlix::qt::ToolBarButtonWidget(*MoveBar(), 2);
  Hover(pLeft, true);
  EXPECT_EQ(MessagePane(), "Move selected item to the Left");
  Hover(pLeft, false);

  EXPECT_EQ(orlix::qt::ToolBarButtonAction(*MainToolBar(), 0)->toolTip(), "New");
  Hover(orlix::qt::ToolBarButtonWidget(*MainToolBar(), 0), true);
  EXPECT_EQ(MessagePane(), "Create a new document");
  Hover(orlix::qt::ToolBarButtonWidget(*MainToolBar(), 0), false);
  EXPECT_EQ(MessagePane(), "For Help, press F1");
}

TEST_F(ToolBarTest, HighlightedMenuItemShowsItsPrompt) {
  QMenu* pFile = Popup(0);
  pFile->popup(Window()->mapToGlobal(QPoint(0, 0)));
  Settle();
  pFile->setActiveAction(Item(pFile, 1));
  EXPECT_EQ(MessagePane(), "Open an existing document");
  pFile->hide();
  Settle();
  EXPECT_EQ(MessagePane(), "For Help, press F1");
}

// The pointer over a disabled item shows its prompt, although Qt reports
// no hover for it; over a separator the idle text. The pointer starts over
// the view, as in a real session: a menu takes moves only from a known start.
TEST_F(ToolBarTest, ADisabledMenuItemUnderThePointerShowsItsPrompt) {
  QCursor::setPos(ViewWidget()->mapToGlobal(ViewWidget()->rect().center()));
  ASSERT_TRUE(QTest::qWaitFor([&] { return ViewWidget()->underMouse(); }, 10000)) << "no pointer over the view";
  struct Step {
    int nItem;
    const char* prompt;
  };
  const struct {
    int nMenu;
    std::vector<Step> steps;
  } menus[] = {
      {1,
       {{0, "Undo the last action"}, {1, "For Help, press F1"}, {2, "Cut the selection and put it on the Clipboard"}}},
      {0, {{1, "Open an existing document"}, {9, "Open this document"}, {10, "For Help, press F1"}}},
  };
  for (const auto& m : menus) {
    QMenu* pMenu = Popup(m.nMenu);
    pMenu->popup(Window()->mapToGlobal(QPoint(0, 0)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(pMenu));
    for (const Step& step : m.steps) {
      SCOPED_TRACE(step.prompt);
      QAction* pItem = Item(pMenu, step.nItem);
      const QPointF at = pMenu->actionGeometry(pItem).center();
      QMouseEvent move(QEvent::MouseMove, at, pMenu->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(pMenu, &move);
      EXPECT_TRUE(PaneShows(step.prompt)) << MessagePane().GetString();
    }
    pMenu->hide();
    EXPECT_TRUE(PaneShows("For Help, press F1"));
  }
}

TEST_F(ToolBarTest, ButtonsAndSeparatorsFollowTheToolbarRecords) {
  const UINT mainItems[] = {ID_FILE_NEW,   ID_FILE_OPEN, ID_FILE_SAVE,  ID_SEPARATOR, ID_EDIT_CUT,  ID_EDIT_COPY,
                            ID_EDIT_PASTE, ID_SEPARATOR, ID_FILE_PRINT, ID_SEPARATOR, ID_APP_ABOUT, ID_CONTEXT_HELP};
  ASSERT_EQ(MainToolBar()->GetCount(), 12);
  for (int i = 0; i < 12; ++i) {
    EXPECT_EQ(MainToolBar()->GetItemID(i), mainItems[i]) << i;
    const bool bSeparator = mainItems[i] == ID_SEPARATOR;
    EXPECT_EQ((MainToolBar()->GetButtonStyle(i) & TBBS_SEPARATOR) != 0, bSeparator) << i;
    EXPECT_EQ(orlix::qt::ToolBarButtonAction(*MainToolBar(), i) == nullptr, bSeparator) << i;
  }
}

// The commands of the buttons that a gap follows in the same row of the main
// toolbar: more room to the next button than buttons leave between them.
std::vector<UINT> ButtonsBeforeGaps(const CToolBar& bar) {
  std::vector<UINT> before;
  const QWidget* pPrevious = nullptr;
  UINT nPrevious = 0;
  for (int i = 0; i < bar.GetCount(); ++i) {
    const QWidget* pButton = orlix::qt::ToolBarButtonWidget(bar, i);
    if (pButton == nullptr) continue;
    const QWidget* pBar = orlix::qt::ToolBarWidgetOf(bar);
    const QRect here(pButton->mapTo(pBar, QPoint(0, 0)), pButton->size());
    if (pPrevious != nullptr) {
      const QRect there(pPrevious->mapTo(pBar, QPoint(0, 0)), pPrevious->size());
      if (here.top() == there.top() && here.left() - there.right() > 4) before.push_back(nPrevious);
    }
    pPrevious = pButton;
    nPrevious = bar.GetItemID(i);
  }
  return before;
}

TEST_F(ToolBarTest, GapsStandWhereTheSeparatorsAreDockedAndFloating) {
  const std::vector<UINT> afterSavePasteAndPrint = {ID_FILE_SAVE, ID_EDIT_PASTE, ID_FILE_PRINT};
  EXPECT_EQ(ButtonsBeforeGaps(*MainToolBar()), afterSavePasteAndPrint) << "docked";

  // Floating as a drag off the frame makes it: a tool window of its own.
  QToolBar* pBar = orlix::qt::ToolBarWidgetOf(*MainToolBar());
  pBar->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
  pBar->show();
  emit pBar->topLevelChanged(true);
  Settle();
  ASSERT_GT(orlix::qt::ToolBarPeerOf(*MainToolBar())->GridColumns(), 0) << "the floating bar is no grid";
  EXPECT_EQ(ButtonsBeforeGaps(*MainToolBar()), afterSavePasteAndPrint) << "floating in one row";

  // In rows of three a row ends at the first two separators; the third stays a gap.
  const QWidget* pGrid = orlix::qt::ToolBarButtonWidget(*MainToolBar(), 0)->parentWidget();
  const QSize button = orlix::qt::ToolBarButtonWidget(*MainToolBar(), 0)->size();
  orlix::qt::ToolBarPeerOf(*MainToolBar())
      ->ReshapeTo(pGrid->mapToGlobal(QPoint(button.width() * 3, button.height() * 3)));
  Settle();
  ASSERT_EQ(orlix::qt::ToolBarPeerOf(*MainToolBar())->GridColumns(), 3);
  EXPECT_EQ(ButtonsBeforeGaps(*MainToolBar()), std::vector<UINT>{ID_FILE_PRINT}) << "floating in rows of three";
}

TEST_F(ToolBarTest, LightGreyIsTheButtonFaceInBothBitmaps) {
  // Bitmap 128 keeps light grey at colour 8, bitmap 130 at colour 7. On the
  // flat main toolbar the face is clear, at every scale; the raised movement
  // buttons have the button colour.
  const QColor face = orlix::qt::ToolBarWidgetOf(*MoveBar())->palette().color(QPalette::Button);
  for (qreal dpr : {1.0, 1.25, 1.5, 2.0}) {
    QImage image = orlix::qt::ToolBarButtonAction(*MainToolBar(), 0)->icon().pixmap(QSize(16, 15), dpr).toImage();
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << dpr;
    EXPECT_EQ(qAlpha(image.pixel(image.width() - 1, image.height() - 1)), 0) << dpr;
  }
  QImage image = orlix::qt::ToolBarButtonAction(*MoveBar(), 0)->icon().pixmap(QSize(16, 15)).toImage();
  ASSERT_EQ(image.size(), QSize(16, 15));
  EXPECT_EQ(QColor(image.pixel(0, 0)), face);
  EXPECT_EQ(QColor(image.pixel(15, 14)), face);

  // The movement images are black strokes: drawn in the button-text colour.
  const QColor text = orlix::qt::ToolBarWidgetOf(*MoveBar())->palette().color(QPalette::ButtonText);
  QImage down = orlix::qt::ToolBarButtonAction(*MoveBar(), 0)->icon().pixmap(QSize(16, 15)).toImage();
  bool bHasStroke = false;
  for (int y = 0; y < down.height(); ++y)
    for (int x = 0; x < down.width(); ++x) {
      QColor c(down.pixel(x, y));
      EXPECT_TRUE(c == face || c == text) << x << "," << y;
      bHasStroke = bHasStroke || c == text;
    }
  EXPECT_TRUE(bHasStroke);
}

// No square of another grey shows round a flat button's image: beside it the
// bar looks the same on every row.
TEST_F(ToolBarTest, TheFlatBarShowsNoSquareBehindItsImages) {
  QToolBar* pBar = orlix::qt::ToolBarWidgetOf(*MainToolBar());
  QWidget* pNew = orlix::qt::ToolBarButtonWidget(*MainToolBar(), 0);
  QWidget* pLast = orlix::qt::ToolBarButtonWidget(*MainToolBar(), MainToolBar()->GetCount() - 1);
  const QImage bar = pBar->grab().toImage();
  const QRect icon(pNew->geometry().center() - QPoint(8, 7), QSize(16, 15));
  const int xBeyond = pLast->geometry().right() + 4;
  ASSERT_LT(xBeyond, bar.width());
  for (int y = icon.top(); y <= icon.bottom(); ++y) {
    SCOPED_TRACE(y);
    EXPECT_EQ(QColor(bar.pixel(icon.left(), y)), QColor(bar.pixel(xBeyond, y)));
    EXPECT_EQ(QColor(bar.pixel(icon.right(), y)), QColor(bar.pixel(xBeyond, y)));
  }
}

// The bars' menu, on the bars and on the frame around them, lists the
// three bars by title with check marks, shows each item's prompt and brings
// a closed bar back.
TEST_F(ToolBarTest, TheBarsMenuListsAndTogglesTheToolbarsAndTheStatusBar) {
  EXPECT_EQ(MainToolBar()->GetWindowText(), "Toolbar");
  EXPECT_EQ(MoveBar()->GetWindowText(), "Movement Toolbar");
  EXPECT_EQ(StatusBar()->GetWindowText(), "Status Bar");
  m_pFrame->ShowControlBar(MoveBar(), FALSE, FALSE);
  Settle();
  ASSERT_FALSE(MoveBar()->IsVisible());

  // The menu that a right click at pos of pWidget opens: its items' titles
  // and checks, as "title:1".
  auto menuAt = [&](QWidget* pWidget, QPoint pos) {
    QContextMenuEvent click(QContextMenuEvent::Mouse, pos, pWidget->mapToGlobal(pos));
    QApplication::sendEvent(pWidget, &click);
    auto* pMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QStringList items;
    if (pMenu == nullptr) return std::make_pair(pMenu, items);
    for (QAction* pItem : pMenu->actions())
      items << QStringLiteral("%1:%2").arg(pItem->text()).arg(pItem->isCheckable() && pItem->isChecked() ? 1 : 0);
    return std::make_pair(pMenu, items);
  };
  const QStringList expected{"Toolbar:1", "Movement Toolbar:0", "Status Bar:1"};

  QToolBar* pMain = orlix::qt::ToolBarWidgetOf(*MainToolBar());
  const std::pair<QWidget*, QPoint> places[] = {
      {pMain, QPoint(2, 2)},
      {orlix::qt::WidgetOf(*StatusBar()), QPoint(2, 2)},
      // The frame's own: a click there that no bar takes, as on the menu bar.
      {Window()->menuBar(), QPoint(Window()->menuBar()->width() - 2, 2)},
  };
  for (const auto& [pWidget, pos] : places) {
    SCOPED_TRACE(pWidget->metaObject()->className());
    auto [pMenu, items] = menuAt(pWidget, pos);
    ASSERT_NE(pMenu, nullptr);
    EXPECT_EQ(items, expected);
    pMenu->close();
    Settle();
  }

  auto [pMenu, items] = menuAt(pMain, QPoint(2, 2));
  ASSERT_NE(pMenu, nullptr);
  const char* const prompts[] = {"Show or hide the toolbar", "Show or hide the movement toolbar",
                                 "Show or hide the status bar"};
  for (int i = 0; i < 3; ++i) {
    pMenu->setActiveAction(pMenu->actions().at(i));
    EXPECT_TRUE(PaneShows(prompts[i])) << MessagePane().GetString();
  }
  pMenu->actions().at(1)->trigger();
  pMenu->close();
  Settle();
  EXPECT_TRUE(MoveBar()->IsVisible());
  EXPECT_TRUE(MainToolBar()->IsVisible());
  EXPECT_TRUE(PaneShows("For Help, press F1")) << MessagePane().GetString();
}
