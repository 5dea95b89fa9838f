// Where the bars of a frame dock: the edge an alignment names, and the rows
// the tool bars docked at one edge are laid out in.
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/StandardIds.h"
#include "platform/core/ToolBarRows.h"

namespace {

TEST(ToolBarRows, AnAlignmentNamesItsFirstEdgeOfTopBottomLeftRight) {
  const struct {
    DWORD dwAlign;
    DWORD dwEdge;
  } cases[] = {
      {CBRS_ALIGN_ANY, CBRS_ALIGN_TOP},
      {CBRS_ALIGN_BOTTOM | CBRS_ALIGN_LEFT, CBRS_ALIGN_BOTTOM},
      {CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT, CBRS_ALIGN_LEFT},
      {CBRS_ALIGN_RIGHT, CBRS_ALIGN_RIGHT},
      {CBRS_TOP, CBRS_ALIGN_TOP},  // with its border bits
      {CBRS_BORDER_ANY | CBRS_TOOLTIPS | CBRS_GRIPPER, 0},
      {0, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(AfxDockEdgeFromAlign(c.dwAlign), c.dwEdge) << std::hex << c.dwAlign;
}

TEST(ToolBarRows, OwnRowsComeFirstEachOnANewRowThenTheSharedRow) {
  int bars[4] = {};
  int* const a = &bars[0];
  int* const b = &bars[1];
  int* const c = &bars[2];
  int* const d = &bars[3];
  const struct {
    std::vector<int*> own;
    std::vector<int*> shared;
    CToolBarRowPlan<int> plan;
  } cases[] = {
      {{}, {}, {}},
      {{a}, {}, {{a, false}}},
      {{a, b}, {}, {{a, false}, {b, true}}},
      {{}, {a, b}, {{a, false}, {b, false}}},
      {{a}, {b, c}, {{a, false}, {b, true}, {c, false}}},
      {{b, a}, {d, c}, {{b, false}, {a, true}, {d, true}, {c, false}}},
  };
  for (const auto& e : cases) {
    SCOPED_TRACE(testing::Message() << e.own.size() << " own, " << e.shared.size() << " shared");
    EXPECT_EQ(AfxPlanToolBarRows(e.own, e.shared), e.plan);
  }
}

}  // namespace
