// The Qt tool bar behind a CToolBar: an action and a button per item, the
// floating grid while it floats with CBRS_SIZE_DYNAMIC, the close box while
// it floats. Internal to platform/qt.
#pragma once

#include <QPoint>
#include <memory>
#include <vector>

#include "platform/core/WindowPeer.h"
#include "platform/qt/windows/WidgetPeer.h"

class CToolBar;
class QAction;
class QImage;
class QToolBar;
class QWidget;
struct CREATESTRUCT;

namespace orlix::qt {

class FloatingGrid;
class ToolBarWidget;

class ToolBarPeer final : public WidgetPeerOf<CToolBarPeer> {
public:
  ToolBarPeer(CToolBar& bar, ToolBarWidget* pWidget);
  ~ToolBarPeer() override;

  void SetImageSize(CSize sizeImage) override;
  DWORD GetDockedEdge() const override;
  void SetDocking(DWORD dwEdges, BOOL bDockable) override;
  void RemakeButtons() override;
  int GetButtonCount() const override { return static_cast<int>(m_actions.size()); }
  BOOL HasButton(int nIndex) const override { return Action(nIndex) != nullptr ? TRUE : FALSE; }
  BOOL IsButtonEnabled(int nIndex) const override;
  BOOL IsButtonChecked(int nIndex) const override;
  void EnableButton(int nIndex, BOOL bEnable) override;
  void CheckButton(int nIndex, BOOL bCheck) override;

  // What the tool bar's widget tells.
  void OnFloatingChanged(bool bFloating);
  void OnButtonHover(QAction* pAction, bool bEnter);
  bool ShowsToolTip(QAction* pAction) const;

  // The action of item nIndex (null for separators), and its widget.
  QAction* Action(int nIndex) const;
  QWidget* ButtonWidget(int nIndex) const;
  QToolBar* ToolBar() const;
  // Columns of the floating grid of a bar with CBRS_SIZE_DYNAMIC; 0 otherwise.
  int GridColumns() const;
  // Re-shapes the floating grid towards a corner dragged to globalCorner.
  void ReshapeTo(QPoint globalCorner);

private:
  void ClearButtons(QToolBar& bar);
  // The image of item nIndex in the recoloured bitmap; null if it has none.
  QImage ButtonImage(const QImage& bitmap, int nIndex) const;
  void AddSeparator(QToolBar& bar);
  void AddButton(QToolBar& bar, UINT nID, const QImage& image, bool bFlat);
  void AddCloseAction(QToolBar& bar);

  CToolBar& m_bar;
  std::vector<QAction*> m_actions;                   // one per item
  QAction* m_pCloseAction = nullptr;                 // shown only while floating
  std::vector<QWidget*> m_buttonWidgets;             // one per item, null for separators
  std::unique_ptr<orlix::qt::FloatingGrid> m_pGrid;  // while floating with CBRS_SIZE_DYNAMIC
};

std::unique_ptr<CToolBarPeer> CreateToolBarPeer(CToolBar& bar, const CREATESTRUCT& cs);

// The bar's peer, or null while it has none.
ToolBarPeer* ToolBarPeerOf(const CToolBar& bar);
// The bar's Qt tool bar, action and button of item nIndex; null where there is none.
QToolBar* ToolBarWidgetOf(const CToolBar& bar);
QAction* ToolBarButtonAction(const CToolBar& bar, int nIndex);
QWidget* ToolBarButtonWidget(const CToolBar& bar, int nIndex);

}  // namespace orlix::qt
