// The program's icon resources as Qt pixmaps. Internal to platform/qt.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>

#include "platform/core/resources/ResourceTemplates.h"

namespace orlix::qt {

// A copy of the image's pixels; a null pixmap when its size and its pixel
// data disagree.
QPixmap PixmapFromIconImage(const CIconImage& image);
// Every usable image of the group, as one icon.
QIcon IconFromIconGroup(const CIconGroup& group);

// Group's image nearest the wanted size; a null pixmap when the group does
// not exist.
QPixmap LoadResourceIcon(const CResourceName& group, QSize wanted);

// The program's own icon, the one Windows shows for the program file: its
// icon group of the lowest number. A null icon when there is none.
QIcon ProgramIcon();

}  // namespace orlix::qt
