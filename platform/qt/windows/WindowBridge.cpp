// Qt key and resize events as the messages of the framework's windows.
#include <QKeyEvent>

#include "platform/qt/input/VirtualKeys.h"
#include "platform/qt/windows/WidgetHandle.h"
#include "platform/qt/windows/WindowBridge.h"

namespace orlix::qt {

KeyMessage MakeKeyMessage(const QKeyEvent* pEvent, bool bPress) {
  KeyMessage msg;
  msg.nVirtKey = VirtualKeyOf(*pEvent);
  const bool bAlt = (pEvent->modifiers() & Qt::AltModifier) != 0 || pEvent->key() == Qt::Key_Alt;
  const bool bSystem = IsSystemKey(*pEvent, msg.nVirtKey);
  if (bPress)
    msg.message = bSystem ? WM_SYSKEYDOWN : WM_KEYDOWN;
  else
    msg.message = bSystem ? WM_SYSKEYUP : WM_KEYUP;
  // Bits: 0-15 repeat count (each auto-repeat is its own message), 16-23 scan
  // code, 29 Alt held, 30 key was down before, 31 key is being released.
  DWORD lParam = 1u;
  lParam |= (pEvent->nativeScanCode() & 0xFFu) << 16;
  if (bAlt) lParam |= 1u << 29;
  if (!bPress || pEvent->isAutoRepeat()) lParam |= 1u << 30;
  if (!bPress) lParam |= 1u << 31;
  msg.lParam = static_cast<LPARAM>(lParam);
  return msg;
}

void DispatchKeyEvent(QWidget* pWidget, QKeyEvent* pEvent, bool bPress, std::function<void()> fnDefault) {
  CWnd* pWnd = WindowOf(pWidget);
  if (pWnd == nullptr) {
    fnDefault();
    return;
  }
  KeyMessage msg = MakeKeyMessage(pEvent, bPress);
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
