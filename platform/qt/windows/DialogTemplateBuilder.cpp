/*
 * Builds the child widgets of a QDialog from a template held in memory. The constructor settles
 * the font and then the base units measured from it; Build sizes the dialog with those units and
 * walks the template's items once. For each item MakeControl picks a widget by window class and
 * places it, and Build then applies the style bits that concern neighbours or state: radio group,
 * tab order, enabled, visible. Widgets are parented to the dialog, which owns them, so the
 * returned list only borrows its pointers.
 */
#include "platform/qt/windows/DialogTemplateBuilder.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <cmath>

#include "platform/qt/strings/QtStrings.h"

namespace orlix::qt {

namespace {

constexpr WORD kStaticIdInTemplate = 0xFFFF;

// Static control kinds (the low five style bits).
constexpr DWORD kStaticTypeMask = 0x1F;
constexpr DWORD kStaticSimple = 0x0B;
constexpr DWORD kStaticLeftNoWordWrap = 0x0C;

// Button kinds (the low four style bits).
constexpr DWORD kButtonTypeMask = 0x0F;
constexpr DWORD kButtonCheckBox = 0x2;
constexpr DWORD kButtonAutoCheckBox = 0x3;
constexpr DWORD kButtonRadio = 0x4;
constexpr DWORD kButton3State = 0x5;
constexpr DWORD kButtonAuto3State = 0x6;
constexpr DWORD kButtonGroupBox = 0x7;
constexpr DWORD kButtonAutoRadio = 0x9;

// Unlike the kinds above, these are single bits and are tested with a plain AND.
constexpr DWORD kEditMultiline = 0x4;
constexpr DWORD kScrollBarVertical = 0x1;

// The icon size a static icon control shows.
constexpr int kIconSize = 32;

// A static text's '&' marks the next character as its mnemonic; "&&" is one '&'.
QString WithoutPrefixes(const QString& text) {
  // "A && &B" becomes "A & B"; a lone '&' at the very end is dropped.
  QString out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == QLatin1Char('&')) {
      if (i + 1 < text.size() && text[i + 1] == QLatin1Char('&')) {
        out += QLatin1Char('&');
        ++i;
      }
      continue;
    }
    out += text[i];
  }
  return out;
}

// The divisor is a parameter: 4 across, 8 down. The product is formed in double, so it cannot
// overflow int, and halves round away from zero: 3 * 6 / 4 = 4.5 gives 5.
int MulDiv4(int value, int units, int divisor) {
  return static_cast<int>(std::lround(static_cast<double>(value) * units / divisor));
}

// A class is stored either as an ordinal or as a name; names match whatever their case.
bool IsClass(const CDialogItemTemplate& item, WORD ordinal, const char* name) {
  if (item.m_class.m_bIsOrdinal) return item.m_class.m_nOrdinal == ordinal;
  return item.m_class.m_strName.CompareNoCase(name) == 0;
}

QWidget* MakeStaticText(DWORD style, const QString& text, QDialog& dialog) {
  const DWORD kind = style & kStaticTypeMask;
  auto* label = new QLabel(&dialog);
  // Set before the text, so that a caption looking like markup is shown literally instead of as
  // rich text.
  label->setTextFormat(Qt::PlainText);
  label->setText((style & SS_NOPREFIX) ? text : WithoutPrefixes(text));
  const Qt::Alignment horizontal = kind == SS_CENTER  ? Qt::AlignHCenter
                                   : kind == SS_RIGHT ? Qt::AlignRight
                                                      : Qt::AlignLeft;
  label->setAlignment(horizontal | Qt::AlignTop);
  // The two remaining text kinds, simple and no-word-wrap, stay on the left and unwrapped.
  label->setWordWrap(kind == SS_LEFT || kind == SS_CENTER || kind == SS_RIGHT);
  label->setFocusPolicy(Qt::NoFocus);
  return label;
}

