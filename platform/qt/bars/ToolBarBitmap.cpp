#include "platform/qt/bars/ToolBarBitmap.h"

#include <QPalette>
#include <cstdint>
#include <cstring>

namespace orlix::qt {

QImage RecolouredToolBarBitmap(const std::vector<BYTE>& rgba, int nWidth, int nHeight, const QPalette& palette,
                               bool bFlat) {
  // The palette's colours are looked up once, not for each pixel.
  const QRgb face = bFlat ? palette.color(QPalette::Window).rgb() & 0x00FFFFFFu : palette.color(QPalette::Button).rgb();
  const QRgb text = palette.color(QPalette::ButtonText).rgb();
  const QRgb dark = palette.color(QPalette::Dark).rgb();
  const QRgb light = palette.color(QPalette::Light).rgb();
  auto recolour = [=](QRgb rgb) -> QRgb {
    switch (rgb) {
      case 0xC0C0C0u: return face;
      case 0x000000u: return text;
      case 0x808080u: return dark;
      case 0xFFFFFFu: return light;
      default: return rgb | 0xFF000000u;
    }
  };
  // Read straight from the stored bytes; a run of one stored pixel is
  // recoloured once. All four bytes zero would be black, text.
  QImage image(nWidth, nHeight, QImage::Format_ARGB32);
  if (image.isNull()) return image;
  std::uint32_t last = 0;
  QRgb lastRecoloured = recolour(0x000000u);
  const BYTE* pIn = rgba.data();
  for (int py = 0; py < nHeight; ++py) {
    auto* pLine = reinterpret_cast<QRgb*>(image.scanLine(py));
    for (int px = 0; px < nWidth; ++px, pIn += 4) {
      std::uint32_t stored = 0;
      std::memcpy(&stored, pIn, 4);
      if (stored != last) {
        last = stored;
        lastRecoloured = recolour((QRgb{pIn[0]} << 16) | (QRgb{pIn[1]} << 8) | pIn[2]);
      }
      pLine[px] = lastRecoloured;
    }
  }
  return image;
}

}  // namespace orlix::qt
