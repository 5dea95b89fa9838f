// A device context drawing with a QPainter: the screen's, the printer's and
// the preview's. It owns its handles.
#pragma once

#include <QColor>
#include <QRectF>
#include <QSizeF>

#include <memory>
#include <optional>
#include <vector>

#include "platform/core/CDC.h"
#include "platform/qt/dc/DeviceHandle.h"

class QPainter;

namespace orlix::qt {

class PainterDC : public CDC {
public:
  // No device yet (a subclass makes its handles).
  PainterDC();
  // Drawing with pPainter over deviceRect (see DeviceHandle), one handle for
  // output and attributes.
  PainterDC(QPainter* pPainter, const QRectF& deviceRect, QSizeF dpi = QSizeF(96.0, 96.0),
            const QColor& penColor = Qt::black);
  ~PainterDC() override;

  // The first handle made, or null.
  DeviceHandle* FirstHandle() { return m_firstOwnedHandle ? &*m_firstOwnedHandle : nullptr; }

protected:
  // A handle that lives as long as this context.
  DeviceHandle* CreateOwnedHandle(QPainter* pPainter, const QRectF& deviceRect, QSizeF dpi, const QColor& penColor);

private:
  // The first owned handle lives in place: most contexts own just one.
  std::optional<DeviceHandle> m_firstOwnedHandle;
  std::vector<std::unique_ptr<DeviceHandle>> m_moreOwnedHandles;
};

}  // namespace orlix::qt
