// The Qt side of the framework's menus: a CMenu's handle is its QMenuBar or
// QMenu, and its items are Qt actions that carry their command number.
// Internal to platform/qt.
#pragma once

#include "platform/core/CMenu.h"

class QAction;
class QWidget;

namespace orlix::qt {

inline HMENU ToMenuHandle(QWidget* pMenu) { return reinterpret_cast<HMENU>(pMenu); }
inline QWidget* MenuWidget(HMENU hMenu) { return reinterpret_cast<QWidget*>(hMenu); }
inline QWidget* MenuWidget(const CMenu& menu) { return MenuWidget(menu.m_hMenu); }

// The item's action, by command (MF_BYCOMMAND, searching popups too) or by
// position; null when there is none.
QAction* FindMenuItem(const CMenu& menu, UINT nIDOrPos, UINT nFlags);
// Sets up an action made from a menu text: mnemonic, key hint.
void SetMenuItemText(QAction* pAction, const CString& strText);
UINT MenuItemID(const QAction* pAction);
void SetMenuItemID(QAction* pAction, UINT nID);

}  // namespace orlix::qt
