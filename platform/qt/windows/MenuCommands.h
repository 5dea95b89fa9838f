// Menu items and toolbar buttons send their command to the frame that holds
// them, found through the Qt object tree. Internal to platform/qt.
#pragma once

class QAction;
class QObject;
class CFrameWnd;

namespace orlix::qt {

// The frame whose widget is pObject or one of its Qt parents, or null.
CFrameWnd* FindOwningFrame(const QObject* pObject);
// Makes pAction send its command (MenuItemID) to its owning frame.
void ConnectMenuCommand(QAction* pAction);

}  // namespace orlix::qt
