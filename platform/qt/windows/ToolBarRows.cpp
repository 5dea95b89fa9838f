/*
 * Plans where rows of tool bars begin along one edge, then rebuilds the edge by taking out the
 * planned bars and adding them again in order.
 */
#include "platform/qt/windows/ToolBarRows.h"

#include <QMainWindow>
#include <QToolBar>
#include <utility>

#include "platform/core/StandardIds.h"

namespace orlix::qt {

Qt::ToolBarArea AreaFromAlign(DWORD dwAlign) {
  if (dwAlign & CBRS_ALIGN_TOP) return Qt::TopToolBarArea;
  if (dwAlign & CBRS_ALIGN_BOTTOM) return Qt::BottomToolBarArea;
  if (dwAlign & CBRS_ALIGN_LEFT) return Qt::LeftToolBarArea;
  if (dwAlign & CBRS_ALIGN_RIGHT) return Qt::RightToolBarArea;
  return Qt::NoToolBarArea;
}

ToolBarRowPlan PlanToolBarRows(const std::vector<QToolBar*>& ownRows, const std::vector<QToolBar*>& sharedRow) {
  ToolBarRowPlan plan;
  for (QToolBar* pTb : ownRows) plan.emplace_back(pTb, !plan.empty());
  // Two own bars and two shared ones give false, true, true, false; without own bars the first
  // shared one needs no break.
  for (size_t i = 0; i < sharedRow.size(); ++i) plan.emplace_back(sharedRow[i], i == 0 && !plan.empty());
  return plan;
}

void LayOutToolBarRows(QMainWindow* pWindow, Qt::ToolBarArea area, const ToolBarRowPlan& plan) {
  std::vector<bool> hidden;
  for (const auto& [pTb, bNewRow] : plan) {
    // Read before removeToolBar, which hides the bar. Unlike isVisible, isHidden does not count a
    // bar as hidden merely because its window is not shown.
    hidden.push_back(pTb->isHidden());
    pWindow->removeToolBar(pTb);
  }
  for (size_t i = 0; i < plan.size(); ++i) {
    auto [pTb, bNewRow] = plan[i];
    if (bNewRow) pWindow->addToolBarBreak(area);
    pWindow->addToolBar(area, pTb);
    pTb->setVisible(!hidden[i]);
  }
}

}  // namespace orlix::qt
