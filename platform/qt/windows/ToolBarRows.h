// The edges of a frame where its control bars dock, and the rows of tool
// bars along one of them. Internal to platform/qt.
#pragma once

#include <Qt>
#include <utility>
#include <vector>

#include "platform/core/Types.h"

class QMainWindow;
class QToolBar;

namespace orlix::qt {

// The edge a CBRS_ALIGN_* alignment names (the first of top, bottom, left,
// right), or none.
Qt::ToolBarArea AreaFromAlign(DWORD dwAlign);

// One edge's tool bars in order, each with whether a new row starts at it.
using ToolBarRowPlan = std::vector<std::pair<QToolBar*, bool>>;

// Each of ownRows on a row of its own, in that order, then sharedRow together
// on one row.
ToolBarRowPlan PlanToolBarRows(const std::vector<QToolBar*>& ownRows, const std::vector<QToolBar*>& sharedRow);

// Lays out one area's tool bars again as planned; each bar stays shown or
// hidden as it was.
void LayOutToolBarRows(QMainWindow* pWindow, Qt::ToolBarArea area, const ToolBarRowPlan& plan);

}  // namespace orlix::qt
