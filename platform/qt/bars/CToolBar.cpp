/*
 * Keeps a toolbar's items in m_buttons and shows them as Qt actions and tool buttons. LoadToolBar,
 * LoadBitmap and SetButtons change the items or the bitmap and then have RebuildButtons make the
 * buttons anew, in the bar's own row or in a FloatingGrid. m_actions and m_buttonWidgets run
 * parallel to the items, so one index serves all three. The window must exist before buttons are
 * set. The frame's update pass then enables and checks the buttons, and docking or floating a bar
 * that uses the grid rebuilds them.
 */
#include "platform/qt/bars/CToolBar.h"

#include <QAction>
#include <QIcon>
#include <QImage>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>

#include "platform/core/CCmdUI.h"
#include "platform/core/CFrameWnd.h"
#include "platform/core/CMenu.h"
#include "platform/core/ControlBarStyle.h"
#include "platform/qt/bars/FloatingGrid.h"
#include "platform/qt/bars/ToolBarBitmap.h"
#include "platform/qt/bars/ToolBarWidget.h"
#include "platform/qt/strings/QtStrings.h"
#include "platform/qt/windows/MenuCommands.h"
#include "platform/qt/windows/MenuItems.h"
#include "platform/qt/windows/ToolBarRows.h"
#include "platform/qt/windows/WidgetPeer.h"

using orlix::qt::ToQString;

namespace {

// A button during the update pass.
class CToolButtonCmdUI : public CCmdUI {
public:
  // Set before each DoUpdate; the overrides use it unchecked.
  QAction* m_pAction = nullptr;
  void Enable(BOOL bOn) override {
    CCmdUI::Enable(bOn);
    if (m_pAction->isEnabled() != (bOn != FALSE)) m_pAction->setEnabled(bOn != FALSE);
  }
  void SetCheck(int nCheck) override {
    CCmdUI::SetCheck(nCheck);
    // Qt shows a check only on a checkable action, so this comes first. The button is drawn
    // checked for any nCheck but 0, so 2 looks like 1.
    m_pAction->setCheckable(true);
    m_pAction->setChecked(nCheck != 0);
  }
};

// The tip is kept apart because QAction::toolTip falls back on the action's text when the tip is
// empty, and ShowsToolTip has to know the real one.
const char* const kTipProperty = "orlixTip";

}  // namespace

IMPLEMENT_DYNAMIC(CToolBar, CControlBar)

CToolBar::CToolBar() = default;
// Defined here because the unique_ptr to FloatingGrid needs the complete type, which the header
// only declares.
CToolBar::~CToolBar() = default;

BOOL CToolBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID) {
  return CreateEx(pParentWnd, 0, dwStyle, CRect(0, 0, 0, 0), nID);
}

BOOL CToolBar::CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle, DWORD dwStyle, CRect /*rcBorders*/, UINT nID) {
  m_dwCtrlStyle = dwCtrlStyle;
  return FinishCreate(pParentWnd, dwStyle, nID, "Toolbar");
}

std::unique_ptr<CWindowPeer> CToolBar::CreatePeer(const CREATESTRUCT& cs) {
  auto* pBar = new orlix::qt::ToolBarWidget(orlix::qt::ToWidget(cs.hwndParent));
  // The object's address in hexadecimal tells live bars apart: one at 0x5a10 is named toolbar5a10.
  pBar->setObjectName(QStringLiteral("toolbar%1").arg(reinterpret_cast<quintptr>(this), 0, 16));
  const CSize sizeImage = m_buttons.GetImageSize();
  pBar->setIconSize(QSize(sizeImage.cx, sizeImage.cy));
  pBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
  // The bar stays fixed until EnableDocking allows it to move.
  pBar->setMovable(false);
  pBar->setFloatable(false);
  QObject::connect(pBar, &QToolBar::topLevelChanged, pBar, [pBar](bool bFloating) {
    // The owner is looked up at each signal, and a widget without one ignores it.
    if (CToolBar* pOwner = pBar->Bar()) pOwner->OnFloatingChanged(bFloating);
  });
  return orlix::qt::AdoptWidget(pBar, cs);
}

QToolBar* CToolBar::GetToolBarWidget() const { return qobject_cast<QToolBar*>(orlix::qt::WidgetOf(*this)); }

void CToolBar::EnableDocking(DWORD dwDockStyle) {
  CControlBar::EnableDocking(dwDockStyle);
  QToolBar* pBar = GetToolBarWidget();
  if (pBar == nullptr) return;
  const DWORD dwFrameDockStyle = m_pDockSite != nullptr ? m_pDockSite->GetDockStyle() : CBRS_ALIGN_ANY;
  pBar->setAllowedAreas(orlix::qt::AreasFromAlign(AfxBarDockEdges(m_dwDockStyle, m_dwBarStyle, dwFrameDockStyle)));
  // The gripper is the handle a movable Qt toolbar shows.
  const bool bDockable = m_dwDockStyle != 0;
  pBar->setMovable(bDockable);
  pBar->setFloatable(bDockable);
}

