// The Qt main window behind a frame: its close, the menu over its docking
// area and the frame's idle update pass go to its CFrameWnd, and Qt's
// temporary status messages stay off the status bar. Internal to
// platform/qt.
#pragma once

#include <QEvent>
#include <QMainWindow>
#include <QSize>

#include "platform/qt/windows/WindowBridge.h"

namespace orlix::qt {

// The event that runs the frame's idle update pass. It is posted below the
// paints' priority, so it runs once the picture the input changed has been
// drawn, as when the program falls idle.
QEvent::Type IdleUpdateEventType();
inline constexpr int kIdleUpdatePriority = Qt::LowEventPriority - 1;

// A frame's size when it is made without one: three quarters of the
// screen, and at least 640 by 480.
QSize DefaultFrameSize();

class FrameWidget : public WindowBridge<QMainWindow> {
public:
  using WindowBridge::WindowBridge;

protected:
  bool event(QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  // Over the docking area and the menu bar, as Qt main windows do; the bars
  // offer the same menu themselves.
  QMenu* createPopupMenu() override;
};

}  // namespace orlix::qt
