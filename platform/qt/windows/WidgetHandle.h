// The Qt half's window handles are its widgets: the one place that converts
// between a QWidget and the face's HWND. Internal to platform/qt.
#pragma once

#include "platform/core/CWnd.h"

class QWidget;

namespace orlix::qt {

inline HWND ToHandle(QWidget* pWidget) { return reinterpret_cast<HWND>(pWidget); }
inline QWidget* ToWidget(HWND hWnd) { return reinterpret_cast<QWidget*>(hWnd); }
// The widget of a window object, null while it has none.
inline QWidget* WidgetOf(const CWnd& wnd) { return ToWidget(wnd.m_hWnd); }
// The window object of a widget, null for widgets of none.
inline CWnd* WindowOf(const QWidget* pWidget) { return CWnd::FromHandle(ToHandle(const_cast<QWidget*>(pWidget))); }

}  // namespace orlix::qt
