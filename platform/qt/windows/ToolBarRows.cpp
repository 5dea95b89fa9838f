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

void LayOutToolBarRows(QMainWindow* pWindow, Qt::ToolBarArea area, const std::vector<QToolBar*>& ownRows,
                       const std::vector<QToolBar*>& sharedRow) {
  std::vector<std::pair<QToolBar*, bool>> bars;
  for (QToolBar* pTb : ownRows) bars.emplace_back(pTb, true);
  for (QToolBar* pTb : sharedRow) bars.emplace_back(pTb, false);
  std::vector<bool> hidden;
  for (auto& [pTb, bRow] : bars) {
    hidden.push_back(pTb->isHidden());
    pWindow->removeToolBar(pTb);
  }
  bool bFirst = true;
  bool bSharedRowStarted = false;
  for (size_t i = 0; i < bars.size(); ++i) {
    auto [pTb, bOwnRow] = bars[i];
    if (!bFirst && (bOwnRow || !bSharedRowStarted)) pWindow->addToolBarBreak(area);
    if (!bOwnRow) bSharedRowStarted = true;
    pWindow->addToolBar(area, pTb);
    pTb->setVisible(!hidden[i]);
    bFirst = false;
  }
}

}  // namespace orlix::qt
