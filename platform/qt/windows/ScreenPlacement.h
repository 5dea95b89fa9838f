// Top-level windows open wholly on the screen that holds their parent. Qt
// centres a dialog over its parent and keeps it on that screen, but reckons
// only with the frame's left and top edges, so the right and bottom ones
// could reach past the screen. Internal to platform/qt.
#pragma once

#include <QMargins>
#include <QRect>
#include <QShowEvent>

class QWidget;

namespace orlix::qt {

// The rectangle moved into the screen, and shrunk to it where larger.
QRect FitInto(const QRect& rect, const QRect& screen);

// What the window manager draws around the window: its own frame once that
// is known, else that of other (the same window manager draws both).
QMargins FrameMargins(const QWidget& window, const QWidget* pOther);

// Moves the top-level window so that its frame lies wholly in the available
// area of its parent's screen (its own screen without a parent). Nothing on
// Wayland, where the compositor places windows and tells them nothing.
void KeepOnParentScreen(QWidget& window);

// A Qt dialog that, once placed for showing, is kept on its parent's screen.
template <class Dialog>
class ScreenKept : public Dialog {
public:
  using Dialog::Dialog;

protected:
  void showEvent(QShowEvent* pEvent) override {
    Dialog::showEvent(pEvent);
    if (!pEvent->spontaneous()) KeepOnParentScreen(*this);
  }
};

}  // namespace orlix::qt
