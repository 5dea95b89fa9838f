#include "platform/qt/bars/CToolBar.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QContextMenuEvent>
#include <QEvent>
#include <QIcon>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QShowEvent>
#include <QStyle>
#include <QStyleOptionSizeGrip>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QWidgetAction>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <utility>

#include "platform/core/CCmdUI.h"
#include "platform/core/CFrameWnd.h"
#include "platform/core/CMenu.h"
#include "platform/core/resources/Resources.h"
#include "platform/qt/bars/ToolBarBitmap.h"
#include "platform/qt/bars/X11FocusBounce.h"
#include "platform/qt/strings/QtStrings.h"
#include "platform/qt/windows/MenuCommands.h"
#include "platform/qt/windows/MenuItems.h"
#include "platform/qt/windows/WidgetPeer.h"
#include "platform/qt/windows/WindowBridge.h"

using orlix::qt::BounceXFocusBackTo;
using orlix::qt::ToQString;

namespace {

class ToolBarWidget : public orlix::qt::WindowBridge<QToolBar> {
public:
  using WindowBridge::WindowBridge;

  CToolBar* Bar() const { return static_cast<CToolBar*>(orlix::qt::WindowOf(this)); }

protected:
  bool eventFilter(QObject* pWatched, QEvent* pEvent) override {
    auto* pButton = qobject_cast<QToolButton*>(pWatched);
    CToolBar* pBar = Bar();
    if (pButton != nullptr && pBar != nullptr && pButton->defaultAction() != nullptr) {
      QAction* pAction = pButton->defaultAction();
      switch (pEvent->type()) {
        case QEvent::Enter: pBar->OnButtonHover(pAction, true); break;
        case QEvent::Leave: pBar->OnButtonHover(pAction, false); break;
        case QEvent::ToolTip:
          if (!pBar->ShowsToolTip(pAction)) return true;
          break;
        default: break;
      }
    }
    return WindowBridge::eventFilter(pWatched, pEvent);
  }

  // A floating bar's window never takes the keyboard focus, so a click on
  // its buttons leaves the keys going to the frame's view. QToolBar resets
  // the window's flags whenever it floats or is dragged and shows it again,
  // so the flag is set after every show: not at once, since QToolBar then
  // activates the window it has just floated, and not while it is dragged
  // (the window then bypasses the window manager). That activation, which
  // arrives once the window is mapped, is handed back to the frame.
  void showEvent(QShowEvent* pEvent) override {
    WindowBridge::showEvent(pEvent);
    if (isWindow()) QTimer::singleShot(0, this, [this] { RefuseFocus(); });
  }

  bool event(QEvent* pEvent) override {
    if (pEvent->type() == QEvent::WindowActivate && IsSettledFloating())
      QTimer::singleShot(0, this, [this] { ReturnFocusToFrame(); });
    return WindowBridge::event(pEvent);
  }

  bool IsSettledFloating() const {
    return isWindow() && isVisible() && !windowFlags().testFlag(Qt::X11BypassWindowManagerHint);
  }

  void RefuseFocus() {
    QWindow* pWindow = windowHandle();
    if (IsSettledFloating() && pWindow != nullptr) pWindow->setFlag(Qt::WindowDoesNotAcceptFocus, true);
  }

  // Under a window manager the bar, which refuses the focus, becomes Qt's
  // focus window as it floats or is clicked while the X focus stays with
  // the frame, so Qt sends the frame's keys to the bar. Asking for the
  // frame's activation then brings no focus event (the frame has the X
  // focus already), so the X focus is moved through the bar and back.
  void ReturnFocusToFrame() {
    QWidget* pFrame = parentWidget() != nullptr ? parentWidget()->window() : nullptr;
    if (pFrame == nullptr || QApplication::activeWindow() != this || QApplication::activeModalWidget() != nullptr)
      return;
    if (!BounceXFocusBackTo(pFrame, this)) pFrame->activateWindow();
  }

  void contextMenuEvent(QContextMenuEvent* pEvent) override {
    if (CToolBar* pBar = Bar()) pBar->ShowBarsMenu({pEvent->globalPos().x(), pEvent->globalPos().y()});
    pEvent->accept();
  }

  void changeEvent(QEvent* pEvent) override {
    WindowBridge::changeEvent(pEvent);
    if (pEvent->type() == QEvent::PaletteChange) {
      if (CToolBar* pBar = Bar()) pBar->RebuildButtons();
    }
  }
};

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
    if (e->buttons() & Qt::LeftButton) m_fnDrag(e->globalPosition().toPoint());
  }

