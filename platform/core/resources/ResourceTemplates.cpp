/*
 * Answers queries on decoded toolbars, bitmaps and icons, giving a fallback value for positions
 * out of range.
 */
#include "platform/core/resources/ResourceTemplates.h"

int CToolBarTemplate::GetImageIndex(int nItem) const {
  if (nItem < 0 || static_cast<std::size_t>(nItem) >= m_items.size() || m_items[static_cast<std::size_t>(nItem)] == 0)
    return -1;
  int nImage = 0;
  // Separators use up no image: with items {5, 0, 7}, item 2 gets image 1.
  for (int i = 0; i < nItem; ++i)
    if (m_items[static_cast<std::size_t>(i)] != 0) ++nImage;
  return nImage;
}

int CToolBarTemplate::GetButtonCount() const {
  int nButtons = 0;
  for (UINT nCmd : m_items)
    if (nCmd != 0) ++nButtons;
  return nButtons;
}

CRgbColor CBitmapImage::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= m_nWidth || y >= m_nHeight) return CRgbColor();
  const std::size_t i =
      (static_cast<std::size_t>(y) * static_cast<std::size_t>(m_nWidth) + static_cast<std::size_t>(x)) * 4;
  // A pixel whose four bytes are not all within m_rgba reads as black.
  if (i + 3 >= m_rgba.size()) return CRgbColor();
  return CRgbColor{m_rgba[i], m_rgba[i + 1], m_rgba[i + 2]};
}

BOOL CIconImage::IsTransparent(int x, int y) const {
  if (x < 0 || y < 0 || x >= m_nWidth || y >= m_nHeight) return TRUE;
  const std::size_t i = static_cast<std::size_t>(y) * static_cast<std::size_t>(m_nWidth) + static_cast<std::size_t>(x);
  // Pixels beyond the end of the mask count as opaque, unlike positions outside the image.
  return i < m_andMask.size() && m_andMask[i] != 0;
}
