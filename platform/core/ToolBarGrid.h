// The grid a floating tool bar of CBRS_SIZE_DYNAMIC lays its buttons out
// in: rows of a number of columns, and the number the user's drag of its
// corner asks for.
#pragma once

#include <vector>

#include "platform/core/Types.h"

// A button in a row of the grid: its item's index among the bar's items,
// and whether a gap stands between it and the button before it.
struct CToolBarGridCell {
  int m_nItem = 0;
  bool m_bGapBefore = false;
  bool operator==(const CToolBarGridCell&) const = default;
};
using CToolBarGridRows = std::vector<std::vector<CToolBarGridCell>>;

// Rows of nColumns buttons of items (ID_SEPARATOR for a separator), each
// from the left. A separator between two buttons of a row is a gap; one
// where a row ends only ends it. No rows for nColumns below 1.
CToolBarGridRows AfxPlanToolBarGrid(const std::vector<UINT>& items, int nColumns);

// The number of columns whose grid of nButtons buttons of sizeButton comes
// nearest to reaching corner, taken from the grid's top left corner; the
// fewest columns of those as near. nCurrent when there are no buttons.
int AfxNearestGridColumns(int nButtons, CSize sizeButton, CPoint corner, int nCurrent);