BOOL CToolBar::LoadToolBar(UINT nIDResource) {
  std::vector<UINT> items;
  const CSize sizeBefore = m_buttons.GetImageSize();
  const BOOL bLoaded = m_buttons.LoadToolBar(nIDResource, items);
  // Looked at even when the load failed, so that the widget's icon size stays that of m_buttons.
  if (m_buttons.GetImageSize() != sizeBefore) ApplyImageSize();
  // The buttons are built once, by SetButtons, with the bitmap's images.
  return bLoaded && SetButtons(items.data(), static_cast<int>(items.size()));
}

BOOL CToolBar::LoadBitmap(UINT nIDResource) {
  if (!m_buttons.LoadBitmap(nIDResource)) return FALSE;
  // Icons are cut from the bitmap when the buttons are made, so new images need new buttons.
  RebuildButtons();
  return TRUE;
}

void CToolBar::SetSizes(CSize /*sizeButton*/, CSize sizeImage) {
  if (m_buttons.SetImageSize(sizeImage)) ApplyImageSize();
}

void CToolBar::ApplyImageSize() {
  const CSize sizeImage = m_buttons.GetImageSize();
  if (QToolBar* pBar = GetToolBarWidget()) pBar->setIconSize(QSize(sizeImage.cx, sizeImage.cy));
}

BOOL CToolBar::SetButtons(const UINT* lpIDArray, int nIDCount) {
  if (GetToolBarWidget() == nullptr || !m_buttons.SetItems(lpIDArray, nIDCount)) return FALSE;
  RebuildButtons();
  return TRUE;
}

void CToolBar::RebuildButtons() {
  QToolBar* pBar = GetToolBarWidget();
  if (pBar == nullptr) return;
  ClearButtons(*pBar);
  // The grid must exist before the loop: AddSeparator and AddButton put their work in the grid or
  // on the bar depending on m_pGrid.
  if (pBar->isFloating() && AfxBarFloatsAsGrid(m_dwBarStyle))
    m_pGrid = std::make_unique<orlix::qt::FloatingGrid>(*pBar);
  const bool bFlat = AfxToolBarIsFlat(m_dwCtrlStyle);
  const QImage bitmap = m_buttons.HasBitmap()
                            ? orlix::qt::RecolouredToolBarBitmap(m_buttons.GetBitmapRgba(), m_buttons.GetBitmapWidth(),
                                                                 m_buttons.GetBitmapHeight(), pBar->palette(), bFlat)
                            : QImage();
  // Each round adds one entry to m_actions and one to m_buttonWidgets, also for a separator; that
  // keeps their indexes equal to the items'.
  for (int i = 0; i < m_buttons.GetCount(); ++i) {
    if (m_buttons.IsSeparator(i))
      AddSeparator(*pBar);
    else
      AddButton(*pBar, m_buttons.GetItemID(i), ButtonImage(bitmap, i), bFlat);
  }
  if (m_pGrid != nullptr)
    m_pGrid->Show(m_buttons.GetItems(), m_buttonWidgets, [this](QPoint global) { ReshapeTo(global); });
  AddCloseAction(*pBar);
}

void CToolBar::ClearButtons(QToolBar& bar) {
  // In the grid a separator's entry is null, which delete accepts. A deleted action also leaves
  // the bar by itself.
  for (QAction* pAction : m_actions) delete pAction;
  m_actions.clear();
  m_buttonWidgets.clear();
  delete m_pCloseAction;
  m_pCloseAction = nullptr;
  // Takes off what m_actions doesn't hold, such as the action the grid's widget was added with.
  bar.clear();
  if (m_pGrid != nullptr) delete m_pGrid->Widget();  // its buttons and grip with it
  m_pGrid.reset();
}

QImage CToolBar::ButtonImage(const QImage& bitmap, int nIndex) const {
  CRect rect;
  if (bitmap.isNull() || !m_buttons.GetImageRect(nIndex, rect)) return QImage();
  return bitmap.copy(rect.left, rect.top, rect.Width(), rect.Height());
}

void CToolBar::AddSeparator(QToolBar& bar) {
  m_buttonWidgets.push_back(nullptr);
  if (m_pGrid != nullptr) {
    m_actions.push_back(nullptr);  // the grid's rows lay out its gaps
    return;
  }
  // A separator is a gap between groups of buttons.
  auto* pGap = new QWidget(&bar);
  // Square, so the gap is as long in a vertical bar as in a horizontal one.
  pGap->setFixedSize(orlix::qt::kToolBarGapWidth, orlix::qt::kToolBarGapWidth);
  m_actions.push_back(bar.addWidget(pGap));
}

