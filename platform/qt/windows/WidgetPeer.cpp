#include "platform/qt/windows/WidgetPeer.h"

#include <QWindow>

#include "platform/core/StandardIds.h"
#include "platform/qt/strings/QtStrings.h"

namespace orlix::qt {

void WatchWidget(QWidget* pWidget) {
  const HWND hWnd = ToHandle(pWidget);
  QObject::connect(pWidget, &QObject::destroyed, [hWnd] {
    if (CWnd* pWnd = CWnd::FromHandle(hWnd)) pWnd->OnPeerDestroyed();
  });
}

BOOL ShowWidget(QWidget* pWidget, int nCmdShow) {
  if (pWidget == nullptr) return FALSE;
  const BOOL bWasVisible = pWidget->isVisible() ? TRUE : FALSE;
  // A window on its way to the screen is mapped on top of the others. Raising
  // it as well would bring a configure event before its first frame, on which
  // Qt asks the X server where the window and its frame are, waiting four
  // times. It is still activated: without a window manager nothing else
  // gives it the keyboard, and the menus' Alt keys want an active window.
  const QWindow* pWindow = pWidget->windowHandle();
  const bool bOnScreen = pWindow != nullptr && pWindow->isExposed();
  switch (nCmdShow) {
    case SW_HIDE: pWidget->hide(); break;
    case SW_SHOWMINIMIZED: pWidget->showMinimized(); break;
    case SW_SHOWMAXIMIZED: pWidget->showMaximized(); break;
    default:
      pWidget->show();
      if (nCmdShow != SW_SHOWNOACTIVATE && pWidget->isWindow()) {
        if (bOnScreen) pWidget->raise();
        pWidget->activateWindow();
      }
      break;
  }
  return bWasVisible;
}

void InvalidateWidget(QWidget* pWidget, LPCRECT lpRect) {
  if (pWidget == nullptr) return;
  // The client area is the contents rectangle: a view's sunken edge stays as
  // it is drawn (a resize repaints it along with everything else).
  const QRect contents = pWidget->contentsRect();
  if (lpRect == nullptr) {
    pWidget->update(contents);
    return;
  }
  pWidget->update(QRect(contents.left() + lpRect->left, contents.top() + lpRect->top, lpRect->right - lpRect->left,
                        lpRect->bottom - lpRect->top));
}

RECT WidgetClientRect(const QWidget* pWidget) {
  RECT rect{};
  if (pWidget == nullptr) return rect;
  const QRect contents = pWidget->contentsRect();
  rect.right = contents.width();
  rect.bottom = contents.height();
  return rect;
}

void MoveWidget(QWidget* pWidget, const RECT& rect) {
  if (pWidget == nullptr) return;
  const int nWidth = rect.right - rect.left;
  const int nHeight = rect.bottom - rect.top;
  if (pWidget->isWindow()) {
    pWidget->move(rect.left, rect.top);
    pWidget->resize(nWidth, nHeight);
  } else {
    pWidget->setGeometry(rect.left, rect.top, nWidth, nHeight);
  }
}

void SetWidgetText(QWidget* pWidget, const CString& strText) {
  if (pWidget == nullptr) return;
  // Qt reads "[*]" in a title as the modified marker; "[*][*]" shows it as text.
  QString text = ToQString(strText);
  text.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
  pWidget->setWindowTitle(text);
}

CString WidgetText(const QWidget* pWidget) {
  return pWidget != nullptr ? ToCString(pWidget->windowTitle()) : CString();
}

void ApplyCreateStruct(QWidget* pWidget, const CREATESTRUCT& cs) {
  const auto dwStyle = static_cast<DWORD>(cs.style);
  if (cs.lpszName != nullptr) pWidget->setWindowTitle(ToQString(cs.lpszName));
  if ((dwStyle & WS_CHILD) != 0 && cs.cx > 0 && cs.cy > 0) pWidget->setGeometry(cs.x, cs.y, cs.cx, cs.cy);
  if ((dwStyle & WS_CHILD) != 0 && (dwStyle & WS_VISIBLE) == 0) pWidget->hide();
}

}  // namespace orlix::qt
