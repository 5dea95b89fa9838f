// What a view's window shows of its drawings, which would let invalidating
// the whole client area repaint only the pixels a change of the picture
// touches: the backing store keeps what was painted, and outside the old and
// the new drawing's lines both pictures are the erased background. The view
// keeps none: it repaints its whole client area on each change.
#pragma once

#include <QRect>
#include <QRegion>

#include <optional>

#include "platform/qt/dc/DrawingTrace.h"

namespace orlix::qt {

class RetainedPicture {
public:
  // The rectangle to repaint so that the client shows `next` in place of what
  // it shows now: the client area while nothing is known of what it shows.
  QRect changeTo(const DrawingTrace& next, const QRect& client);

  // After a paint of `region` that drew `drawn`: what must still be repainted,
  // which is nothing unless the picture changed after changeTo without a word.
  QRegion painted(const QRegion& region, const DrawingTrace& drawn, const QRect& client);

private:
  // Holds every pixel the client's lines have set, once known_.
  QRect inked_;
  bool known_ = false;
  // The drawing the pending change promised, and what it asked to repaint.
  std::optional<DrawingTrace> promised_;
  QRect promisedRect_;
};

}  // namespace orlix::qt