private:
  std::function<void(QPoint)> m_fnDrag;
};

Qt::ToolBarAreas AreasFromAlign(DWORD dwAlign) {
  Qt::ToolBarAreas areas;
  if (dwAlign & CBRS_ALIGN_TOP) areas |= Qt::TopToolBarArea;
  if (dwAlign & CBRS_ALIGN_BOTTOM) areas |= Qt::BottomToolBarArea;
  if (dwAlign & CBRS_ALIGN_LEFT) areas |= Qt::LeftToolBarArea;
  if (dwAlign & CBRS_ALIGN_RIGHT) areas |= Qt::RightToolBarArea;
  return areas;
}

// A button during the update pass.
class CToolButtonCmdUI : public CCmdUI {
public:
  QAction* m_pAction = nullptr;
  void Enable(BOOL bOn) override {
    CCmdUI::Enable(bOn);
    if (m_pAction->isEnabled() != (bOn != FALSE)) m_pAction->setEnabled(bOn != FALSE);
  }
  void SetCheck(int nCheck) override {
    CCmdUI::SetCheck(nCheck);
    m_pAction->setCheckable(true);
    m_pAction->setChecked(nCheck != 0);
  }
};

const char* const kTipProperty = "orlixTip";

// The room a separator leaves between two buttons.
constexpr int kGapWidth = 8;

}  // namespace

IMPLEMENT_DYNAMIC(CToolBar, CControlBar)

CToolBar::~CToolBar() = default;

BOOL CToolBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID) {
  return CreateEx(pParentWnd, 0, dwStyle, CRect(0, 0, 0, 0), nID);
}

BOOL CToolBar::CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle, DWORD dwStyle, CRect /*rcBorders*/, UINT nID) {
  m_dwCtrlStyle = dwCtrlStyle;
  return FinishCreate(pParentWnd, dwStyle, nID, "Toolbar");
}

std::unique_ptr<CWindowPeer> CToolBar::CreatePeer(const CREATESTRUCT& cs) {
  auto* pBar = new ToolBarWidget(orlix::qt::ToWidget(cs.hwndParent));
  pBar->setObjectName(QStringLiteral("toolbar%1").arg(reinterpret_cast<quintptr>(this), 0, 16));
  pBar->setIconSize(QSize(m_sizeImage.cx, m_sizeImage.cy));
  pBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
  pBar->setMovable(false);
  pBar->setFloatable(false);
  QObject::connect(pBar, &QToolBar::topLevelChanged, pBar, [pBar](bool bFloating) {
    if (CToolBar* pOwner = pBar->Bar()) pOwner->OnFloatingChanged(bFloating);
  });
  return orlix::qt::AdoptWidget(pBar, cs);
}

QToolBar* CToolBar::GetToolBarWidget() const { return qobject_cast<QToolBar*>(orlix::qt::WidgetOf(*this)); }

void CToolBar::EnableDocking(DWORD dwDockStyle) {
  CControlBar::EnableDocking(dwDockStyle);
  QToolBar* pBar = GetToolBarWidget();
  if (pBar == nullptr) return;
  DWORD dwSites = m_dwDockStyle;
  if (m_pDockSite != nullptr) dwSites &= (m_pDockSite->GetDockStyle() | (m_dwBarStyle & CBRS_ALIGN_ANY));
  const bool bDockable = m_dwDockStyle != 0;
  pBar->setAllowedAreas(bDockable ? AreasFromAlign(dwSites) : AreasFromAlign(m_dwBarStyle & CBRS_ALIGN_ANY));
  // The gripper is the handle a movable Qt toolbar shows.
  pBar->setMovable(bDockable);
  pBar->setFloatable(bDockable);
}

BOOL CToolBar::LoadToolBar(UINT nIDResource) {
  CToolBarTemplate tpl;
  if (!AfxLoadToolBar(nIDResource, tpl)) return FALSE;
  SetSizes(CSize(tpl.m_wWidth + 7, tpl.m_wHeight + 7), CSize(tpl.m_wWidth, tpl.m_wHeight));
  // The buttons are built once, by SetButtons, with the bitmap's images.
  if (!ReadBitmap(nIDResource)) return FALSE;
  return SetButtons(tpl.m_items.data(), static_cast<int>(tpl.m_items.size()));
}

