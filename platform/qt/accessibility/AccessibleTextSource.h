// A widget whose texts for assistive technology are worked out when they are
// read, rather than kept up to date on every change nobody may be reading.
// A widget with a role of its own (SetAccessibleRole) is asked first.
#pragma once

#include <QAccessible>
#include <QString>

namespace orlix::qt {

class AccessibleTextSource {
public:
  // The text, or a null string for what Qt reads from the widget itself.
  virtual QString accessibleText(QAccessible::Text text) const = 0;

protected:
  ~AccessibleTextSource() = default;
};

}  // namespace orlix::qt
