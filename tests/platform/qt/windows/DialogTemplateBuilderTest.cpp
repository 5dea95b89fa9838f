/*
 * Builds dialogs from templates made in memory and checks the resulting Qt widgets. A template
 * goes into a DialogTemplateBuilder together with an icon loader; the builder works out base units
 * from the template's font, and Build fills a QDialog and returns its controls in the template's
 * order. The tests compute expected places with MapDialogRect and the builder's own units, so they
 * do not depend on the fonts installed. No dialog is ever shown, and the state is read from the
 * widgets directly.
 */
#include "platform/qt/windows/DialogTemplateBuilder.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "tests/platform/qt/PaintingTestApp.h"

namespace {

using orlix::qt::DialogBaseUnits;
using orlix::qt::DialogControl;
using orlix::qt::DialogTemplateBuilder;
using orlix::qt::MapDialogRect;

// Makes one template item whose class is given by ordinal. With a null text the title becomes an
// ordinal instead, which is how the icon item names its picture.
CDialogItemTemplate Item(WORD nClass, DWORD dwStyle, WORD nID, short x, short y, short cx, short cy,
                         const char* pszText, WORD nOrdinal = 0) {
  CDialogItemTemplate item;
  item.m_dwStyle = dwStyle;
  item.m_nID = nID;
  item.m_x = x;
  item.m_y = y;
  item.m_cx = cx;
  item.m_cy = cy;
  item.m_class.m_bIsOrdinal = TRUE;
  item.m_class.m_nOrdinal = nClass;
  if (pszText) {
    item.m_title.m_strName = pszText;
  } else {
    item.m_title.m_bIsOrdinal = TRUE;
    item.m_title.m_nOrdinal = nOrdinal;
  }
  return item;
}

// An About-style template: icon, two texts (one with a literal '&'), OK.
CDialogTemplate AboutLikeTemplate() {
  CDialogTemplate t;
  // With this style the tests expect a close button and a size that cannot be changed.
  t.m_dwStyle = 0x80C800C0;
  t.m_cx = 235;
  t.m_cy = 55;
  t.m_strCaption = "About Test";
  t.m_bHasFont = TRUE;
  t.m_nPointSize = 8;
  t.m_strFaceName = "MS Sans Serif";
  t.m_items = {
      Item(kDlgClassStatic, 0x50000003, 0xFFFF, 11, 17, 20, 20, nullptr, 128),
      Item(kDlgClassStatic, 0x50020080, 0xFFFF, 40, 10, 119, 8, "Fish & Chips 1.0"),
      Item(kDlgClassStatic, 0x50020000, 0xFFFF, 40, 25, 119, 8, "&Salt && Vinegar"),
      Item(kDlgClassButton, 0x50030001, IDOK, 178, 7, 50, 14, "OK"),
  };
  return t;
}

// Stands in for the icon resources: it knows group 128, the one the template's icon item names,
// and gives a null pixmap for others. It fills whatever size the builder asks for.
QPixmap RedIcon(const CResourceName& group, QSize wanted) {
  if (!group.IsOrdinal(128)) return QPixmap();
  QPixmap pixmap(wanted);
  pixmap.fill(Qt::red);
  return pixmap;
}

class DialogTemplateBuilderTest : public ::testing::Test {
protected:
  // Qt needs its application object before a widget is made or the application's font is asked
  // for.
  void SetUp() override { EnsureTestApplication(); }
};

TEST_F(DialogTemplateBuilderTest, BaseUnitsComeFromTheTemplatesFontAndMapDialogUnits) {
  const CDialogTemplate t = AboutLikeTemplate();
  DialogTemplateBuilder builder(t, RedIcon);
  const DialogBaseUnits units = builder.baseUnits();
  // The template's "MS Sans Serif" is the desktop's general font at its size.
  EXPECT_EQ(builder.font().pointSize(), 8);
  // QFontInfo tells the family actually found, which may differ from the one asked for, so both
  // sides are resolved before they are compared.
  EXPECT_EQ(QFontInfo(builder.font()).family(), QFontInfo(QApplication::font()).family());
  // It follows a change of the desktop's font.
  const QFont desktop = QApplication::font();
  QFont other = desktop;
  other.setFamily(QStringLiteral("DejaVu Serif"));
  other.setPointSize(14);
  // This changes the font for the whole process, so it is put back below before other tests run.
  // Only the family follows the desktop: the size stays the template's 8 points, not 14.
  QApplication::setFont(other);
  EXPECT_EQ(DialogTemplateBuilder(t, RedIcon).font().family(), QStringLiteral("DejaVu Serif"));
  EXPECT_EQ(DialogTemplateBuilder(t, RedIcon).font().pointSize(), 8);
  QApplication::setFont(desktop);
  // The units come from the metrics of whatever font is installed, so a range is checked rather
  // than exact numbers.
  EXPECT_GE(units.cx, 4);
  EXPECT_LE(units.cx, 8);
  EXPECT_GE(units.cy, 9);
  EXPECT_LE(units.cy, 16);
  // Across, a dialog unit is a quarter of the base width, and down, an eighth of the base height:
  // 40 * 6 / 4 = 60 and 16 * 13 / 8 = 26.
  EXPECT_EQ(MapDialogRect(4, 8, 40, 16, DialogBaseUnits{6, 13}), QRect(6, 13, 60, 26));
  // 235 * 6 / 4 = 352.5 goes up to 353, and 55 * 13 / 8 = 89.375 goes down to 89.
  EXPECT_EQ(MapDialogRect(235, 55, 1, 1, DialogBaseUnits{6, 13}).topLeft(), QPoint(353, 89));  // rounded
}

TEST_F(DialogTemplateBuilderTest, BuildsCaptionSizeAndEachControlAtItsPlace) {
  const CDialogTemplate t = AboutLikeTemplate();
  DialogTemplateBuilder builder(t, RedIcon);
  const DialogBaseUnits u = builder.baseUnits();
  QDialog dialog;
  const std::vector<DialogControl> controls = builder.Build(dialog);

  EXPECT_EQ(dialog.windowTitle(), "About Test");
  EXPECT_EQ(dialog.size(), MapDialogRect(0, 0, 235, 55, u).size());
  EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());  // a modal frame does not resize
  EXPECT_TRUE(dialog.windowFlags().testFlag(Qt::WindowCloseButtonHint));
  ASSERT_EQ(controls.size(), 4u);

