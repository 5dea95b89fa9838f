#include "platform/qt/windows/RetainedPicture.h"

namespace orlix::qt {

namespace {

bool Covers(const QRegion& region, const QRegion& part) { return (part - region).isEmpty(); }

}  // namespace

QRegion RetainedPicture::changeTo(const DrawingTrace& next, const QRect& client) {
  const QRegion region = known_ ? (QRegion(inked_) | next.bounds()) & client : QRegion(client);
  // Until the paint, the client shows the old lines; after it, the new ones.
  if (known_) inked_ = (inked_ | next.bounds()) & client;
  promised_ = next;
  promisedRegion_ |= region;
  return region;
}

QRegion RetainedPicture::painted(const QRegion& region, const DrawingTrace& drawn, const QRect& client) {
  QRegion rest;
  if (promised_ && Covers(region, promisedRegion_)) {
    // A picture that differs from the promised one may have lines outside
    // the region asked for.
    if (!(*promised_ == drawn) && !Covers(region, client)) rest = QRegion(client) - region;
    promised_.reset();
    promisedRegion_ = QRegion();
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
