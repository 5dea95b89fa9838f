/*
 * Lays a floating bar's buttons out in rows and lets the user pull them into another shape. The
 * owner makes the buttons in Widget() and then calls Show; the grip reports each drag to the
 * callback given there, and the owner answers with ReshapeTo, which calls Reflow when another
 * number of columns fits better. m_items and m_buttons share their indexes, and m_nColumns is the
 * shape now shown.
 */
#include "platform/qt/bars/FloatingGrid.h"

#include <QBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionSizeGrip>
#include <QToolBar>
#include <algorithm>
#include <utility>

#include "platform/core/ToolBarGrid.h"

namespace orlix::qt {

namespace {

// The corner of a floating grid that the user drags to re-shape the bar.
class ReshapeGrip : public QWidget {
public:
  ReshapeGrip(QWidget* pParent, std::function<void(QPoint)> fnDrag) : QWidget(pParent), m_fnDrag(std::move(fnDrag)) {
    setFixedSize(12, 12);
    setCursor(Qt::SizeFDiagCursor);
  }

protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    QStyleOptionSizeGrip opt;
    opt.initFrom(this);
    opt.corner = Qt::BottomRightCorner;
    style()->drawControl(QStyle::CE_SizeGrip, &opt, &painter, this);
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    // The position is global because the grip itself moves when the grid changes shape.
    if (e->buttons() & Qt::LeftButton) m_fnDrag(e->globalPosition().toPoint());
  }

private:
  std::function<void(QPoint)> m_fnDrag;
};

}  // namespace

FloatingGrid::FloatingGrid(QToolBar& bar) : m_bar(bar), m_pWidget(new QWidget(&bar)) {
  auto* pLayout = new QVBoxLayout(m_pWidget);
  pLayout->setContentsMargins(0, 0, 0, 0);
  pLayout->setSpacing(0);
}

void FloatingGrid::Show(std::vector<UINT> items, std::vector<QWidget*> buttons, std::function<void(QPoint)> fnDragged) {
  m_items = std::move(items);
  m_buttons = std::move(buttons);
  m_bar.addWidget(m_pWidget);
  m_pGrip = new ReshapeGrip(m_pWidget, std::move(fnDragged));
  // As many columns as there are buttons makes one row: five items with one separator among them
  // give 4.
  Reflow(static_cast<int>(std::count_if(m_buttons.begin(), m_buttons.end(), [](QWidget* p) { return p != nullptr; })));
}

void FloatingGrid::Reflow(int nColumns) {
  auto* pRows = m_pWidget ? static_cast<QVBoxLayout*>(m_pWidget->layout()) : nullptr;
  if (pRows == nullptr || nColumns <= 0) return;
  // The rows' layouts go; the buttons and the grip stay children of the grid.
  while (QLayoutItem* pItem = pRows->takeAt(0)) delete pItem;
  QHBoxLayout* pRow = nullptr;
  for (const auto& cells : AfxPlanToolBarGrid(m_items, nColumns)) {
    // Stretch after a finished row keeps its buttons to the left; the last row gets its own below,
    // which pushes the grip to the right edge.
    if (pRow != nullptr) pRow->addStretch();
    pRow = new QHBoxLayout();
    pRow->setSpacing(0);
    pRows->addLayout(pRow);
    for (const CToolBarGridCell& cell : cells) {
      if (cell.m_bGapBefore) pRow->addSpacing(kToolBarGapWidth);
      pRow->addWidget(m_buttons[static_cast<size_t>(cell.m_nItem)]);
    }
  }
  if (pRow != nullptr) {
    pRow->addStretch();
    if (m_pGrip != nullptr) pRow->addWidget(m_pGrip, 0, Qt::AlignBottom);
  }
  m_nColumns = nColumns;
}

bool FloatingGrid::ReshapeTo(QPoint globalCorner) {
  const auto first = std::find_if(m_buttons.begin(), m_buttons.end(), [](QWidget* p) { return p != nullptr; });
  if (m_pWidget == nullptr || first == m_buttons.end()) return false;
  const int nButtons = static_cast<int>(std::count_if(first, m_buttons.end(), [](QWidget* p) { return p != nullptr; }));
  // The shape whose size comes nearest to the dragged corner wins.
  const QSize button = (*first)->sizeHint();
  // In the widget's own coordinates the corner is the size asked for: with the grid at (100, 100)
  // and the corner at (196, 148) it is 96 by 48, room for 4 by 2 buttons of 24.
  const QPoint corner = m_pWidget->mapFromGlobal(globalCorner);
  const int nBest = AfxNearestGridColumns(nButtons, CSize(button.width(), button.height()),
                                          CPoint(corner.x(), corner.y()), m_nColumns);
  if (nBest == m_nColumns) return false;
  Reflow(nBest);
  return true;
}

}  // namespace orlix::qt