QWidget* MakeButton(DWORD style, const QString& text, QDialog& dialog) {
  // The kind is a number, not a set of flags: 0x9 is an auto radio although it contains bit 0x1,
  // so the masked value is compared whole. Texts keep their '&', which Qt's buttons and group
  // boxes read as a mnemonic too.
  switch (style & kButtonTypeMask) {
    case kButtonCheckBox:
    case kButtonAutoCheckBox: return new QCheckBox(text, &dialog);
    case kButton3State:
    case kButtonAuto3State: {
      auto* box = new QCheckBox(text, &dialog);
      box->setTristate(true);
      return box;
    }
    case kButtonRadio:
    case kButtonAutoRadio: return new QRadioButton(text, &dialog);
    case kButtonGroupBox: {
      auto* group = new QGroupBox(text, &dialog);
      group->setFocusPolicy(Qt::NoFocus);
      return group;
    }
    // Every kind not listed above becomes a push button.
    default: {
      auto* button = new QPushButton(text, &dialog);
      button->setDefault((style & kButtonTypeMask) == BS_DEFPUSHBUTTON);
      button->setAutoDefault(true);
      return button;
    }
  }
}

QWidget* MakeEdit(DWORD style, const QString& text, QDialog& dialog) {
  if (style & kEditMultiline) return new QPlainTextEdit(text, &dialog);
  return new QLineEdit(text, &dialog);
}

QWidget* MakeScrollBar(DWORD style, QDialog& dialog) {
  return new QScrollBar((style & kScrollBarVertical) ? Qt::Vertical : Qt::Horizontal, &dialog);
}

// A class this layer does not know: it keeps its place.
QWidget* MakeUnknownControl(QDialog& dialog) {
  auto* widget = new QWidget(&dialog);
  widget->setFocusPolicy(Qt::NoFocus);
  return widget;
}

}  // namespace

QFont DialogFontFor(const CDialogTemplate& dialogTemplate) {
  // The template's face ("MS Sans Serif") stands for the desktop's general
  // font, which the rest of the window uses; its point size is kept, so the
  // layout in dialog units follows that font.
  QFont font = QApplication::font();
  // Without a positive size in the template, the application font's own size stays.
  if (dialogTemplate.m_bHasFont && dialogTemplate.m_nPointSize > 0) font.setPointSize(dialogTemplate.m_nPointSize);
  return font;
}

DialogBaseUnits BaseUnitsOf(const QFont& font) {
  const QFontMetrics metrics(font);
  // Dividing the width of these 52 letters by 26 gives twice the average: a width of 338 gives 13,
  // and (13 + 1) / 2 gives 7.
  const int width = metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  // The average over both cases, rounded half up.
  return DialogBaseUnits{(width / 26 + 1) / 2, metrics.height()};
}

// Position and size are rounded separately, so controls of equal template size get equal pixel
// sizes wherever they stand.
QRect MapDialogRect(int x, int y, int cx, int cy, DialogBaseUnits units) {
  return QRect(MulDiv4(x, units.cx, 4), MulDiv4(y, units.cy, 8), MulDiv4(cx, units.cx, 4), MulDiv4(cy, units.cy, 8));
}

// The template is kept by reference and must outlive the builder. m_font must stay declared before
// m_units, which is measured from it.
DialogTemplateBuilder::DialogTemplateBuilder(const CDialogTemplate& dialogTemplate, IconProvider icons)
    : m_template(dialogTemplate),
      m_icons(std::move(icons)),
      m_font(DialogFontFor(dialogTemplate)),
      m_units(BaseUnitsOf(m_font)) {}

