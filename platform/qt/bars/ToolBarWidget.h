// The Qt tool bar behind a CToolBar. It tells its bar of the pointer over a
// button and of its tooltips, opens the bars' menu, rebuilds the images
// when the palette changes, and, while the user drags it off to float,
// keeps the keyboard with the frame. Internal to platform/qt.
#pragma once

#include <QToolBar>

#include "platform/qt/windows/WindowBridge.h"

class CToolBar;

namespace orlix::qt {

class ToolBarPeer;

class ToolBarWidget : public WindowBridge<QToolBar> {
public:
  using WindowBridge::WindowBridge;

  // The bar this widget belongs to and its peer; null while it has none.
  CToolBar* Bar() const;
  ToolBarPeer* Peer() const;

protected:
  bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
  void showEvent(QShowEvent* pEvent) override;
  bool event(QEvent* pEvent) override;
  void contextMenuEvent(QContextMenuEvent* pEvent) override;
  void changeEvent(QEvent* pEvent) override;

private:
  bool IsSettledFloating() const;
  void RefuseFocus();
  void ReturnFocusToFrame();
};

}  // namespace orlix::qt
