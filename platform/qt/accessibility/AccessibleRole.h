// Lets a widget tell assistive technology a role other than the one Qt gives
// its class: the view is a graphic, the status bar's message pane a status
// bar. Set the role before the widget is first shown; Qt keeps the
// interface it made for a widget for the widget's whole life.
#pragma once

#include <QAccessible>

class QWidget;

namespace orlix::qt {

void SetAccessibleRole(QWidget* pWidget, QAccessible::Role role);

}  // namespace orlix::qt
