// The frame's menu bar made from its menu resource: each menu updates its
// items before it opens, the highlighted item's prompt goes to the frame's
// message line, and a highlighted title leaves the line blank. Internal to
// platform/qt.
#pragma once

#include "platform/core/Types.h"

class CFrameWnd;
class CMenu;
class QAction;
class QMenu;
class QMenuBar;
struct CMenuTemplate;

namespace orlix::qt {

// The menus and items of the resource, on the frame's menu bar.
void BuildMenuBarItems(QMenuBar* pBar, const CMenuTemplate& menu, CFrameWnd* pFrame);
// The item highlighted in pMenu shows the prompt of its command
// (MenuItemID) in the frame's message line while the menu is open.
void ShowMenuPrompts(QMenu* pMenu, CFrameWnd* pFrame);

}  // namespace orlix::qt
