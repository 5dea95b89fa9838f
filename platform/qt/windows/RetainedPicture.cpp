#include "platform/qt/windows/RetainedPicture.h"

namespace orlix::qt {

namespace {

bool Covers(const QRegion& region, const QRect& rect) {
  if (rect.isEmpty()) return true;
  // Most paints are of one rectangle; subtracting regions costs far more.
  if (region.rectCount() == 1) return region.boundingRect().contains(rect);
  return (QRegion(rect) - region).isEmpty();
}

}  // namespace

QRect RetainedPicture::changeTo(const DrawingTrace& next, const QRect& client) {
  // Until the paint, the client shows the old lines; after it, the new ones.
  const QRect rect = known_ ? (inked_ | next.bounds()) & client : client;
  if (known_) inked_ = rect;
  promised_ = next;
  promisedRect_ |= rect;
  return rect;
}

QRegion RetainedPicture::painted(const QRegion& region, const DrawingTrace& drawn, const QRect& client) {
  QRegion rest;
  if (promised_ && Covers(region, promisedRect_)) {
    // A picture that differs from the promised one may have lines outside
    // the rectangle asked for.
    if (!(*promised_ == drawn) && !Covers(region, client)) rest = QRegion(client) - region;
    promised_.reset();
    promisedRect_ = QRect();
  }
  if (Covers(region, client) || (known_ && Covers(region, inked_))) {
    // No old line is left outside the region, and inside it only the new ones.
    inked_ = drawn.bounds() & client;
    known_ = true;
  } else if (known_) {
    inked_ = (inked_ | drawn.bounds()) & client;
  }
  return rest;
}

}  // namespace orlix::qt
