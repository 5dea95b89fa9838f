// What a view's client area shows in the backing store, so that the paint
// after a change of the picture erases and draws only where the old or the
// new drawing's lines lie: everywhere else both pictures are the erased
// background. The drawing is made once, in the paint, and its lines are held
// until the part to repaint is known.
#pragma once

#include <QRect>
#include <QRegion>

#include "platform/qt/dc/DrawingTrace.h"

namespace orlix::qt {

class RetainedPicture {
public:
  // The picture may have changed; the client still shows what the last paint
  // left there.
  void OnChange() { m_bChangePending = true; }
  // The client no longer shows what the paints left there (resized, moved,
  // shown or hidden): the next paint repaints all it is asked to.
  void Forget() { m_bKnown = false; }

  // The part of the paint's region to erase and draw again, given the lines
  // of the drawing just made for it: after a change, only the old and the new
  // lines' bounds; otherwise all of it.
  QRect ToRepaint(const QRegion& region, const DrawingTrace& drawn, const QRect& client);

private:
  // Holds every pixel the client's lines have set, while m_bKnown.
  QRect m_inked;
  bool m_bKnown = false;
  bool m_bChangePending = false;
};

}  // namespace orlix::qt
