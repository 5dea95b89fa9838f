// Keys that the frames see before any window does: their modes and
// accelerators, and their menus' letters by the keys' places. Internal to
// platform/qt.
#pragma once

#include <functional>

#include "platform/core/Types.h"

class QEvent;
class QMenuBar;
class QObject;

namespace orlix::qt {

// A frame as the key filter asks it.
class KeyFrame {
public:
  virtual ~KeyFrame() = default;
  // Whether the frame's modes or accelerators take the key
  // (CFrameWnd::PreTranslateKey).
  virtual bool PreTranslateKey(UINT nVirtKey, bool bShift, bool bCtrl, bool bAlt) = 0;
  // The frame's menu bar, or null.
  virtual QMenuBar* MenuBar() const = 0;
  // F1 in one of the frame's open menus: its modes see a command key, and
  // its help runs.
  virtual void HelpFromMenu() = 0;
};

// From now on, keys pressed in a frame (its view, bars, floating bars and
// menus) go to the frame first, unless a modal window or a popup menu is
// open. fnFindFrame gives the frame an object belongs to, or null.
void FilterFrameKeys(std::function<KeyFrame*(const QObject*)> fnFindFrame);

// Whether the filter takes the event on its way without anything of the
// program's seeing it (a shortcut override Qt would look up in vain).
bool TakesShortcutOverride(const QEvent& event);

}  // namespace orlix::qt
