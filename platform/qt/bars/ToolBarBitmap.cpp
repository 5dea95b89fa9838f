#include "platform/qt/bars/ToolBarBitmap.h"

#include <QPalette>

namespace orlix::qt {

QImage RecolouredToolBarBitmap(const std::vector<BYTE>& rgba, int nWidth, int nHeight, const QPalette& palette,
                               bool bFlat) {
  const QRgb face = bFlat ? palette.color(QPalette::Window).rgb() & 0x00FFFFFFu : palette.color(QPalette::Button).rgb();
  auto recolour = [&palette, face](QRgb rgb) -> QRgb {
    switch (rgb & 0x00FFFFFFu) {
      case 0xC0C0C0u: return face;
      case 0x000000u: return palette.color(QPalette::ButtonText).rgb();
      case 0x808080u: return palette.color(QPalette::Dark).rgb();
      case 0xFFFFFFu: return palette.color(QPalette::Light).rgb();
      default: return rgb | 0xFF000000u;
    }
  };
  QImage image =
      QImage(rgba.data(), nWidth, nHeight, nWidth * 4, QImage::Format_RGBA8888).convertToFormat(QImage::Format_ARGB32);
  for (int py = 0; py < image.height(); ++py) {
    auto* pLine = reinterpret_cast<QRgb*>(image.scanLine(py));
    for (int px = 0; px < image.width(); ++px) pLine[px] = recolour(pLine[px]);
  }
  return image;
}

}  // namespace orlix::qt
