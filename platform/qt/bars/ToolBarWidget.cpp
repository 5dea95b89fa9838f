#include "platform/qt/bars/ToolBarWidget.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QEvent>
#include <QShowEvent>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include "platform/core/CToolBar.h"
#include "platform/qt/bars/ToolBarPeer.h"
#include "platform/qt/bars/X11FocusBounce.h"
#include "platform/qt/windows/WidgetHandle.h"

namespace orlix::qt {

CToolBar* ToolBarWidget::Bar() const { return static_cast<CToolBar*>(WindowOf(this)); }

ToolBarPeer* ToolBarWidget::Peer() const {
  CToolBar* pBar = Bar();
  return pBar != nullptr ? ToolBarPeerOf(*pBar) : nullptr;
}

bool ToolBarWidget::eventFilter(QObject* pWatched, QEvent* pEvent) {
  auto* pButton = qobject_cast<QToolButton*>(pWatched);
  ToolBarPeer* pBar = Peer();
  if (pButton != nullptr && pBar != nullptr && pButton->defaultAction() != nullptr) {
    QAction* pAction = pButton->defaultAction();
    switch (pEvent->type()) {
      case QEvent::Enter: pBar->OnButtonHover(pAction, true); break;
      case QEvent::Leave: pBar->OnButtonHover(pAction, false); break;
      case QEvent::ToolTip:
        if (!pBar->ShowsToolTip(pAction)) return true;
        break;
      default: break;
    }
  }
  return WindowBridge::eventFilter(pWatched, pEvent);
}

// A floating bar's window never takes the keyboard focus, so a click on its
// buttons leaves the keys going to the frame's view. QToolBar resets the
// window's flags whenever it floats or is dragged and shows it again, so the
// flag is set after every show: not at once, since QToolBar then activates
// the window it has just floated, and not while it is dragged (the window
// then bypasses the window manager). That activation, which arrives once the
// window is mapped, is handed back to the frame.
void ToolBarWidget::showEvent(QShowEvent* pEvent) {
  WindowBridge::showEvent(pEvent);
  if (isWindow()) QTimer::singleShot(0, this, [this] { RefuseFocus(); });
}

bool ToolBarWidget::event(QEvent* pEvent) {
  if (pEvent->type() == QEvent::WindowActivate && IsSettledFloating())
    QTimer::singleShot(0, this, [this] { ReturnFocusToFrame(); });
  return WindowBridge::event(pEvent);
}

bool ToolBarWidget::IsSettledFloating() const {
  return isWindow() && isVisible() && !windowFlags().testFlag(Qt::X11BypassWindowManagerHint);
}

void ToolBarWidget::RefuseFocus() {
  QWindow* pWindow = windowHandle();
  if (IsSettledFloating() && pWindow != nullptr) pWindow->setFlag(Qt::WindowDoesNotAcceptFocus, true);
}

// Under a window manager the bar, which refuses the focus, becomes Qt's
// focus window as it floats or is clicked while the X focus stays with the
// frame, so Qt sends the frame's keys to the bar. Asking for the frame's
// activation then brings no focus event (the frame has the X focus
// already), so the X focus is moved through the bar and back.
void ToolBarWidget::ReturnFocusToFrame() {
  QWidget* pFrame = parentWidget() != nullptr ? parentWidget()->window() : nullptr;
  if (pFrame == nullptr || QApplication::activeWindow() != this || QApplication::activeModalWidget() != nullptr) return;
  if (!BounceXFocusBackTo(pFrame, this)) pFrame->activateWindow();
}

void ToolBarWidget::contextMenuEvent(QContextMenuEvent* pEvent) {
  if (CToolBar* pBar = Bar()) pBar->ShowBarsMenu({pEvent->globalPos().x(), pEvent->globalPos().y()});
  pEvent->accept();
}

void ToolBarWidget::changeEvent(QEvent* pEvent) {
  WindowBridge::changeEvent(pEvent);
  if (pEvent->type() == QEvent::PaletteChange) {
    if (ToolBarPeer* pBar = Peer()) pBar->RemakeButtons();
  }
}

}  // namespace orlix::qt
