// Turns a dialog template into Qt widgets: the dialog's caption, font, frame
// and size, and each control at its place. Positions and sizes are in dialog
// units, mapped through the base units of the dialog's font: x pixels =
// x * base width / 4, y pixels = y * base height / 8.
#pragma once

#include <functional>
#include <vector>

#include <QFont>
#include <QPixmap>
#include <QRect>
#include <QSize>

#include "platform/core/Types.h"
#include "platform/core/resources/ResourceTemplates.h"
#include "platform/qt/windows/ResourceIcons.h"

class QDialog;
class QWidget;

namespace orlix::qt {

// The average character width and the character height of a font, in pixels.
struct DialogBaseUnits {
  int cx = 0;
  int cy = 0;
};

// The desktop's general font (the application's), at the template's point
// size when the template gives one.
QFont DialogFontFor(const CDialogTemplate& dialogTemplate);
DialogBaseUnits BaseUnitsOf(const QFont& font);
QRect MapDialogRect(int x, int y, int cx, int cy, DialogBaseUnits units);

// An icon group's image nearest the wanted size; a null pixmap when the group
// does not exist. LoadResourceIcon takes them from the program's resources.
using IconProvider = std::function<QPixmap(const CResourceName& group, QSize wanted)>;

struct DialogControl {
  int nID = 0;  // IDC_STATIC (-1) for the template's 0xFFFF
  DWORD dwStyle = 0;
  QWidget* pWidget = nullptr;
};

class DialogTemplateBuilder {
public:
  explicit DialogTemplateBuilder(const CDialogTemplate& dialogTemplate, IconProvider icons = LoadResourceIcon);

  // Gives the dialog its caption, font, frame and client size and makes its
  // controls as children, in template order, which is also the tab order.
  std::vector<DialogControl> Build(QDialog& dialog) const;

  const QFont& font() const { return m_font; }
  DialogBaseUnits baseUnits() const { return m_units; }

private:
  QWidget* MakeControl(const CDialogItemTemplate& item, QDialog& dialog) const;

  const CDialogTemplate& m_template;
  IconProvider m_icons;
  QFont m_font;
  DialogBaseUnits m_units;
};

}  // namespace orlix::qt
