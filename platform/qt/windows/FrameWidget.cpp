/*
 * Passes a main window's close, idle update and context menu to the CFrameWnd that WindowOf finds
 * for it, and does without where there is none.
 */
#include "platform/qt/windows/FrameWidget.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include "platform/core/CFrameWnd.h"
#include "platform/qt/windows/FramePeer.h"
#include "platform/qt/windows/WidgetHandle.h"

namespace orlix::qt {

QEvent::Type IdleUpdateEventType() {
  static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
  return type;
}

QSize DefaultFrameSize() {
  QSize size(800, 600);
  if (QScreen* pScreen = QGuiApplication::primaryScreen()) {
    QSize avail = pScreen->availableGeometry().size();
    // An available area of 1920 by 1040 gives 1440 by 780; one of 800 by 600 gives 640 by 480, as
    // 600 and 450 fall below the minimums.
    size = QSize(std::max(640, avail.width() * 3 / 4), std::max(480, avail.height() * 3 / 4));
  }
  return size;
}

bool FrameWidget::event(QEvent* e) {
  // Prompts go to the frame's own message pane, not to QStatusBar's
  // temporary message, which would hide the panes.
  if (e->type() == QEvent::StatusTip) {
    e->accept();
    return true;
  }
  if (e->type() == IdleUpdateEventType()) {
    if (auto* pFrame = static_cast<CFrameWnd*>(WindowOf(this))) pFrame->RunIdleUpdate();
    return true;
  }
  return WindowBridge::event(e);
}

void FrameWidget::closeEvent(QCloseEvent* e) {
  // Ignoring the event keeps Qt from closing the window itself; what happens next is up to
  // OnClose.
  e->ignore();
  if (auto* pFrame = static_cast<CFrameWnd*>(WindowOf(this))) pFrame->OnClose();
}

QMenu* FrameWidget::createPopupMenu() {
  auto* pFrame = static_cast<CFrameWnd*>(WindowOf(this));
  return pFrame != nullptr ? CreateControlBarMenu(*pFrame, this) : nullptr;
}

}  // namespace orlix::qt
