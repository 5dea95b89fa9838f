// What assistive technology reads for a popup's items: the label without the
// key hint's tab and the '&', the key hint as accelerator, the item's states,
// and a press that runs the command.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <iterator>

#include "platform/core/CMenu.h"
#include "platform/qt/windows/MenuItems.h"
#include "tests/platform/qt/PaintingTestApp.h"

namespace {

// Each test gets its own empty popup, so positions start at 0 and command IDs can be reused
// between tests.
class MenuItemAccessibleTest : public ::testing::Test {
protected:
  void SetUp() override {
    EnsureTestApplication();
    ASSERT_TRUE(m_popup.CreatePopupMenu());
  }

  QMenu* Menu() const { return qobject_cast<QMenu*>(orlix::qt::MenuWidget(m_popup)); }
  // Finds an item by position, in the order of adding and with separators counted. Qt owns the
  // returned interface, so callers don't delete it. The result is null if the menu has no
  // accessible interface.
  QAccessibleInterface* Item(int nPos) const {
    QAccessibleInterface* pMenu = QAccessible::queryAccessibleInterface(Menu());
    return pMenu ? pMenu->child(nPos) : nullptr;
  }

  CMenu m_popup;
};

TEST_F(MenuItemAccessibleTest, NameWithoutTabOrMnemonicAndKeyHintAsAccelerator) {
  struct Case {
    const char* pszText;
    const char* pszName;
    const char* pszAccelerator;
  };
  // The text after a tab is the accelerator. Without a tab, the letter marked by '&' gives Alt
  // plus that letter, and with neither the accelerator is empty. A doubled '&' is a literal one,
  // so "Fish && &Chips" reads "Fish & Chips" with Alt+C.
  const Case cases[] = {
      {"&New\tCtrl+N", "New", "Ctrl+N"},  {"Save &As...", "Save As...", "Alt+A"},
      {"E&xit", "Exit", "Alt+X"},         {"Fish && &Chips", "Fish & Chips", "Alt+C"},
      {"Recent File", "Recent File", ""}, {"Cu&t\tCtrl+X", "Cut", "Ctrl+X"},
  };
  // All items share command 100, which does no harm because they are looked up by position.
  for (const Case& c : cases) m_popup.AppendMenu(MF_STRING, 100, c.pszText);
  for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
    QAccessibleInterface* pItem = Item(i);
    ASSERT_NE(pItem, nullptr) << cases[i].pszText;
    EXPECT_EQ(pItem->role(), QAccessible::MenuItem) << cases[i].pszText;
    EXPECT_EQ(pItem->text(QAccessible::Name).toStdString(), cases[i].pszName);
    EXPECT_EQ(pItem->text(QAccessible::Accelerator).toStdString(), cases[i].pszAccelerator) << cases[i].pszText;
    QAccessibleActionInterface* pAction = pItem->actionInterface();
    ASSERT_NE(pAction, nullptr);
    QStringList keys = pAction->keyBindingsForAction(QAccessibleActionInterface::pressAction());
    // An item without an accelerator must have no key binding either, as an empty list joins to an
    // empty string.
    EXPECT_EQ(keys.join(u';').toStdString(), cases[i].pszAccelerator) << cases[i].pszText;
    EXPECT_EQ(pItem->parent()->indexOfChild(pItem), i) << "a screen reader finds the item's place";
  }
}

TEST_F(MenuItemAccessibleTest, QtShortcutComesBeforeKeyHintAndSeparatorHasNoName) {
  auto* pShortcut = new QAction(QStringLiteral("&Go\tF5"), Menu());
  // The item now has three candidates: the shortcut Ctrl+G, the hint F5 and the mnemonic Alt+G.
  // The shortcut must win.
  pShortcut->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
  Menu()->addAction(pShortcut);
  m_popup.AppendMenu(MF_SEPARATOR);
  EXPECT_EQ(Item(0)->text(QAccessible::Name).toStdString(), "Go");
  EXPECT_EQ(Item(0)->text(QAccessible::Accelerator).toStdString(), "Ctrl+G");
  EXPECT_EQ(Item(1)->role(), QAccessible::Separator);
  EXPECT_TRUE(Item(1)->text(QAccessible::Name).isEmpty());
  // A separator still provides an action interface, but one that offers no action.
  EXPECT_TRUE(Item(1)->actionInterface()->actionNames().isEmpty());
}

TEST_F(MenuItemAccessibleTest, StatesFollowTheItem) {
  m_popup.AppendMenu(MF_STRING, 100, "&Toolbar");
  m_popup.AppendMenu(MF_STRING | MF_GRAYED, 101, "&Undo\tCtrl+Z");
  m_popup.CheckMenuItem(100, MF_BYCOMMAND | MF_CHECKED);
  // This is a copy of the state at this moment, so the checks after the changes below ask the item
  // again.
  QAccessible::State toolbar = Item(0)->state();
  EXPECT_TRUE(toolbar.checkable && toolbar.checked && !toolbar.disabled);
  EXPECT_TRUE(Item(1)->state().disabled);
  EXPECT_TRUE(Item(0)->state().invisible) << "the popup is closed";

  m_popup.CheckMenuItem(100, MF_BYCOMMAND | MF_UNCHECKED);
  m_popup.EnableMenuItem(101, MF_BYCOMMAND | MF_ENABLED);
  EXPECT_FALSE(Item(0)->state().checked);
  EXPECT_FALSE(Item(1)->state().disabled);
}

TEST_F(MenuItemAccessibleTest, PressRunsAnEnabledItemAndClosesThePopup) {
  m_popup.AppendMenu(MF_STRING, 100, "&New\tCtrl+N");
  m_popup.AppendMenu(MF_STRING | MF_GRAYED, 101, "&Undo\tCtrl+Z");
  int nNew = 0;
  int nUndo = 0;
  QObject::connect(orlix::qt::FindMenuItem(m_popup, 100, MF_BYCOMMAND), &QAction::triggered, [&nNew] { ++nNew; });
  QObject::connect(orlix::qt::FindMenuItem(m_popup, 101, MF_BYCOMMAND), &QAction::triggered, [&nUndo] { ++nUndo; });
  EXPECT_EQ(Item(0)->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});

  // Unlike exec, popup returns at once, so the test can go on while the menu is open.
  Menu()->popup(QPoint(10, 10));
  ASSERT_TRUE(QTest::qWaitFor([this] { return Menu()->isVisible(); }, 5000)) << "the popup did not open";
  // The disabled item is pressed first because a press on the enabled one closes the popup, and
  // this check needs it still open.
  Item(1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(nUndo, 0) << "a disabled item does nothing";
  EXPECT_TRUE(Menu()->isVisible());
  Item(0)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  // No event loop runs between the press and these checks, so the command and the closing must
  // both happen within doAction.
  EXPECT_EQ(nNew, 1);
  EXPECT_FALSE(Menu()->isVisible());
}

}  // namespace
