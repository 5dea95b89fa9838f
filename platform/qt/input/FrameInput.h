// Input that the frames see before any window does: accelerator keys, and
// the idle update of the bars after each user action that can have changed
// a command's state. Internal to platform/qt.
#pragma once

class CFrameWnd;

namespace orlix::qt {

// While a frame is registered, keys pressed in it (its view, bars and
// floating bars) go to its modes and its accelerators first
// (CFrameWnd::PreTranslateKey), unless a modal window or a popup menu is
// open.
void RegisterFrame(CFrameWnd* pFrame);
void UnregisterFrame(CFrameWnd* pFrame);

}  // namespace orlix::qt
