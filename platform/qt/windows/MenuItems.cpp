#include "platform/qt/windows/MenuItems.h"

#include <QAction>
#include <QVariant>
#include <QWidget>

#include "platform/qt/strings/QtStrings.h"

namespace {
const char* const kItemIdProperty = "orlixCommandId";
}  // namespace

QAction* orlix::qt::FindMenuItem(const CMenu& menu, UINT nIDOrPos, UINT nFlags) {
  HMENU hHolder = nullptr;
  int nPos = 0;
  if (!menu.FindItem(nIDOrPos, nFlags, hHolder, nPos)) return nullptr;
  return MenuWidget(hHolder)->actions().value(nPos);
}

void orlix::qt::SetMenuItemText(QAction* pAction, const CString& strText) {
  // The framework's '&' mnemonics are Qt's; the part after a tab is drawn by
  // QMenu as the key hint, with no Qt shortcut behind it.
  pAction->setText(ToQString(strText));
}

UINT orlix::qt::MenuItemID(const QAction* pAction) {
  QVariant value = pAction->property(kItemIdProperty);
  return value.isValid() ? value.toUInt() : 0;
}

void orlix::qt::SetMenuItemID(QAction* pAction, UINT nID) { pAction->setProperty(kItemIdProperty, nID); }