BOOL CToolBar::LoadBitmap(UINT nIDResource) {
  if (!ReadBitmap(nIDResource)) return FALSE;
  RebuildButtons();
  return TRUE;
}

BOOL CToolBar::ReadBitmap(UINT nIDResource) {
  CBitmapImage bitmap;
  if (!AfxLoadBitmap(nIDResource, bitmap)) return FALSE;
  if (bitmap.m_nWidth <= 0 || bitmap.m_nHeight <= 0 ||
      bitmap.m_rgba.size() != static_cast<size_t>(bitmap.m_nWidth) * static_cast<size_t>(bitmap.m_nHeight) * 4)
    return FALSE;
  m_bitmapRgba = std::move(bitmap.m_rgba);
  m_nBitmapWidth = bitmap.m_nWidth;
  m_nBitmapHeight = bitmap.m_nHeight;
  m_bHasBitmap = TRUE;
  return TRUE;
}

void CToolBar::SetSizes(CSize /*sizeButton*/, CSize sizeImage) {
  if (sizeImage.cx <= 0 || sizeImage.cy <= 0) return;
  m_sizeImage = sizeImage;
  if (QToolBar* pBar = GetToolBarWidget()) pBar->setIconSize(QSize(sizeImage.cx, sizeImage.cy));
}

BOOL CToolBar::SetButtons(const UINT* lpIDArray, int nIDCount) {
  if (nIDCount < 0 || (nIDCount > 0 && lpIDArray == nullptr) || GetToolBarWidget() == nullptr) return FALSE;
  m_items.assign(lpIDArray, lpIDArray + nIDCount);
  RebuildButtons();
  return TRUE;
}

void CToolBar::RebuildButtons() {
  QToolBar* pBar = GetToolBarWidget();
  if (pBar == nullptr) return;
  ClearButtons(*pBar);
  // A floating bar with a dynamic size lays its buttons out in a grid whose
  // shape follows the size the user drags its window to.
  const bool bGrid = pBar->isFloating() && (m_dwBarStyle & CBRS_SIZE_DYNAMIC) != 0;
  if (bGrid) {
    m_pGrid = new QWidget(pBar);
    auto* pLayout = new QVBoxLayout(m_pGrid);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->setSpacing(0);
  }
  const bool bFlat = (m_dwCtrlStyle & TBSTYLE_FLAT) != 0;
  const QImage bitmap = m_bHasBitmap ? orlix::qt::RecolouredToolBarBitmap(m_bitmapRgba, m_nBitmapWidth, m_nBitmapHeight,
                                                                          pBar->palette(), bFlat)
                                     : QImage();
  int nImage = 0;
  for (UINT nID : m_items) {
    if (nID == ID_SEPARATOR)
      AddSeparator(*pBar, bGrid);
    else
      AddButton(*pBar, nID, ButtonImage(bitmap, nImage++), bGrid, bFlat);
  }
  if (bGrid) {
    pBar->addWidget(m_pGrid);
    m_pGrip = new ReshapeGrip(m_pGrid, [this](QPoint global) { ReshapeTo(global); });
    int nButtons = 0;
    for (QWidget* pButton : m_buttonWidgets) nButtons += pButton != nullptr ? 1 : 0;
    ReflowGrid(nButtons);
  }
  AddCloseAction(*pBar);
}

void CToolBar::ClearButtons(QToolBar& bar) {
  for (QAction* pAction : m_actions) delete pAction;
  m_actions.clear();
  m_buttonWidgets.clear();
  delete m_pCloseAction;
  m_pCloseAction = nullptr;
  bar.clear();
  delete m_pGrid;  // its buttons and grip with it
  m_pGrid = nullptr;
  m_pGrip = nullptr;
  m_nGridColumns = 0;
}

QImage CToolBar::ButtonImage(const QImage& bitmap, int nImage) const {
  const int x = nImage * m_sizeImage.cx;
  if (bitmap.isNull() || x + m_sizeImage.cx > bitmap.width()) return QImage();
  return bitmap.copy(x, 0, m_sizeImage.cx, std::min<int>(m_sizeImage.cy, bitmap.height()));
}

void CToolBar::AddSeparator(QToolBar& bar, bool bGrid) {
  m_buttonWidgets.push_back(nullptr);
  if (bGrid) {
    m_actions.push_back(nullptr);  // the grid's rows lay out its gaps
    return;
  }
  // A separator is a gap between groups of buttons.
  auto* pGap = new QWidget(&bar);
  pGap->setFixedSize(kGapWidth, kGapWidth);
  m_actions.push_back(bar.addWidget(pGap));
}