void CToolBar::AddButton(QToolBar& bar, UINT nID, const QImage& image, bool bFlat) {
  auto* pAction = new QAction(&bar);
  orlix::qt::SetMenuItemID(pAction, nID);
  const CToolButtonTexts texts = AfxLoadToolButtonTexts(nID);
  pAction->setProperty(kTipProperty, ToQString(texts.m_strTip));
  pAction->setText(ToQString(texts.GetName()));
  pAction->setToolTip(ToQString(texts.m_strTip));
  if (!image.isNull()) pAction->setIcon(QIcon(QPixmap::fromImage(image)));
  orlix::qt::ConnectMenuCommand(pAction);
  QToolButton* pButton = nullptr;
  if (m_pGrid != nullptr) {
    // This button is not made by QToolBar, so the icon size, style and focus policy the bar would
    // give it are set by hand.
    pButton = new QToolButton(m_pGrid->Widget());
    pButton->setDefaultAction(pAction);
    pButton->setIconSize(bar.iconSize());
    pButton->setToolButtonStyle(Qt::ToolButtonIconOnly);
    pButton->setFocusPolicy(Qt::NoFocus);
  } else {
    bar.addAction(pAction);
    // The bar made this button in addAction; it is fetched for the settings below.
    pButton = qobject_cast<QToolButton*>(bar.widgetForAction(pAction));
  }
  if (pButton != nullptr) {
    // A screen reader names the button by its tip and reads its prompt.
    pButton->setAccessibleName(pAction->text());
    pButton->setAccessibleDescription(ToQString(texts.m_strPrompt));
    pButton->setAutoRaise(bFlat);
    // The bar's widget gets the button's events before the button does.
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
  // Needed because a rebuild can happen while the bar already floats, with no topLevelChanged to
  // follow.
  m_pCloseAction->setVisible(bar.isFloating());
}

void CToolBar::OnFloatingChanged(bool bFloating) {
  // The rebuild waits for the event loop, because it deletes buttons and topLevelChanged is still
  // being delivered. The widget is the timer's context, so the call is dropped if the widget goes
  // first.
  if (AfxBarFloatsAsGrid(m_dwBarStyle)) {
    // The buttons change between the docked row and the floating grid; their
    // states come back with the next update pass.
    QTimer::singleShot(0, orlix::qt::WidgetOf(*this), [this] {
      RebuildButtons();
      orlix::qt::WidgetOf(*this)->adjustSize();
      if (m_pDockSite != nullptr) m_pDockSite->ScheduleIdleUpdate();
    });
  }
  // The present close action follows at once; one made by the rebuild reads the floating state for
  // itself.
  if (m_pCloseAction != nullptr) m_pCloseAction->setVisible(bFloating);
}

int CToolBar::GetGridColumns() const { return m_pGrid != nullptr ? m_pGrid->Columns() : 0; }

void CToolBar::ReshapeTo(QPoint globalCorner) {
  if (m_pGrid != nullptr && m_pGrid->ReshapeTo(globalCorner)) orlix::qt::WidgetOf(*this)->adjustSize();
}

void CToolBar::OnButtonHover(QAction* pAction, bool bEnter) {
  // The close action is given no command number, so it has no prompt to show.
  if (!AfxBarShowsFlyBy(m_dwBarStyle) || m_pDockSite == nullptr || pAction == m_pCloseAction) return;
  UINT nID = orlix::qt::MenuItemID(pAction);
  if (bEnter && nID != 0)
    m_pDockSite->OnMenuSelect(nID);
  else
    m_pDockSite->ShowIdleMessage();
}

BOOL CToolBar::ShowsToolTip(QAction* pAction) const {
  if (pAction == m_pCloseAction) return FALSE;
  return AfxBarShowsToolTip(m_dwBarStyle, orlix::qt::ToCString(pAction->property(kTipProperty).toString())) ? TRUE
                                                                                                            : FALSE;
}

int CToolBar::GetCount() const { return m_buttons.GetCount(); }

UINT CToolBar::GetItemID(int nIndex) const { return m_buttons.GetItemID(nIndex); }

int CToolBar::CommandToIndex(UINT nIDFind) const { return m_buttons.CommandToIndex(nIDFind); }

UINT CToolBar::GetButtonStyle(int nIndex) const {
  const QAction* pAction = GetButtonAction(nIndex);
  // A separator has no action here and counts as enabled and unchecked.
  return m_buttons.GetButtonStyle(nIndex, pAction == nullptr || pAction->isEnabled(),
                                  pAction != nullptr && pAction->isChecked());
}

QAction* CToolBar::GetButtonAction(int nIndex) const {
  if (nIndex < 0 || nIndex >= GetCount() || m_buttons.IsSeparator(nIndex)) return nullptr;
  // The items can change before the buttons are rebuilt, as in SetButtons, so m_actions has its
  // own bound.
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
  for (state.m_nIndex = 0; state.m_nIndex < std::min<size_t>(GetCount(), m_actions.size()); ++state.m_nIndex) {
    state.m_nID = m_buttons.GetItemID(static_cast<int>(state.m_nIndex));
    state.m_pAction = m_actions[state.m_nIndex];
    // The number catches a docked separator, whose entry is the gap's action; in the grid the
    // entry is null.
    if (state.m_nID == ID_SEPARATOR || state.m_pAction == nullptr) continue;
    state.DoUpdate(pTarget, bDisableIfNoHndler);
  }
}
