/*
 * Makes device handles whose addresses stay valid as more are added: the first sits inside the
 * optional and later ones are allocated singly, so when the vector grows it moves only pointers,
 * not handles.
 */
#include "platform/qt/dc/PainterDC.h"

namespace orlix::qt {

PainterDC::PainterDC() = default;

PainterDC::PainterDC(QPainter* pPainter, const QRectF& deviceRect, QSizeF dpi, const QColor& penColor) {
  m_hDC = m_hAttribDC = CreateOwnedHandle(pPainter, deviceRect, dpi, penColor);
}

PainterDC::~PainterDC() = default;

DeviceHandle* PainterDC::CreateOwnedHandle(QPainter* pPainter, const QRectF& deviceRect, QSizeF dpi,
                                           const QColor& penColor) {
  if (!m_firstOwnedHandle) return &m_firstOwnedHandle.emplace(pPainter, deviceRect, dpi, penColor);
  m_moreOwnedHandles.push_back(std::make_unique<DeviceHandle>(pPainter, deviceRect, dpi, penColor));
  return m_moreOwnedHandles.back().get();
}

}  // namespace orlix::qt
