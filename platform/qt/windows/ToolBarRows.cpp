/*
 * Translates between CBRS_ALIGN_* edges and Qt's tool-bar areas through one table, and rebuilds
 * the rows of an area from a plan.
 */
#include "platform/qt/windows/ToolBarRows.h"

#include <QMainWindow>
#include <QToolBar>
#include <utility>

#include "platform/core/StandardIds.h"

namespace orlix::qt {

namespace {

const std::pair<DWORD, Qt::ToolBarArea> kEdgeAreas[] = {
    {CBRS_ALIGN_TOP, Qt::TopToolBarArea},
    {CBRS_ALIGN_BOTTOM, Qt::BottomToolBarArea},
    {CBRS_ALIGN_LEFT, Qt::LeftToolBarArea},
    {CBRS_ALIGN_RIGHT, Qt::RightToolBarArea},
};

}  // namespace

Qt::ToolBarArea AreaFromAlign(DWORD dwAlign) {
  // The alignment is first reduced to one edge, so an exact comparison suffices; AreasFromAlign
  // tests bits instead, because there several edges may be set.
  const DWORD dwEdge = AfxDockEdgeFromAlign(dwAlign);
  for (const auto& [dwBit, area] : kEdgeAreas) {
    if (dwBit == dwEdge) return area;
  }
  return Qt::NoToolBarArea;
}

DWORD AlignFromArea(Qt::ToolBarArea area) {
  for (const auto& [dwBit, edgeArea] : kEdgeAreas) {
    if (edgeArea == area) return dwBit;
  }
  return 0;
}

Qt::ToolBarAreas AreasFromAlign(DWORD dwAlign) {
  Qt::ToolBarAreas areas;
  for (const auto& [dwBit, area] : kEdgeAreas) {
    if (dwAlign & dwBit) areas |= area;
  }
  return areas;
}

void LayOutToolBarRows(QMainWindow* pWindow, Qt::ToolBarArea area, const ToolBarRowPlan& plan) {
  // Noted before removal because removeToolBar hides the bar. All bars leave before the first
  // returns, so the plan's order alone sets the new order.
  std::vector<bool> hidden;
  for (const auto& [pTb, bNewRow] : plan) {
    hidden.push_back(pTb->isHidden());
    pWindow->removeToolBar(pTb);
  }
  for (size_t i = 0; i < plan.size(); ++i) {
    auto [pTb, bNewRow] = plan[i];
    // The break goes in ahead of its bar, which thereby starts the new row.
    if (bNewRow) pWindow->addToolBarBreak(area);
    pWindow->addToolBar(area, pTb);
    pTb->setVisible(!hidden[i]);
  }
}

}  // namespace orlix::qt
