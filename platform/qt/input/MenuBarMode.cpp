#include "platform/qt/input/MenuBarMode.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenuBar>

namespace orlix::qt {

void ToggleMenuBarMode(QMenuBar* pBar) {
  if (pBar == nullptr || pBar->actions().isEmpty()) return;
  // Qt's bar has no call for the mode: it enters and leaves it on a lone
  // Alt, which it watches in its window (Qt 5 by the key's shortcut check,
  // Qt 6 by its press) until the key's release. The window is sent the
  // events of one such key.
  QWidget* pWindow = pBar->window();
  QKeyEvent check(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::AltModifier);
  QCoreApplication::sendEvent(pWindow, &check);
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
  QCoreApplication::sendEvent(pWindow, &press);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
  QCoreApplication::sendEvent(pWindow, &release);
}

}  // namespace orlix::qt
