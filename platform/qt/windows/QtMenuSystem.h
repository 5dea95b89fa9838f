// The Qt half's menus (platform/core/MenuSystem.h): a menu bar is a
// QMenuBar, a popup a QMenu, and their items are Qt actions.
// Internal to platform/qt.
#pragma once

class CMenuSystem;

namespace orlix::qt {

CMenuSystem& GetMenuSystem();

}  // namespace orlix::qt
