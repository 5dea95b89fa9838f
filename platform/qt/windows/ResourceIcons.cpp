/*
 * Turns icon resources into Qt pixmaps and icons. Groups are loaded by number, then either the
 * image nearest a wanted size is picked or all of them are gathered into one QIcon. Both ways end
 * in PixmapFromIconImage, which rejects images whose data do not fit their size.
 */
#include "platform/qt/windows/ResourceIcons.h"

#include <QImage>

#include <cstdlib>
#include <optional>

#include "platform/core/StandardIds.h"
#include "platform/core/resources/Resources.h"

namespace orlix::qt {

QPixmap PixmapFromIconImage(const CIconImage& image) {
  // Four bytes a pixel: a 16 by 16 image must hold exactly 1024. The casts come before the
  // multiplication so that it is not done in int.
  if (image.m_nWidth <= 0 || image.m_nHeight <= 0 ||
      image.m_rgba.size() != static_cast<size_t>(image.m_nWidth) * static_cast<size_t>(image.m_nHeight) * 4) {
    return QPixmap();
  }
  // This QImage only borrows the bytes of m_rgba; copy() gives the pixmap pixels of its own.
  const QImage view(image.m_rgba.data(), image.m_nWidth, image.m_nHeight, image.m_nWidth * 4, QImage::Format_RGBA8888);
  return QPixmap::fromImage(view.copy());
}

QPixmap LoadResourceIcon(const CResourceName& group, QSize wanted) {
  if (!group.m_bIsOrdinal) return QPixmap();
  CIconGroup icons;
  if (!AfxLoadIconGroup(group.m_nOrdinal, icons) || icons.m_images.empty()) return QPixmap();
  const CIconImage* best = &icons.m_images.front();
  for (const CIconImage& image : icons.m_images) {
    // Distance is the width difference plus the height difference: for 32 by 32 wanted, 16 by 16
    // and 48 by 48 both score 32, and the earlier one stays because only a smaller distance
    // replaces it.
    const int distance = std::abs(image.m_nWidth - wanted.width()) + std::abs(image.m_nHeight - wanted.height());
    const int bestDistance = std::abs(best->m_nWidth - wanted.width()) + std::abs(best->m_nHeight - wanted.height());
    if (distance < bestDistance) best = &image;
  }
  return PixmapFromIconImage(*best);
}

QIcon ProgramIcon() {
  // Optional, so that "none found yet" differs from ordinal 0.
  std::optional<WORD> nLowest;
  for (const CResourceEntry& entry : AfxGetResourceModule().GetEntries()) {
    if (!entry.m_type.IsOrdinal(RT_GROUP_ICON) || !entry.m_name.m_bIsOrdinal) continue;
    if (!nLowest || entry.m_name.m_nOrdinal < *nLowest) nLowest = entry.m_name.m_nOrdinal;
  }
  CIconGroup icons;
  if (!nLowest || !AfxLoadIconGroup(*nLowest, icons)) return QIcon();
  return IconFromIconGroup(icons);
}

QIcon IconFromIconGroup(const CIconGroup& group) {
  QIcon icon;
  for (const CIconImage& image : group.m_images) {
    const QPixmap pixmap = PixmapFromIconImage(image);
    if (!pixmap.isNull()) icon.addPixmap(pixmap);
  }
  return icon;
}

}  // namespace orlix::qt
