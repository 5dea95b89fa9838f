// A tool bar's bitmap in the desktop's button colours: the bitmap's greys,
// black and white are known by their values, whatever their place in its
// colour table, and become the palette's.
#pragma once

#include <QImage>
#include <vector>

#include "platform/core/Types.h"

class QPalette;

namespace orlix::qt {

// rgba: the bitmap as it is stored (RGBA, top row first). A flat bar's
// buttons stand on the bar itself, whose background may be a gradient, so
// with bFlat their face is left clear for the bar to show through, at any
// scale.
QImage RecolouredToolBarBitmap(const std::vector<BYTE>& rgba, int nWidth, int nHeight, const QPalette& palette,
                               bool bFlat);

}  // namespace orlix::qt
