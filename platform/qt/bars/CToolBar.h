// A toolbar: buttons and separators from a toolbar resource, images from the
// bitmap of the same number, recoloured to the desktop's button colours.
// CBRS_TOOLTIPS shows each button's tooltip text, CBRS_FLYBY its prompt in the
// frame's message pane, CBRS_GRIPPER a handle to drag it by; TBSTYLE_FLAT
// draws the buttons flat, otherwise raised.
#pragma once

#include <QPoint>
#include <vector>

#include "platform/core/CControlBar.h"

class QToolBar;
class QWidget;
class QAction;
class QImage;
struct CBitmapImage;

#ifndef TBBS_BUTTON
#define TBBS_BUTTON 0x0000
#define TBBS_SEPARATOR 0x0001
#define TBBS_CHECKED 0x0100
#define TBBS_DISABLED 0x0400
#endif

class CToolBar : public CControlBar {
  DECLARE_DYNAMIC(CToolBar)

public:
  CToolBar() = default;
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
  int GetGridColumns() const { return m_nGridColumns; }
  void OnButtonHover(QAction* pAction, bool bEnter);
  BOOL ShowsToolTip(QAction* pAction) const;
  void RebuildButtons();

protected:
  std::unique_ptr<CWindowPeer> CreatePeer(const CREATESTRUCT& cs) override;

private:
  DWORD m_dwCtrlStyle = 0;
  CSize m_sizeImage{16, 15};
  std::vector<UINT> m_items;        // command numbers, 0 for separators
  std::vector<QAction*> m_actions;  // one per item
  // The loaded bitmap as it is stored (RGBA, top row first); the buttons'
  // images are cut from it and recoloured whenever the palette changes.
  std::vector<BYTE> m_bitmapRgba;
  int m_nBitmapWidth = 0;
  int m_nBitmapHeight = 0;
  BOOL m_bHasBitmap = FALSE;
  // Keeps the bitmap nIDResource, with no rebuild of the buttons.
  BOOL ReadBitmap(UINT nIDResource);
  QAction* m_pCloseAction = nullptr;      // shown only while floating
  std::vector<QWidget*> m_buttonWidgets;  // one per item, null for separators
  QWidget* m_pGrid = nullptr;             // the floating grid, if any
  QWidget* m_pGrip = nullptr;             // its re-shaping corner
  int m_nGridColumns = 0;
  void ReflowGrid(int nColumns);

  // The parts of RebuildButtons.
  void ClearButtons(QToolBar& bar);
  // Image nImage of the recoloured bitmap; null beyond its end.
  QImage ButtonImage(const QImage& bitmap, int nImage) const;
  void AddSeparator(QToolBar& bar, bool bGrid);
  void AddButton(QToolBar& bar, UINT nID, const QImage& image, bool bGrid, bool bFlat);
  void AddCloseAction(QToolBar& bar);
};
