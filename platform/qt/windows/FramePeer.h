// The Qt main window behind a frame, as the frame's peer: menu bar, icon,
// view and docking sites. Internal to platform/qt, apart from the free
// functions that other rooms and tests use.
#pragma once

#include <memory>

#include "platform/core/WindowPeer.h"

class CFrameWnd;
class QMainWindow;
class QMenu;
class QWidget;
struct CREATESTRUCT;

namespace orlix::qt {

std::unique_ptr<CFramePeer> CreateFramePeer(CFrameWnd& frame, const CREATESTRUCT& cs);

// The frame's main window, null while it has none.
QMainWindow* GetMainWindow(const CFrameWnd& frame);
// The frame's menu of bars (CFrameWnd::GetBarMenuItems); choosing an item
// shows or hides its bar. The caller owns the menu.
QMenu* CreateControlBarMenu(CFrameWnd& frame, QWidget* pParent);

}  // namespace orlix::qt