std::vector<DialogControl> DialogTemplateBuilder::Build(QDialog& dialog) const {
  dialog.setWindowTitle(ToQString(m_template.m_strCaption));
  // Controls inherit this font, the same one the base units come from, so texts and places scale
  // together.
  dialog.setFont(m_font);
  // CustomizeWindowHint turns off the default title bar buttons; the close button comes back only
  // with WS_SYSMENU.
  Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (m_template.m_dwStyle & WS_SYSMENU) flags |= Qt::WindowCloseButtonHint;
  dialog.setWindowFlags(flags);
  const QRect client = MapDialogRect(0, 0, m_template.m_cx, m_template.m_cy, m_units);
  if (m_template.m_dwStyle & WS_THICKFRAME) {
    dialog.resize(client.size());
  } else {
    dialog.setFixedSize(client.size());
  }

  std::vector<DialogControl> controls;
  QWidget* previousTabStop = nullptr;
  QButtonGroup* radioGroup = nullptr;
  for (const CDialogItemTemplate& item : m_template.m_items) {
    QWidget* widget = MakeControl(item, dialog);
    const DWORD style = item.m_dwStyle;

    // Runs before the radio test, so a radio button with WS_GROUP opens a new group itself, and
    // any other control with it ends the group before.
    if (style & WS_GROUP) radioGroup = nullptr;
    if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
      // Radio buttons exclude each other within their group only.
      if (!radioGroup) radioGroup = new QButtonGroup(&dialog);
      // Auto-exclusion goes by shared parent, and all radio buttons here share the dialog; the
      // QButtonGroup, exclusive by default, does the work instead.
      radio->setAutoExclusive(false);
      radioGroup->addButton(radio);
    }

    if (style & WS_TABSTOP) {
      widget->setFocusPolicy(Qt::StrongFocus);
      // Qt links tab order in pairs, so the chain must be built first to last: a to b, then b to
      // c.
      if (previousTabStop) QWidget::setTabOrder(previousTabStop, widget);
      previousTabStop = widget;
    } else if (widget->focusPolicy() != Qt::NoFocus) {
      // Still takes focus by mouse but is skipped by Tab; controls with NoFocus are left alone.
      widget->setFocusPolicy(Qt::ClickFocus);
    }
    widget->setEnabled(!(style & WS_DISABLED));
    // An explicit hide outlasts showing the dialog, so a control without WS_VISIBLE stays hidden.
    widget->setVisible((style & WS_VISIBLE) != 0);

    // A plain cast of the unsigned 0xFFFF would give 65535, not -1.
    const int id = item.m_nID == kStaticIdInTemplate ? IDC_STATIC : static_cast<int>(item.m_nID);
    // Not unique: all controls with the static number share one name.
    widget->setObjectName(QStringLiteral("dlgItem%1").arg(id));
    controls.push_back(DialogControl{id, style, widget});
  }
  return controls;
}

QWidget* DialogTemplateBuilder::MakeControl(const CDialogItemTemplate& item, QDialog& dialog) const {
  // An ordinal title names a resource, not a text; MakeStatic hands it to the icon provider.
  const QString text = item.m_title.m_bIsOrdinal ? QString() : ToQString(item.m_title.m_strName);
  const DWORD style = item.m_dwStyle;
  QRect place = MapDialogRect(item.m_x, item.m_y, item.m_cx, item.m_cy, m_units);
  QWidget* widget = nullptr;
  if (IsClass(item, kDlgClassStatic, "Static"))
    widget = MakeStatic(item, text, dialog, place);
  else if (IsClass(item, kDlgClassButton, "Button"))
    widget = MakeButton(style, text, dialog);
  else if (IsClass(item, kDlgClassEdit, "Edit"))
    widget = MakeEdit(style, text, dialog);
  else if (IsClass(item, kDlgClassListBox, "ListBox"))
    widget = new QListWidget(&dialog);
  else if (IsClass(item, kDlgClassComboBox, "ComboBox"))
    widget = new QComboBox(&dialog);
  else if (IsClass(item, kDlgClassScrollBar, "ScrollBar"))
    widget = MakeScrollBar(style, dialog);
  else
    widget = MakeUnknownControl(dialog);
  // Placed last because MakeStatic may have changed the size in place to the icon's.
  widget->setGeometry(place);
  return widget;
}

QWidget* DialogTemplateBuilder::MakeStatic(const CDialogItemTemplate& item, const QString& text, QDialog& dialog,
                                           QRect& place) const {
  const DWORD kind = item.m_dwStyle & kStaticTypeMask;
  if (kind == SS_ICON) {
    auto* label = new QLabel(&dialog);
    // With no provider or no such icon the label stays empty and keeps the template's size.
    const QPixmap icon = m_icons ? m_icons(item.m_title, QSize(kIconSize, kIconSize)) : QPixmap();
    label->setPixmap(icon);
    // An icon control takes the icon's size, whatever the template says.
    if (!icon.isNull()) place.setSize(icon.deviceIndependentSize().toSize());
    return label;
  }
  if (kind == SS_LEFT || kind == SS_CENTER || kind == SS_RIGHT || kind == kStaticSimple ||
      kind == kStaticLeftNoWordWrap)
    return MakeStaticText(item.m_dwStyle, text, dialog);
  auto* frame = new QFrame(&dialog);  // rectangles and frames
  frame->setFrameShape(QFrame::Box);
  return frame;
}

}  // namespace orlix::qt
