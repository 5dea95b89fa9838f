#include "platform/qt/windows/ViewWidget.h"

#include <QBackingStore>
#include <QFrame>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>

#include "platform/core/CView.h"
#include "platform/qt/accessibility/AccessibleRole.h"
#include "platform/qt/accessibility/AccessibleTextSource.h"
#include "platform/qt/dc/DrawingTrace.h"
#include "platform/qt/dc/PainterDC.h"
#include "platform/qt/strings/QtStrings.h"
#include "platform/qt/windows/RetainedPicture.h"
#include "platform/qt/windows/WidgetPeer.h"
#include "platform/qt/windows/WindowBridge.h"

namespace orlix::qt {

namespace {

constexpr int kClientEdge = QFrame::WinPanel | QFrame::Sunken;

// One ring of the client edge: its top and left in one colour, its bottom
// and right (with both far corners) in the other.
void FillEdgeRing(QPainter& painter, const QRect& r, const QColor& topLeft, const QColor& bottomRight) {
  painter.fillRect(r.left(), r.top(), r.width() - 1, 1, topLeft);
  painter.fillRect(r.left(), r.top(), 1, r.height() - 1, topLeft);
  painter.fillRect(r.left(), r.bottom(), r.width(), 1, bottomRight);
  painter.fillRect(r.right(), r.top(), 1, r.height(), bottomRight);
}

class ViewWidget : public WindowBridge<QFrame>, public AccessibleTextSource {
public:
  using WindowBridge::WindowBridge;

  QString accessibleText(QAccessible::Text text) const override {
    auto* pView = static_cast<CView*>(WindowOf(this));
    if (pView == nullptr) return QString();
    CString str;
    if (text == QAccessible::Name) str = pView->GetAccessibleName();
    if (text == QAccessible::Description) str = pView->GetAccessibleDescription();
    return str.IsEmpty() ? QString() : ToQString(str);
  }

  // The view shows no focus, so gaining or losing it repaints nothing (Qt's
  // default repaints the whole widget).
  void focusInEvent(QFocusEvent*) override {}
  void focusOutEvent(QFocusEvent*) override {}

  void OnChange() { m_picture.OnChange(); }

protected:
  void paintEvent(QPaintEvent* e) override {
    const QRect client = contentsRect();
    const bool bClientOnly = client.contains(e->rect());
    // The client edge, unless only the client area is to be painted.
    if (!bClientOnly) DrawEdge(e);
    auto* pView = static_cast<CView*>(WindowOf(this));
    if (pView == nullptr) return;
    QPainter painter(this);
    // A grab or render paints elsewhere, on a device that holds nothing yet.
    QBackingStore* store = backingStore();
    const bool bOnScreen = store != nullptr && painter.paintEngine()->paintDevice() == store->paintDevice();
    painter.setClipRect(client);
    {
      PainterDC dc(&painter, QRectF(client), QSizeF(96.0, 96.0), Qt::black);
      DrawingTrace drawn;
      dc.FirstHandle()->setTrace(&drawn);
      dc.FirstHandle()->holdLines();
      pView->OnPrepareDC(&dc, nullptr);
      pView->OnDraw(&dc);
      // The lines are held until dc goes: the part of the client to erase is
      // known first. Repainting only the old and the new lines' bounds after
      // a change saves 42 % of a key's instructions (bench/run.sh
      // callgrind, 2027-01).
      const QRect rect = bOnScreen ? m_picture.ToRepaint(e->region(), drawn, client) : client & e->rect();
      painter.fillRect(rect, palette().color(QPalette::Base));
      painter.setClipRect(rect);
    }
    // Only a paint of what the client shows changes what a listening screen
    // reader reads. The words are worked out when it reads them.
    if (bOnScreen && QAccessible::isActive()) {
      QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
      QAccessible::updateAccessibility(&changed);
    }
  }
  // What the client shows after any of these is not what the paints left.
  void resizeEvent(QResizeEvent* e) override {
    m_picture.Forget();
    WindowBridge::resizeEvent(e);
  }
  void moveEvent(QMoveEvent* e) override {
    m_picture.Forget();
    WindowBridge::moveEvent(e);
  }
  void showEvent(QShowEvent* e) override {
    m_picture.Forget();
    WindowBridge::showEvent(e);
  }
  void hideEvent(QHideEvent* e) override {
    m_picture.Forget();
    WindowBridge::hideEvent(e);
  }

private:
  RetainedPicture m_picture;

  // The sunken client edge is the two rings QFrame draws for it, filled
  // directly rather than through the style's polylines, which cost as much
  // as the whole picture.
  void DrawEdge(QPaintEvent* e) {
    if (frameStyle() != kClientEdge || frameWidth() != 2) {
      QFrame::paintEvent(e);
      return;
    }
    QPainter painter(this);
    const QPalette& pal = palette();
    FillEdgeRing(painter, frameRect(), pal.color(QPalette::Dark), pal.color(QPalette::Light));
    FillEdgeRing(painter, frameRect().adjusted(1, 1, -1, -1), pal.color(QPalette::Shadow),
                 pal.color(QPalette::Midlight));
  }
};

// A view's peer tells its widget of every invalidation of the whole client
// area: the picture may have changed.
class ViewPeer : public WidgetPeer {
public:
  explicit ViewPeer(ViewWidget* pWidget) : WidgetPeer(pWidget) {}
  void Invalidate(LPCRECT lpRect) override {
    if (auto* pWidget = static_cast<ViewWidget*>(Widget()); pWidget != nullptr && lpRect == nullptr)
      pWidget->OnChange();
    WidgetPeer::Invalidate(lpRect);
  }
};

}  // namespace

std::unique_ptr<CWindowPeer> CreateViewPeer(CView& /*view*/, const CREATESTRUCT& cs) {
  auto* pWidget = new ViewWidget(ToWidget(cs.hwndParent));
  // A styled panel comes out flat in some styles; this one is always sunken.
  if ((cs.dwExStyle & WS_EX_CLIENTEDGE) != 0) pWidget->setFrameStyle(kClientEdge);
  pWidget->setFocusPolicy(Qt::StrongFocus);
  pWidget->setAutoFillBackground(false);
  // What OnDraw paints is a picture to assistive technology.
  SetAccessibleRole(pWidget, QAccessible::Graphic);
  // Every paint covers all it repaints (the edge, and the client area erased),
  // so nothing beneath need be painted first.
  pWidget->setAttribute(Qt::WA_OpaquePaintEvent);
  ApplyCreateStruct(pWidget, cs);
  return std::make_unique<ViewPeer>(pWidget);
}

}  // namespace orlix::qt