  auto* icon = qobject_cast<QLabel*>(controls[0].pWidget);
  ASSERT_TRUE(icon);
  EXPECT_EQ(controls[0].nID, IDC_STATIC);
  // The template's 20 by 20 units do not size an icon; they are left out here, and just the
  // position is taken from the item.
  EXPECT_EQ(icon->pos(), MapDialogRect(11, 17, 0, 0, u).topLeft());
  EXPECT_EQ(icon->size(), QSize(32, 32));  // the icon's own size
  EXPECT_EQ(icon->pixmap().toImage().pixelColor(5, 5), QColor(Qt::red));

  auto* first = qobject_cast<QLabel*>(controls[1].pWidget);
  ASSERT_TRUE(first);
  // The styles of the two texts differ in the bit 0x80. With it the '&' stays as written; without
  // it a single '&' is dropped and "&&" becomes one.
  EXPECT_EQ(first->text(), "Fish & Chips 1.0");  // no prefix processing
  EXPECT_EQ(first->geometry(), MapDialogRect(40, 10, 119, 8, u));
  auto* second = qobject_cast<QLabel*>(controls[2].pWidget);
  ASSERT_TRUE(second);
  EXPECT_EQ(second->text(), "Salt & Vinegar");
  EXPECT_EQ(second->geometry(), MapDialogRect(40, 25, 119, 8, u));

  auto* ok = qobject_cast<QPushButton*>(controls[3].pWidget);
  ASSERT_TRUE(ok);
  EXPECT_EQ(controls[3].nID, IDOK);
  EXPECT_EQ(ok->text(), "OK");
  EXPECT_TRUE(ok->isDefault());
  EXPECT_EQ(ok->focusPolicy(), Qt::StrongFocus);
  EXPECT_EQ(ok->geometry(), MapDialogRect(178, 7, 50, 14, u));
  EXPECT_EQ(first->focusPolicy(), Qt::NoFocus);
}

TEST_F(DialogTemplateBuilderTest, StylesDecideVisibilityStateGroupsAndFrame) {
  CDialogTemplate t;
  t.m_dwStyle = WS_POPUP | WS_CAPTION | WS_THICKFRAME;  // no close box, resizable
  t.m_cx = 100;
  t.m_cy = 100;
  // WS_GROUP starts a new group at A and again at C, so B belongs with A, and C stands alone.
  t.m_items = {
      Item(kDlgClassButton, WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP | 0x9, 10, 5, 5, 50, 10, "A"),
      Item(kDlgClassButton, WS_CHILD | WS_VISIBLE | 0x9, 11, 5, 15, 50, 10, "B"),
      Item(kDlgClassButton, WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP | 0x9, 12, 5, 25, 50, 10, "C"),
      Item(kDlgClassButton, WS_CHILD | WS_DISABLED, 13, 5, 35, 50, 10, "Hidden"),
      Item(0x99, WS_CHILD | WS_VISIBLE, 14, 5, 45, 50, 10, "unknown class"),
  };
  QDialog dialog;
  const std::vector<DialogControl> controls = DialogTemplateBuilder(t, RedIcon).Build(dialog);
  ASSERT_EQ(controls.size(), 5u);
  EXPECT_FALSE(dialog.windowFlags().testFlag(Qt::WindowCloseButtonHint));
  EXPECT_NE(dialog.minimumSize(), dialog.maximumSize());

  auto* a = qobject_cast<QRadioButton*>(controls[0].pWidget);
  auto* b = qobject_cast<QRadioButton*>(controls[1].pWidget);
  auto* c = qobject_cast<QRadioButton*>(controls[2].pWidget);
  ASSERT_TRUE(a && b && c);
  // Qt makes radio buttons of one parent exclusive by default, so without separate groups checking
  // C would clear A.
  a->setChecked(true);
  c->setChecked(true);  // another group: A stays checked
  EXPECT_TRUE(a->isChecked());
  b->setChecked(true);  // same group as A
  EXPECT_FALSE(a->isChecked());
  // B has no WS_TABSTOP, so it takes the focus from a click but not from the Tab key.
  EXPECT_EQ(b->focusPolicy(), Qt::ClickFocus);

  // isHidden() tells that the widget itself was hidden. isVisible() would be false for all the
  // controls here, as their dialog is not shown.
  EXPECT_TRUE(controls[3].pWidget->isHidden());
  EXPECT_FALSE(controls[3].pWidget->isEnabled());
  // An item of an unknown class still gets a widget and keeps its ID, so the controls match the
  // template's items one for one.
  ASSERT_TRUE(controls[4].pWidget);
  EXPECT_EQ(controls[4].nID, 14);
}

}  // namespace
