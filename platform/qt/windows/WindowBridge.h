// The Qt widgets behind the framework's windows. Each forwards its key and
// size events to its window object as messages, with the widget's own
// handling as the message's default processing. Internal to platform/qt.
#pragma once

#include <QKeyEvent>
#include <QResizeEvent>
#include <QWidget>

#include "platform/core/CWnd.h"
#include "platform/core/StandardIds.h"

namespace orlix::qt {

// Sends the key event to the window as its message (KeyMessageOf); fnDefault
// is the widget's own handling, and all that runs for a widget whose window
// object is gone or a key without a virtual-key code.
void DispatchKeyEvent(QWidget* pWidget, QKeyEvent* pEvent, std::function<void()> fnDefault);
// WM_SIZE with the widget's new client size.
void DispatchResizeEvent(QWidget* pWidget);

template <class Base>
class WindowBridge : public Base {
public:
  template <class... Args>
  explicit WindowBridge(Args&&... args) : Base(std::forward<Args>(args)...) {}

protected:
  void keyPressEvent(QKeyEvent* e) override {
    DispatchKeyEvent(this, e, [this, e] { Base::keyPressEvent(e); });
  }
  void keyReleaseEvent(QKeyEvent* e) override {
    DispatchKeyEvent(this, e, [this, e] { Base::keyReleaseEvent(e); });
  }
  void resizeEvent(QResizeEvent* e) override {
    Base::resizeEvent(e);
    DispatchResizeEvent(this);
  }
};

}  // namespace orlix::qt
