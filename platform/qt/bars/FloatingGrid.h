// The grid a floating tool bar of CBRS_SIZE_DYNAMIC lays its buttons out in,
// with a corner the user drags to re-shape it (AfxPlanToolBarGrid says
// where each button goes). Internal to platform/qt.
#pragma once

#include <QPoint>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

#include "platform/core/Types.h"

class QToolBar;

namespace orlix::qt {

// The room a separator leaves between two buttons of a tool bar's row.
constexpr int kToolBarGapWidth = 8;

class FloatingGrid {
public:
  // The grid's widget is made in bar, which owns it; the buttons are made
  // in Widget().
  explicit FloatingGrid(QToolBar& bar);
  FloatingGrid(const FloatingGrid&) = delete;
  FloatingGrid& operator=(const FloatingGrid&) = delete;

  // Null once the widget is gone.
  QWidget* Widget() const { return m_pWidget; }
  // Puts the grid on its bar, all buttons in one row. buttons holds the
  // widget of each of items, null for a separator; fnDragged is told where
  // the corner is dragged to.
  void Show(std::vector<UINT> items, std::vector<QWidget*> buttons, std::function<void(QPoint)> fnDragged);
  // Re-shapes the grid towards a corner dragged to globalCorner; false when
  // its shape stays.
  bool ReshapeTo(QPoint globalCorner);
  int Columns() const { return m_nColumns; }

private:
  void Reflow(int nColumns);

  QToolBar& m_bar;
  QPointer<QWidget> m_pWidget;
  QWidget* m_pGrip = nullptr;
  std::vector<UINT> m_items;
  std::vector<QWidget*> m_buttons;
  int m_nColumns = 0;
};

}  // namespace orlix::qt
