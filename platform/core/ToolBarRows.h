// The edges of a frame where its control bars dock, and the rows of tool
// bars along one of them, as every windowing half lays them out.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "platform/core/Types.h"

// The edge a CBRS_ALIGN_* alignment names: the first of top, bottom, left
// and right that it holds, as that one CBRS_ALIGN_* bit; 0 for none.
DWORD AfxDockEdgeFromAlign(DWORD dwAlign);

// One edge's tool bars in order, each with whether a new row starts at it.
template <class TBar>
using CToolBarRowPlan = std::vector<std::pair<TBar*, bool>>;

// Each of ownRows on a row of its own, in that order, then sharedRow
// together on one row.
template <class TBar>
CToolBarRowPlan<TBar> AfxPlanToolBarRows(const std::vector<TBar*>& ownRows, const std::vector<TBar*>& sharedRow) {
  CToolBarRowPlan<TBar> plan;
  for (TBar* pBar : ownRows) plan.emplace_back(pBar, !plan.empty());
  for (std::size_t i = 0; i < sharedRow.size(); ++i) plan.emplace_back(sharedRow[i], i == 0 && !plan.empty());
  return plan;
}