void CToolBar::AddButton(QToolBar& bar, UINT nID, const QImage& image, bool bGrid, bool bFlat) {
  auto* pAction = new QAction(&bar);
  orlix::qt::SetMenuItemID(pAction, nID);
  CString strPrompt;
  CString strTip;
  AfxLoadPrompt(nID, strPrompt, strTip);
  pAction->setProperty(kTipProperty, ToQString(strTip));
  pAction->setText(ToQString(strTip.IsEmpty() ? strPrompt : strTip));
  pAction->setToolTip(ToQString(strTip));
  if (!image.isNull()) pAction->setIcon(QIcon(QPixmap::fromImage(image)));
  orlix::qt::ConnectMenuCommand(pAction);
  QToolButton* pButton = nullptr;
  if (bGrid) {
    pButton = new QToolButton(m_pGrid);
    pButton->setDefaultAction(pAction);
    pButton->setIconSize(bar.iconSize());
    pButton->setToolButtonStyle(Qt::ToolButtonIconOnly);
    pButton->setFocusPolicy(Qt::NoFocus);
  } else {
    bar.addAction(pAction);
    pButton = qobject_cast<QToolButton*>(bar.widgetForAction(pAction));
  }
  if (pButton != nullptr) {
    // A screen reader names the button by its tip and reads its prompt.
    pButton->setAccessibleName(pAction->text());
    pButton->setAccessibleDescription(ToQString(strPrompt));
    pButton->setAutoRaise(bFlat);
    pButton->installEventFilter(&bar);
  }
  m_buttonWidgets.push_back(pButton);
  m_actions.push_back(pAction);
}

void CToolBar::AddCloseAction(QToolBar& bar) {
  // A floating bar's window has a close box; closing hides the bar.
  m_pCloseAction = new QAction(bar.style()->standardIcon(QStyle::SP_TitleBarCloseButton), QString(), &bar);
  m_pCloseAction->setToolTip(QString());
  QObject::connect(m_pCloseAction, &QAction::triggered, &bar, [this] {
    if (m_pDockSite != nullptr)
      m_pDockSite->ShowControlBar(this, FALSE, FALSE);
    else
      ShowWindow(SW_HIDE);
  });
  bar.addAction(m_pCloseAction);
  m_pCloseAction->setVisible(bar.isFloating());
}

void CToolBar::OnFloatingChanged(bool bFloating) {
  if ((m_dwBarStyle & CBRS_SIZE_DYNAMIC) != 0) {
    // The buttons change between the docked row and the floating grid; their
    // states come back with the next update pass.
    QTimer::singleShot(0, orlix::qt::WidgetOf(*this), [this] {
      RebuildButtons();
      orlix::qt::WidgetOf(*this)->adjustSize();
      if (m_pDockSite != nullptr) m_pDockSite->ScheduleIdleUpdate();
    });
  }
  if (m_pCloseAction != nullptr) m_pCloseAction->setVisible(bFloating);
}

void CToolBar::ReflowGrid(int nColumns) {
  auto* pRows = m_pGrid ? static_cast<QVBoxLayout*>(m_pGrid->layout()) : nullptr;
  if (pRows == nullptr || nColumns <= 0) return;
  // The rows' layouts go; the buttons and the grip stay children of the grid.
  while (QLayoutItem* pItem = pRows->takeAt(0)) delete pItem;
  // Rows of nColumns buttons, each from the left. A separator between two
  // buttons of a row is a gap; one where a row ends only ends it.
  QHBoxLayout* pRow = nullptr;
  int nInRow = 0;
  bool bGap = false;
  for (QWidget* pButton : m_buttonWidgets) {
    if (pButton == nullptr) {
      bGap = nInRow > 0;
      continue;
    }
    if (pRow == nullptr || nInRow == nColumns) {
      if (pRow != nullptr) pRow->addStretch();
      pRow = new QHBoxLayout();
      pRow->setSpacing(0);
      pRows->addLayout(pRow);
      nInRow = 0;
      bGap = false;
    }
    if (bGap) pRow->addSpacing(kGapWidth);
    bGap = false;
    pRow->addWidget(pButton);
    ++nInRow;
  }
  if (pRow != nullptr) {
    pRow->addStretch();
    if (m_pGrip != nullptr) pRow->addWidget(m_pGrip, 0, Qt::AlignBottom);
  }
  m_nGridColumns = nColumns;
}

