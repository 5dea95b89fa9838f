#include "platform/qt/windows/ModalReactivation.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "platform/core/CFrameWnd.h"

#include "platform/qt/windows/FrameRegistry.h"
#include "platform/qt/windows/MenuCommands.h"
#include "platform/qt/windows/WidgetHandle.h"

namespace orlix::qt {
namespace {

constexpr char kReactivatesFrame[] = "orlixReactivatesFrame";

// A closed modal box, or the help window, leaves no window active unless a
// window manager steps in; without one the frame's keys would go to no
// widget, and the menu bar would keep the focus it takes for keyboard
// navigation. So the frame the window belonged to (or the first one)
// becomes active again, with its focus where it was.
void ReactivateAfterModal(QWidget* pModal) {
  CFrameWnd* pOwner = FindOwningFrame(pModal->parentWidget());
  QPointer<QWidget> pOwnerWindow = pOwner != nullptr && IsRegisteredFrame(pOwner) ? WidgetOf(*pOwner) : nullptr;
  QTimer::singleShot(0, qApp, [pOwnerWindow] {
    if (QApplication::activeModalWidget() != nullptr || QApplication::activePopupWidget() != nullptr) return;
    const QWidget* pActive = QApplication::activeWindow();
    if (pActive != nullptr && pActive->isVisible()) return;
    QWidget* pWindow = pOwnerWindow;
    for (auto it = RegisteredFrames().begin(); pWindow == nullptr && it != RegisteredFrames().end(); ++it)
      if (QWidget* pFrameWindow = WidgetOf(**it); pFrameWindow != nullptr && pFrameWindow->isVisible())
        pWindow = pFrameWindow;
    if (pWindow != nullptr && pWindow->isVisible()) pWindow->activateWindow();
  });
}

class ModalWindowWatch : public QObject {
public:
  using QObject::QObject;
  bool eventFilter(QObject* pWatched, QEvent* pEvent) override {
    if (pEvent->type() != QEvent::Hide) return false;
    if (auto* pWidget = qobject_cast<QWidget*>(pWatched);
        pWidget != nullptr && pWidget->isWindow() &&
        (pWidget->windowModality() != Qt::NonModal || pWidget->property(kReactivatesFrame).toBool()))
      ReactivateAfterModal(pWidget);
    return false;
  }
};

}  // namespace

void WatchModalWindows() { qApp->installEventFilter(new ModalWindowWatch(qApp)); }

void ReactivateFrameWhenClosed(QWidget* pWindow) { pWindow->setProperty(kReactivatesFrame, true); }

}  // namespace orlix::qt
