// The program's icon resources as Qt pixmaps. Internal to platform/qt.
#pragma once

#include <QPixmap>
#include <QSize>

#include "platform/core/resources/ResourceTemplates.h"

namespace orlix::qt {

// A copy of the image's pixels; a null pixmap when its size and its pixel
// data disagree.
QPixmap PixmapFromIconImage(const CIconImage& image);

// Group's image nearest the wanted size; a null pixmap when the group does
// not exist.
QPixmap LoadResourceIcon(const CResourceName& group, QSize wanted);

}  // namespace orlix::qt
