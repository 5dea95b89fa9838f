// Choosing a dialog's control by its mnemonic letter, as Alt with the key in
// that letter's US place does on any layout.
#include "platform/qt/input/DialogMnemonics.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "tests/platform/qt/PaintingTestApp.h"

using orlix::qt::ChooseMnemonic;

TEST(DialogMnemonicsTest, TheLetterPressesItsButtonOrFocusesItsLabelsBuddy) {
  EnsureTestApplication();
  QDialog dialog;
  auto* pLayout = new QVBoxLayout(&dialog);
  auto* pName = new QLabel("&Name:", &dialog);
  auto* pEdit = new QLineEdit(&dialog);
  pName->setBuddy(pEdit);
  auto* pYes = new QPushButton("&Yes", &dialog);
  auto* pOff = new QPushButton("&Off", &dialog);
  pOff->setEnabled(false);
  auto* pHidden = new QPushButton("&Hidden", &dialog);
  for (QWidget* pWidget : {static_cast<QWidget*>(pName), static_cast<QWidget*>(pEdit), static_cast<QWidget*>(pYes),
                           static_cast<QWidget*>(pOff), static_cast<QWidget*>(pHidden)})
    pLayout->addWidget(pWidget);
  dialog.show();
  pHidden->hide();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  QSignalSpy yes(pYes, &QPushButton::clicked), off(pOff, &QPushButton::clicked);

  EXPECT_TRUE(ChooseMnemonic(&dialog, 'n'));
  EXPECT_TRUE(pEdit->hasFocus());
  EXPECT_TRUE(ChooseMnemonic(&dialog, 'Y'));
  EXPECT_TRUE(yes.wait(5000)) << "Yes was not pressed";
  EXPECT_TRUE(pYes->hasFocus());
  // A disabled or hidden control has no mnemonic to choose, nor has a letter
  // that no control marks.
  for (const char letter : {'O', 'H', 'Q'}) EXPECT_FALSE(ChooseMnemonic(&dialog, letter)) << letter;
  EXPECT_EQ(off.count(), 0);
}
