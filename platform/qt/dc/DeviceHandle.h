// A drawing device over QPainter: the painter draws the lines the mapping
// gives (none for a device that only maps), and a trace may record them.
#pragma once

#include <QColor>
#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <vector>

#include "platform/core/CDeviceHandle.h"

class QPainter;

namespace orlix::qt {

class DrawingTrace;

class DeviceHandle : public CDeviceHandle {
public:
  // The painter, if any, gets the default pen: one device pixel wide, of
  // penColor, without antialiasing.
  DeviceHandle(QPainter* painter, const QRectF& deviceRect, QSizeF dpi = QSizeF(96.0, 96.0),
               const QColor& penColor = Qt::black);

  // Draws the lines still held (see holdLines).
  ~DeviceHandle() override;

  // Lines drawn from now on are also recorded in trace (none: not recorded).
  // A handle without a painter draws nothing but still records.
  void setTrace(DrawingTrace* trace) { m_trace = trace; }
  // Lines are held and given to the painter in one call when the handle
  // ends, which costs the painter far less than a call a line. Only for a
  // drawing that nothing else paints into while the handle lives (a page
  // break, for one, must not come between).
  void holdLines() {
    m_holdLines = true;
    if (m_painter) m_heldLines.reserve(32);
  }

protected:
  bool Draws() const override { return m_painter != nullptr || m_trace != nullptr; }
  void DrawSegment(double x1, double y1, double x2, double y2) override;

private:
  QPainter* m_painter;
  DrawingTrace* m_trace = nullptr;
  bool m_holdLines = false;
  std::vector<QLineF> m_heldLines;
};

}  // namespace orlix::qt
