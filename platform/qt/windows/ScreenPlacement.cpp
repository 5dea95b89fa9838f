/*
 * Keeps a top-level window, frame included, inside the available area of a screen.
 * KeepOnParentScreen widens the client rectangle by the frame margins, fits the result into the
 * screen and takes the margins off again before moving the window.
 */
#include "platform/qt/windows/ScreenPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace orlix::qt {

QRect FitInto(const QRect& rect, const QRect& screen) {
  // Shrinking first keeps the upper bounds below from falling under the lower ones, which
  // std::clamp requires. On a screen from 0 to 1919, a window 400 wide at 1700 moves to 1520; the
  // + 1 is there because right() is the last pixel inside.
  const QSize size = rect.size().boundedTo(screen.size());
  const int x = std::clamp(rect.left(), screen.left(), screen.right() + 1 - size.width());
  const int y = std::clamp(rect.top(), screen.top(), screen.bottom() + 1 - size.height());
  return QRect(QPoint(x, y), size);
}

namespace {

QMargins OwnFrameMargins(const QWidget& window) {
  const QRect frame = window.frameGeometry();
  const QRect client = window.geometry();
  return QMargins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                  frame.bottom() - client.bottom());
}

}  // namespace

QMargins FrameMargins(const QWidget& window, const QWidget* pOther) {
  const QMargins own = OwnFrameMargins(window);
  // Null margins are taken as a frame not yet known, and the parent's stand in.
  if (!own.isNull() || pOther == nullptr) return own;
  return OwnFrameMargins(*pOther);
}

void KeepOnParentScreen(QWidget& window) {
  if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return;
  const QWidget* pParent = window.parentWidget() != nullptr ? window.parentWidget()->window() : nullptr;
  const QScreen* pScreen = pParent != nullptr ? pParent->screen() : window.screen();
  if (pScreen == nullptr) return;
  const QMargins margins = FrameMargins(window, pParent);
  const QRect client = window.geometry();
  const QRect frame = FitInto(client.marginsAdded(margins), pScreen->availableGeometry());
  const QRect placed = frame.marginsRemoved(margins);
  if (placed == client) return;
  // Like Qt's own centring, not a place the program chose: a later showing
  // places the window afresh.
  const bool bMoved = window.testAttribute(Qt::WA_Moved);
  window.setGeometry(placed);
  window.setAttribute(Qt::WA_Moved, bMoved);
}

}  // namespace orlix::qt
