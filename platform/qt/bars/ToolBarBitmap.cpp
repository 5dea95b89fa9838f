#include "platform/qt/bars/ToolBarBitmap.h"

#include <QPalette>

namespace orlix::qt {

QImage RecolouredToolBarBitmap(const std::vector<BYTE>& rgba, int nWidth, int nHeight, const QPalette& palette,
                               bool bFlat) {
  // The palette's colours are looked up once, not for each pixel.
  const QRgb face = bFlat ? palette.color(QPalette::Window).rgb() & 0x00FFFFFFu : palette.color(QPalette::Button).rgb();
  const QRgb text = palette.color(QPalette::ButtonText).rgb();
  const QRgb dark = palette.color(QPalette::Dark).rgb();
  const QRgb light = palette.color(QPalette::Light).rgb();
  auto recolour = [=](QRgb rgb) -> QRgb {
    switch (rgb & 0x00FFFFFFu) {
      case 0xC0C0C0u: return face;
      case 0x000000u: return text;
      case 0x808080u: return dark;
      case 0xFFFFFFu: return light;
      default: return rgb | 0xFF000000u;
    }
  };
  QImage image =
      QImage(rgba.data(), nWidth, nHeight, nWidth * 4, QImage::Format_RGBA8888).convertToFormat(QImage::Format_ARGB32);
  const int nLineWidth = image.width();
  for (int py = 0; py < image.height(); ++py) {
    auto* pLine = reinterpret_cast<QRgb*>(image.scanLine(py));
    for (int px = 0; px < nLineWidth; ++px) pLine[px] = recolour(pLine[px]);
  }
  return image;
}

}  // namespace orlix::qt
