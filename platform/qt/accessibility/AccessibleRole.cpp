#include "platform/qt/accessibility/AccessibleRole.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QVariant>
#include <QWidget>

#include "platform/qt/accessibility/AccessibleTextSource.h"

namespace {

const char* const kRoleProperty = "orlixAccessibleRole";

// A widget with a chosen role; a label goes on being named by its text.
class RoleAccessible : public QAccessibleWidget {
public:
  RoleAccessible(QWidget* pWidget, QAccessible::Role role) : QAccessibleWidget(pWidget, role) {}

  QString text(QAccessible::Text t) const override {
    if (auto* pSource = dynamic_cast<const orlix::qt::AccessibleTextSource*>(widget())) {
      QString text = pSource->accessibleText(t);
      if (!text.isNull()) return text;
    }
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
      if (auto* pLabel = qobject_cast<QLabel*>(widget())) return pLabel->text();
    }
    return QAccessibleWidget::text(t);
  }
};

QAccessibleInterface* CreateRoleAccessible(const QString& /*className*/, QObject* pObject) {
  auto* pWidget = qobject_cast<QWidget*>(pObject);
  // Qt asks for every widget shown, screen reader or not; the few with a
  // role hold it among their own properties, found without searching all
  // their classes' properties first.
  if (pWidget == nullptr || !pWidget->dynamicPropertyNames().contains(kRoleProperty)) return nullptr;
  QVariant role = pWidget->property(kRoleProperty);
  if (!role.isValid()) return nullptr;
  return new RoleAccessible(pWidget, static_cast<QAccessible::Role>(role.toInt()));
}

}  // namespace

namespace orlix::qt {

void SetAccessibleRole(QWidget* pWidget, QAccessible::Role role) {
  static const bool bInstalled = [] {
    QAccessible::installFactory(CreateRoleAccessible);
    return true;
  }();
  (void)bInstalled;
  pWidget->setProperty(kRoleProperty, static_cast<int>(role));
}

}  // namespace orlix::qt
