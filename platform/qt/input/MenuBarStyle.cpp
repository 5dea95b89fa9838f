#include "platform/qt/input/MenuBarStyle.h"

#include <QStyleOptionMenuItem>
#include <QWidget>

namespace orlix::qt {

void MenuBarStyle::drawControl(ControlElement element, const QStyleOption* pOption, QPainter* pPainter,
                               const QWidget* pWidget) const {
  // A menu bar in keyboard mode holds the focus; without it the current item
  // is merely under the pointer and keeps the base style's look.
  const auto* pItem = qstyleoption_cast<const QStyleOptionMenuItem*>(pOption);
  if (element == CE_MenuBarItem && pItem != nullptr && pWidget != nullptr && pWidget->hasFocus() &&
      pItem->state.testFlag(State_Selected) && !pItem->state.testFlag(State_Sunken)) {
    QStyleOptionMenuItem highlighted(*pItem);
    highlighted.state |= State_Sunken;
    QProxyStyle::drawControl(element, &highlighted, pPainter, pWidget);
    return;
  }
  QProxyStyle::drawControl(element, pOption, pPainter, pWidget);
}

int MenuBarStyle::styleHint(StyleHint hint, const QStyleOption* pOption, const QWidget* pWidget,
                            QStyleHintReturn* pReturn) const {
  if (hint == SH_Menu_AllowActiveAndDisabled) return 1;
  return QProxyStyle::styleHint(hint, pOption, pWidget, pReturn);
}

void UseMenuBarStyle(QWidget* pMenuBar) {
  auto* pStyle = new MenuBarStyle();
  pStyle->setParent(pMenuBar);
  pMenuBar->setStyle(pStyle);
}

}  // namespace orlix::qt
