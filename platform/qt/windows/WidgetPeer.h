// The window peer of a framework window on a Qt widget: what CWindowPeer
// asks, done on the widget. Frames and dialogs add their own on top
// (WidgetPeerOf<CFramePeer>, ...). The peer tells its window object when
// the widget goes. Internal to platform/qt.
#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>

#include "platform/core/CString.h"
#include "platform/core/WindowPeer.h"
#include "platform/qt/windows/WidgetHandle.h"

namespace orlix::qt {

// The operations on the widget, shared by every kind of peer.
void WatchWidget(QWidget* pWidget);  // its window object hears when it goes
BOOL ShowWidget(QWidget* pWidget, int nCmdShow);
void InvalidateWidget(QWidget* pWidget, LPCRECT lpRect);
RECT WidgetClientRect(const QWidget* pWidget);
void MoveWidget(QWidget* pWidget, const RECT& rect);
void SetWidgetText(QWidget* pWidget, const CString& strText);
CString WidgetText(const QWidget* pWidget);
// The initial title, place and visibility that cs asks for.
void ApplyCreateStruct(QWidget* pWidget, const CREATESTRUCT& cs);

template <class Interface>
class WidgetPeerOf : public Interface {
public:
  explicit WidgetPeerOf(QWidget* pWidget) : m_pWidget(pWidget) { WatchWidget(pWidget); }

  QWidget* Widget() const { return m_pWidget; }

  HWND GetHandle() const override { return ToHandle(m_pWidget); }
  BOOL Show(int nCmdShow) override { return ShowWidget(m_pWidget, nCmdShow); }
  BOOL IsShown() const override { return m_pWidget != nullptr && !m_pWidget->isHidden() ? TRUE : FALSE; }
  void Invalidate(LPCRECT lpRect) override { InvalidateWidget(m_pWidget, lpRect); }
  void Update() override {
    if (m_pWidget != nullptr) m_pWidget->repaint();
  }
  RECT GetClientRect() const override { return WidgetClientRect(m_pWidget); }
  void Move(const RECT& rect) override { MoveWidget(m_pWidget, rect); }
  void SetFocus() override {
    if (m_pWidget != nullptr) m_pWidget->setFocus(Qt::OtherFocusReason);
  }
  void SetText(const CString& strText) override { SetWidgetText(m_pWidget, strText); }
  CString GetText() const override { return WidgetText(m_pWidget); }
  // The peer itself may go while the widget is deleted: nothing follows.
  void Destroy() override { delete m_pWidget.data(); }

private:
  QPointer<QWidget> m_pWidget;
};

using WidgetPeer = WidgetPeerOf<CWindowPeer>;

// The peer of a widget made for a window, given the title, place and
// visibility that cs asks for.
inline std::unique_ptr<CWindowPeer> AdoptWidget(QWidget* pWidget, const CREATESTRUCT& cs) {
  ApplyCreateStruct(pWidget, cs);
  return std::make_unique<WidgetPeer>(pWidget);
}

}  // namespace orlix::qt
