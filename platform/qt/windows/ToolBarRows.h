// Qt's tool-bar areas for the edges of a frame where its control bars dock,
// and the rows of tool bars laid out along one of them. Internal to
// platform/qt.
#pragma once

#include <Qt>

#include "platform/core/ToolBarRows.h"
#include "platform/core/Types.h"

class QMainWindow;
class QToolBar;

namespace orlix::qt {

// The area of the edge a CBRS_ALIGN_* alignment names (AfxDockEdgeFromAlign),
// or none.
Qt::ToolBarArea AreaFromAlign(DWORD dwAlign);
// The CBRS_ALIGN_* edge of an area; 0 for none.
DWORD AlignFromArea(Qt::ToolBarArea area);
// The areas of every edge the alignment holds.
Qt::ToolBarAreas AreasFromAlign(DWORD dwAlign);

using ToolBarRowPlan = CToolBarRowPlan<QToolBar>;

// Lays out one area's tool bars again as planned; each bar stays shown or
// hidden as it was.
void LayOutToolBarRows(QMainWindow* pWindow, Qt::ToolBarArea area, const ToolBarRowPlan& plan);

}  // namespace orlix::qt
