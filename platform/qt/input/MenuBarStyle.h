// The menu bar's look in keyboard mode (after Alt or F10, or after Esc has
// closed an open menu): the current item is drawn highlighted, as when its
// menu is open, so the user can see that keys now go to the menu bar. Its
// menus share the style: the arrow keys highlight disabled items too, which
// cannot be chosen but show their prompts.
#pragma once

#include <QProxyStyle>

namespace orlix::qt {

class MenuBarStyle : public QProxyStyle {
public:
  using QProxyStyle::QProxyStyle;

  void drawControl(ControlElement element, const QStyleOption* pOption, QPainter* pPainter,
                   const QWidget* pWidget) const override;
  int styleHint(StyleHint hint, const QStyleOption* pOption, const QWidget* pWidget,
                QStyleHintReturn* pReturn) const override;
};

// Gives the menu bar this look; the style goes with the bar.
void UseMenuBarStyle(QWidget* pMenuBar);

}  // namespace orlix::qt
