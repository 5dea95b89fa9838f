// A floating tool bar's grid: its buttons in rows, the gaps its separators
// leave, and the number of columns a drag of its corner asks for.
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/StandardIds.h"
#include "platform/core/ToolBarGrid.h"

namespace {

// The rows as text: the items' indices, "|" before one a gap stands before.
std::vector<std::string> Rows(const CToolBarGridRows& rows) {
  std::vector<std::string> text;
  for (const auto& row : rows) {
    std::string line;
    for (const CToolBarGridCell& cell : row) {
      if (!line.empty()) line += ' ';
      if (cell.m_bGapBefore) line += "| ";
      line += std::to_string(cell.m_nItem);
    }
    text.push_back(line);
  }
  return text;
}

TEST(ToolBarGrid, SeparatorsInsideARowAreGapsAndWhereARowEndsOnlyEndIt) {
  constexpr UINT S = ID_SEPARATOR;
  const std::vector<UINT> main = {1, 2, 3, S, 4, 5, 6, S, 7, S, 8, 9};
  const struct {
    std::vector<UINT> items;
    int nColumns;
    std::vector<std::string> rows;
  } cases[] = {
      {main, 9, {"0 1 2 | 4 5 6 | 8 | 10 11"}},
      {main, 3, {"0 1 2", "4 5 6", "8 | 10 11"}},
      {main, 4, {"0 1 2 | 4", "5 6 | 8 | 10", "11"}},
      {main, 1, {"0", "1", "2", "4", "5", "6", "8", "10", "11"}},
      {{S, 1, S, S, 2, S}, 2, {"1 | 4"}},  // no gap before the first; one for two; none at the end
      {main, 0, {}},
      {{}, 3, {}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Rows(AfxPlanToolBarGrid(c.items, c.nColumns)), c.rows) << c.items.size() << " in " << c.nColumns;
}

TEST(ToolBarGrid, TheShapeNearestTheDraggedCornerWins) {
  const CSize button(20, 10);
  const struct {
    int nButtons;
    CPoint corner;
    int nColumns;
  } cases[] = {
      {9, CPoint(60, 30), 3}, {9, CPoint(180, 10), 9},  {9, CPoint(20, 90), 1}, {9, CPoint(75, 25), 4},
      {9, CPoint(500, 0), 9}, {9, CPoint(-50, -50), 2},  // two and three columns come as near: the fewer win
      {0, CPoint(60, 30), 5},                            // nothing to lay out: the grid stays as it is
  };
  for (const auto& c : cases)
    EXPECT_EQ(AfxNearestGridColumns(c.nButtons, button, c.corner, 5), c.nColumns)
        << c.nButtons << " at " << c.corner.x << "," << c.corner.y;
}

}  // namespace