void CToolBar::ReshapeTo(QPoint globalCorner) {
  if (m_pGrid == nullptr) return;
  QWidget* pFirst = nullptr;
  int nButtons = 0;
  for (QWidget* pButton : m_buttonWidgets) {
    if (pButton == nullptr) continue;
    if (pFirst == nullptr) pFirst = pButton;
    ++nButtons;
  }
  if (pFirst == nullptr) return;
  // The shape whose size comes nearest to the dragged corner wins.
  const QSize button = pFirst->sizeHint();
  const QPoint corner = m_pGrid->mapFromGlobal(globalCorner);
  int nBest = m_nGridColumns;
  int nBestDistance = -1;
  for (int nColumns = 1; nColumns <= nButtons; ++nColumns) {
    const int nRows = (nButtons + nColumns - 1) / nColumns;
    const int nDistance =
        std::abs(nColumns * button.width() - corner.x()) + std::abs(nRows * button.height() - corner.y());
    if (nBestDistance < 0 || nDistance < nBestDistance) {
      nBest = nColumns;
      nBestDistance = nDistance;
    }
  }
  if (nBest == m_nGridColumns) return;
  ReflowGrid(nBest);
  orlix::qt::WidgetOf(*this)->adjustSize();
}

void CToolBar::OnButtonHover(QAction* pAction, bool bEnter) {
  if ((m_dwBarStyle & CBRS_FLYBY) == 0 || m_pDockSite == nullptr || pAction == m_pCloseAction) return;
  UINT nID = orlix::qt::MenuItemID(pAction);
  if (bEnter && nID != 0)
    m_pDockSite->OnMenuSelect(nID);
  else
    m_pDockSite->ShowIdleMessage();
}

BOOL CToolBar::ShowsToolTip(QAction* pAction) const {
  if (pAction == m_pCloseAction) return FALSE;
  if ((m_dwBarStyle & CBRS_TOOLTIPS) == 0) return FALSE;
  return pAction->property(kTipProperty).toString().isEmpty() ? FALSE : TRUE;
}

int CToolBar::GetCount() const { return static_cast<int>(m_items.size()); }

UINT CToolBar::GetItemID(int nIndex) const {
  return nIndex >= 0 && nIndex < GetCount() ? m_items[static_cast<size_t>(nIndex)] : 0;
}

int CToolBar::CommandToIndex(UINT nIDFind) const {
  for (int i = 0; i < GetCount(); ++i) {
    if (m_items[static_cast<size_t>(i)] == nIDFind) return i;
  }
  return -1;
}

UINT CToolBar::GetButtonStyle(int nIndex) const {
  if (nIndex < 0 || nIndex >= GetCount()) return 0;
  if (m_items[static_cast<size_t>(nIndex)] == ID_SEPARATOR) return TBBS_SEPARATOR;
  QAction* pAction = m_actions[static_cast<size_t>(nIndex)];
  UINT nStyle = TBBS_BUTTON;
  if (!pAction->isEnabled()) nStyle |= TBBS_DISABLED;
  if (pAction->isChecked()) nStyle |= TBBS_CHECKED;
  return nStyle;
}

QAction* CToolBar::GetButtonAction(int nIndex) const {
  if (nIndex < 0 || nIndex >= GetCount() || m_items[static_cast<size_t>(nIndex)] == ID_SEPARATOR) return nullptr;
  return nIndex < static_cast<int>(m_actions.size()) ? m_actions[static_cast<size_t>(nIndex)] : nullptr;
}

QWidget* CToolBar::GetButtonWidget(int nIndex) const {
  if (nIndex < 0 || nIndex >= static_cast<int>(m_buttonWidgets.size())) return nullptr;
  return m_buttonWidgets[static_cast<size_t>(nIndex)];
}

void CToolBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) {
  CToolButtonCmdUI state;
  state.m_pOther = this;
  state.m_nIndexMax = static_cast<UINT>(GetCount());
  // An update handler may set the buttons anew: the bounds are read again.
  for (state.m_nIndex = 0; state.m_nIndex < std::min(m_items.size(), m_actions.size()); ++state.m_nIndex) {
    state.m_nID = m_items[state.m_nIndex];
    state.m_pAction = m_actions[state.m_nIndex];
    if (state.m_nID == ID_SEPARATOR || state.m_pAction == nullptr) continue;
    state.DoUpdate(pTarget, bDisableIfNoHndler);
  }
}
