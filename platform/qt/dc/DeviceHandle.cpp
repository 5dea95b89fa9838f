/*
 * Passes each segment to the painter at once or, after holdLines, gathers it for the destructor to
 * draw, so the painter must still be active when such a handle ends.
 */
#include "platform/qt/dc/DeviceHandle.h"

#include <QPainter>
#include <QPen>

#include "platform/qt/dc/DrawingTrace.h"

namespace orlix::qt {

DeviceHandle::DeviceHandle(QPainter* painter, const QRectF& deviceRect, QSizeF dpi, const QColor& penColor)
    : CDeviceHandle({deviceRect.left(), deviceRect.top(), deviceRect.width(), deviceRect.height()}, dpi.width(),
                    dpi.height()),
      m_painter(painter) {
  if (m_painter) {
    QPen pen(penColor);
    pen.setWidth(0);  // cosmetic: one device pixel whatever the transform
    m_painter->setPen(pen);
    m_painter->setRenderHint(QPainter::Antialiasing, false);
  }
}

DeviceHandle::~DeviceHandle() {
  if (m_painter != nullptr && !m_heldLines.empty())
    m_painter->drawLines(m_heldLines.data(), static_cast<int>(m_heldLines.size()));
}

void DeviceHandle::DrawSegment(double x1, double y1, double x2, double y2) {
  const QLineF line(x1, y1, x2, y2);
  if (m_painter && m_holdLines)
    m_heldLines.push_back(line);
  else if (m_painter)
    m_painter->drawLine(line);
  // Recorded whether the segment was drawn, held or had no painter, so holding lines does not
  // change the trace's order or fingerprint.
  if (m_trace) m_trace->AddLine(line);
}

}  // namespace orlix::qt
