#include "platform/qt/windows/RetainedPicture.h"

#include <utility>

namespace orlix::qt {

namespace {

bool Covers(const QRegion& region, const QRect& rect) {
  if (rect.isEmpty()) return true;
  // Most paints are of one rectangle; subtracting regions costs far more.
  if (region.rectCount() == 1) return region.boundingRect().contains(rect);
  return (QRegion(rect) - region).isEmpty();
}

}  // namespace

QRect RetainedPicture::ToRepaint(const QRegion& region, const DrawingTrace& drawn, const QRect& client) {
  const QRect asked = region.boundingRect() & client;
  const QRect lines = drawn.Bounds() & client;
  const bool bChange = std::exchange(m_bChangePending, false);
  // A region reaching beyond the client was not asked by a change alone.
  const bool bRetained = bChange && m_bKnown && client.contains(region.boundingRect());
  const QRect rect = bRetained ? (m_inked | lines) & asked : asked;
  // Old lines are left only outside what is repainted now.
  if (!m_bKnown || rect.contains(m_inked))
    m_inked = lines & rect;
  else
    m_inked |= lines & rect;
  if (Covers(region, client)) m_bKnown = true;
  return rect;
}

}  // namespace orlix::qt
