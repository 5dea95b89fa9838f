/*
 * Plans a button grid by filling rows in item order, and chooses a column count by measuring each
 * candidate grid against a corner point.
 */
#include "platform/core/ToolBarGrid.h"

#include <cstdlib>

#include "platform/core/StandardIds.h"

CToolBarGridRows AfxPlanToolBarGrid(const std::vector<UINT>& items, int nColumns) {
  CToolBarGridRows rows;
  if (nColumns <= 0) return rows;
  bool bGap = false;
  for (int i = 0; i < static_cast<int>(items.size()); ++i) {
    if (items[static_cast<size_t>(i)] == ID_SEPARATOR) {
      // Separators before the first button leave no gap, and several in a row make just one.
      bGap = !rows.empty();
      continue;
    }
    if (rows.empty() || static_cast<int>(rows.back().size()) == nColumns) {
      rows.emplace_back();
      // A wrap drops the pending gap: two columns over button, button, separator, button give {0,
      // 1} and {3}, ungapped.
      bGap = false;
    }
    rows.back().push_back({i, bGap});
    bGap = false;
  }
  return rows;
}

int AfxNearestGridColumns(int nButtons, CSize sizeButton, CPoint corner, int nCurrent) {
  int nBest = nCurrent;
  long nBestDistance = -1;
  for (int nColumns = 1; nColumns <= nButtons; ++nColumns) {
    // Rounds up, so 7 buttons in 3 columns take 9 / 3 = 3 rows.
    const int nRows = (nButtons + nColumns - 1) / nColumns;
    const long nDistance = std::labs(nColumns * sizeButton.cx - corner.x) + std::labs(nRows * sizeButton.cy - corner.y);
    if (nBestDistance < 0 || nDistance < nBestDistance) {
      nBest = nColumns;
      nBestDistance = nDistance;
    }
  }
  return nBest;
}
