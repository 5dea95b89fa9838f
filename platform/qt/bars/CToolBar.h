// A toolbar: buttons and separators from a toolbar resource, images from the
// bitmap of the same number, recoloured to the desktop's button colours.
// CBRS_TOOLTIPS shows each button's tooltip text, CBRS_FLYBY its prompt in the
// frame's message pane, CBRS_GRIPPER a handle to drag it by; TBSTYLE_FLAT
// draws the buttons flat, otherwise raised.
#pragma once

#include <QPoint>
#include <memory>
#include <vector>

#include "platform/core/CControlBar.h"
#include "platform/core/CToolBarButtons.h"

class QToolBar;
class QWidget;
class QAction;
class QImage;

namespace orlix::qt {
class FloatingGrid;
}

class CToolBar : public CControlBar {
  DECLARE_DYNAMIC(CToolBar)

public:
  CToolBar();
  ~CToolBar() override;

  BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP, UINT nID = AFX_IDW_TOOLBAR);
  BOOL CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle = TBSTYLE_FLAT,
                DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP, CRect rcBorders = CRect(0, 0, 0, 0),
                UINT nID = AFX_IDW_TOOLBAR);

  // Buttons from toolbar resource nIDResource, images from bitmap nIDResource.
  BOOL LoadToolBar(UINT nIDResource);
  BOOL LoadBitmap(UINT nIDResource);
  // Sets the buttons (0 for a separator); images are taken in order.
  BOOL SetButtons(const UINT* lpIDArray, int nIDCount);
  void SetSizes(CSize sizeButton, CSize sizeImage);

  int GetCount() const override;
  UINT GetItemID(int nIndex) const;
  int CommandToIndex(UINT nIDFind) const;
  UINT GetButtonStyle(int nIndex) const;
  DWORD GetToolBarCtrlStyle() const { return m_dwCtrlStyle; }
  // The Qt action of button nIndex (null for separators), and its widget.
  QAction* GetButtonAction(int nIndex) const;
  QWidget* GetButtonWidget(int nIndex) const;
  QToolBar* GetToolBarWidget() const;

  void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) override;
  void EnableDocking(DWORD dwDockStyle) override;

  // Called by the toolbar's widget.
  void OnFloatingChanged(bool bFloating);
  // Re-shapes the floating grid towards a corner dragged to globalCorner.
  void ReshapeTo(QPoint globalCorner);
  // Columns of the floating grid of a bar with CBRS_SIZE_DYNAMIC; 0 otherwise.
  int GetGridColumns() const;
  void OnButtonHover(QAction* pAction, bool bEnter);
  BOOL ShowsToolTip(QAction* pAction) const;
  void RebuildButtons();

protected:
  std::unique_ptr<CWindowPeer> CreatePeer(const CREATESTRUCT& cs) override;

private:
  DWORD m_dwCtrlStyle = 0;
  CToolBarButtons m_buttons;                         // the items, their bitmap and image size
  std::vector<QAction*> m_actions;                   // one per item
  QAction* m_pCloseAction = nullptr;                 // shown only while floating
  std::vector<QWidget*> m_buttonWidgets;             // one per item, null for separators
  std::unique_ptr<orlix::qt::FloatingGrid> m_pGrid;  // while floating with CBRS_SIZE_DYNAMIC

  // The parts of RebuildButtons.
  void ClearButtons(QToolBar& bar);
  // The image of item nIndex in the recoloured bitmap; null if it has none.
  QImage ButtonImage(const QImage& bitmap, int nIndex) const;
  void AddSeparator(QToolBar& bar);
  void AddButton(QToolBar& bar, UINT nID, const QImage& image, bool bFlat);
  void AddCloseAction(QToolBar& bar);
  void ApplyImageSize();
};
