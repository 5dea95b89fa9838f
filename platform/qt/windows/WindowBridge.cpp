// Qt key and resize events as the messages of the framework's windows.
#include <QKeyEvent>

#include "platform/qt/input/KeyMessage.h"
#include "platform/qt/windows/WidgetHandle.h"
#include "platform/qt/windows/WindowBridge.h"

namespace orlix::qt {

void DispatchKeyEvent(QWidget* pWidget, QKeyEvent* pEvent, std::function<void()> fnDefault) {
  CWnd* pWnd = WindowOf(pWidget);
  if (pWnd == nullptr) {
    fnDefault();
    return;
  }
  const KeyMessage msg = KeyMessageOf(*pEvent);
  if (msg.nVirtKey == 0) {
    fnDefault();
    return;
  }
  // The event counts as handled unless default processing passes it on.
  pEvent->accept();
  pWnd->DispatchMessage(msg.message, msg.nVirtKey, msg.lParam, std::move(fnDefault));
}

void DispatchResizeEvent(QWidget* pWidget) {
  CWnd* pWnd = WindowOf(pWidget);
  if (pWnd == nullptr) return;
  QSize size = pWidget->contentsRect().size();
  DWORD lParam = (static_cast<DWORD>(size.height() & 0xFFFF) << 16) | static_cast<DWORD>(size.width() & 0xFFFF);
  pWnd->DispatchMessage(WM_SIZE, 0 /* SIZE_RESTORED */, static_cast<LPARAM>(lParam), {});
}

}  // namespace orlix::qt
