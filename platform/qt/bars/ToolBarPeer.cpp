/*
 * Turns the items of a CToolBar into Qt actions and buttons, either in the tool bar's own row or
 * in a floating grid. RemakeButtons is the centre: it clears everything, decides between row and
 * grid, and adds one entry per item to both m_actions and m_buttonWidgets, so an item's index fits
 * either list. A change between docked and floating comes in through OnFloatingChanged, and a bar
 * that floats as a grid is then rebuilt from the event loop. State changes and queries go through
 * Action, which gives null for separators and for indices without an action.
 */
#include "platform/qt/bars/ToolBarPeer.h"

#include <QAction>
#include <QIcon>
#include <QImage>
#include <QMainWindow>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include "platform/core/CToolBar.h"
#include "platform/core/ControlBarStyle.h"
#include "platform/qt/bars/FloatingGrid.h"
#include "platform/qt/bars/ToolBarBitmap.h"
#include "platform/qt/bars/ToolBarWidget.h"
#include "platform/qt/strings/QtStrings.h"
#include "platform/qt/windows/MenuCommands.h"
#include "platform/qt/windows/MenuItems.h"
#include "platform/qt/windows/ToolBarRows.h"

namespace orlix::qt {

namespace {

// Holds the item's own tip, because QAction::toolTip() falls back on the action's text when the
// tip is empty and so cannot tell that there is none.
const char* const kTipProperty = "orlixTip";

}  // namespace

std::unique_ptr<CToolBarPeer> CreateToolBarPeer(CToolBar& bar, const CREATESTRUCT& cs) {
  auto* pBar = new ToolBarWidget(ToWidget(cs.hwndParent));
  // The bar's address in hexadecimal keeps the names of living bars distinct: a bar at 0x7f10 is
  // named "toolbar7f10".
  pBar->setObjectName(QStringLiteral("toolbar%1").arg(reinterpret_cast<quintptr>(&bar), 0, 16));
  const CSize sizeImage = bar.GetButtons().GetImageSize();
  pBar->setIconSize(QSize(sizeImage.cx, sizeImage.cy));
  pBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
  // The bar stays fixed until SetDocking allows it to move.
  pBar->setMovable(false);
  pBar->setFloatable(false);
  ApplyCreateStruct(pBar, cs);
  auto pPeer = std::make_unique<ToolBarPeer>(bar, pBar);
  // The peer is looked up at each signal rather than captured, so a signal that arrives while the
  // bar has no peer does nothing.
  QObject::connect(pBar, &QToolBar::topLevelChanged, pBar, [pBar](bool bFloating) {
    if (ToolBarPeer* pOwner = pBar->Peer()) pOwner->OnFloatingChanged(bFloating);
  });
  return pPeer;
}

ToolBarPeer::ToolBarPeer(CToolBar& bar, ToolBarWidget* pWidget) : WidgetPeerOf(pWidget), m_bar(bar) {}

// Defined here, where FloatingGrid is a complete type, as the unique_ptr to it requires.
ToolBarPeer::~ToolBarPeer() = default;

QToolBar* ToolBarPeer::ToolBar() const { return qobject_cast<QToolBar*>(Widget()); }

void ToolBarPeer::SetDocking(DWORD dwEdges, BOOL bDockable) {
  QToolBar* pBar = ToolBar();
  if (pBar == nullptr) return;
  pBar->setAllowedAreas(AreasFromAlign(dwEdges));
  // The gripper is the handle a movable Qt toolbar shows.
  pBar->setMovable(bDockable != FALSE);
  pBar->setFloatable(bDockable != FALSE);
}

// Gives 0 while the bar floats, and also when its parent is no QMainWindow.
DWORD ToolBarPeer::GetDockedEdge() const {
  QToolBar* pBar = ToolBar();
  auto* pWindow = pBar != nullptr ? qobject_cast<QMainWindow*>(pBar->parentWidget()) : nullptr;
  return pWindow != nullptr && !pBar->isFloating() ? AlignFromArea(pWindow->toolBarArea(pBar)) : 0;
}

void ToolBarPeer::SetImageSize(CSize sizeImage) {
  if (QToolBar* pBar = ToolBar()) pBar->setIconSize(QSize(sizeImage.cx, sizeImage.cy));
}

// The order matters: the old grid goes first, and the new one must exist before the loop, since
// AddSeparator and AddButton choose their layout by m_pGrid. Docked, the items button, separator,
// button leave three actions, the middle one the gap's, and the widgets button, null, button; in a
// grid the middle action is null as well.
void ToolBarPeer::RemakeButtons() {
  QToolBar* pBar = ToolBar();
  if (pBar == nullptr) return;
  const CToolBarButtons& buttons = m_bar.GetButtons();
  ClearButtons(*pBar);
  if (pBar->isFloating() && AfxBarFloatsAsGrid(m_bar.GetBarStyle())) m_pGrid = std::make_unique<FloatingGrid>(*pBar);
  const bool bFlat = AfxToolBarIsFlat(m_bar.GetToolBarCtrlStyle());
  // The whole strip is recoloured once and ButtonImage cuts each button's part from it.
  const QImage bitmap = buttons.HasBitmap() ? RecolouredToolBarBitmap(buttons.GetBitmapRgba(), buttons.GetBitmapWidth(),
                                                                      buttons.GetBitmapHeight(), pBar->palette(), bFlat)
                                            : QImage();
  for (int i = 0; i < buttons.GetCount(); ++i) {
    if (buttons.IsSeparator(i))
      AddSeparator(*pBar);
    else
      AddButton(*pBar, buttons.GetItemID(i), ButtonImage(bitmap, i), bFlat);
  }
  // Shown only after the loop, because the grid needs the finished list of widgets.
  if (m_pGrid != nullptr)
    m_pGrid->Show(buttons.GetItems(), m_buttonWidgets, [this](QPoint global) { ReshapeTo(global); });
  AddCloseAction(*pBar);
}

void ToolBarPeer::ClearButtons(QToolBar& bar) {
  // Deleting an action also removes it from the bar, and a gap's widget goes with its action. The
  // null entries of a grid's separators are harmless to delete.
  for (QAction* pAction : m_actions) delete pAction;
  m_actions.clear();
  m_buttonWidgets.clear();
  delete m_pCloseAction;
  m_pCloseAction = nullptr;
  bar.clear();
  // The widget is reached through the grid, so it has to go before the reset.
  if (m_pGrid != nullptr) delete m_pGrid->Widget();  // its buttons and grip with it
  m_pGrid.reset();
}

QImage ToolBarPeer::ButtonImage(const QImage& bitmap, int nIndex) const {
  CRect rect;
  if (bitmap.isNull() || !m_bar.GetButtons().GetImageRect(nIndex, rect)) return QImage();
  return bitmap.copy(rect.left, rect.top, rect.Width(), rect.Height());
}

void ToolBarPeer::AddSeparator(QToolBar& bar) {
  m_buttonWidgets.push_back(nullptr);
  if (m_pGrid != nullptr) {
    m_actions.push_back(nullptr);  // the grid's rows lay out its gaps
    return;
  }
  // A separator is a gap between groups of buttons.
  auto* pGap = new QWidget(&bar);
  // Being square, the gap is as wide along a vertical edge as along a horizontal one.
  pGap->setFixedSize(kToolBarGapWidth, kToolBarGapWidth);
  m_actions.push_back(bar.addWidget(pGap));
}

void ToolBarPeer::AddButton(QToolBar& bar, UINT nID, const QImage& image, bool bFlat) {
  auto* pAction = new QAction(&bar);
  SetMenuItemID(pAction, nID);
  const CToolButtonTexts texts = AfxLoadToolButtonTexts(nID);
  pAction->setProperty(kTipProperty, ToQString(texts.m_strTip));
  pAction->setText(ToQString(texts.GetName()));
  pAction->setToolTip(ToQString(texts.m_strTip));
  if (!image.isNull()) pAction->setIcon(QIcon(QPixmap::fromImage(image)));
  ConnectMenuCommand(pAction);
  QToolButton* pButton = nullptr;
  // In a grid the action is not added to the bar, which would make a second button for it. The
  // button made here therefore needs the icon size, style and focus policy that QToolBar gives its
  // own.
  if (m_pGrid != nullptr) {
    pButton = new QToolButton(m_pGrid->Widget());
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
    pButton->setAccessibleDescription(ToQString(texts.m_strPrompt));
    pButton->setAutoRaise(bFlat);
    // The bar's eventFilter turns the button's enter, leave and tooltip events into OnButtonHover
    // and ShowsToolTip calls.
    pButton->installEventFilter(&bar);
  }
  // Pushed even when null, so that the list stays in step with the items.
  m_buttonWidgets.push_back(pButton);
  m_actions.push_back(pAction);
}

void ToolBarPeer::AddCloseAction(QToolBar& bar) {
  // A floating bar's window has a close box; closing hides the bar.
  m_pCloseAction = new QAction(bar.style()->standardIcon(QStyle::SP_TitleBarCloseButton), QString(), &bar);
  m_pCloseAction->setToolTip(QString());
  QObject::connect(m_pCloseAction, &QAction::triggered, &bar, [this] { m_bar.OnCloseBox(); });
  // Kept out of m_actions, so the close box is neither counted nor reached as an item.
  bar.addAction(m_pCloseAction);
  m_pCloseAction->setVisible(bar.isFloating());
}

void ToolBarPeer::OnFloatingChanged(bool bFloating) {
  if (AfxBarFloatsAsGrid(m_bar.GetBarStyle())) {
    // The buttons change between the docked row and the floating grid; their
    // states come back with the next update pass.
    QTimer::singleShot(0, Widget(), [this] {
      // Runs after Qt has finished the change, and reads isFloating() anew: a bar docked again in
      // the meantime gets its row, not a grid.
      RemakeButtons();
      Widget()->adjustSize();
      m_bar.OnButtonsRemade();
    });
  }
  // A bar that keeps its row needs only this; for a grid bar the rebuild makes a new close action.
  if (m_pCloseAction != nullptr) m_pCloseAction->setVisible(bFloating);
}

int ToolBarPeer::GridColumns() const { return m_pGrid != nullptr ? m_pGrid->Columns() : 0; }

void ToolBarPeer::ReshapeTo(QPoint globalCorner) {
  if (m_pGrid != nullptr && m_pGrid->ReshapeTo(globalCorner)) Widget()->adjustSize();
}

void ToolBarPeer::OnButtonHover(QAction* pAction, bool bEnter) {
  if (pAction != m_pCloseAction) m_bar.OnButtonHover(MenuItemID(pAction), bEnter);
}

bool ToolBarPeer::ShowsToolTip(QAction* pAction) const {
  return pAction != m_pCloseAction && m_bar.ShowsToolTip(ToCString(pAction->property(kTipProperty).toString()));
}

QAction* ToolBarPeer::Action(int nIndex) const {
  // Separators are refused by the item list, not by m_actions, which holds a real action for a
  // docked bar's gap. The size check below covers items set before RemakeButtons has run for them:
  // with five items and no actions yet, index 0 gives null.
  if (nIndex < 0 || nIndex >= m_bar.GetCount() || m_bar.GetButtons().IsSeparator(nIndex)) return nullptr;
  return nIndex < static_cast<int>(m_actions.size()) ? m_actions[static_cast<size_t>(nIndex)] : nullptr;
}

QWidget* ToolBarPeer::ButtonWidget(int nIndex) const {
  if (nIndex < 0 || nIndex >= static_cast<int>(m_buttonWidgets.size())) return nullptr;
  return m_buttonWidgets[static_cast<size_t>(nIndex)];
}

BOOL ToolBarPeer::IsButtonEnabled(int nIndex) const {
  const QAction* pAction = Action(nIndex);
  return pAction != nullptr && pAction->isEnabled() ? TRUE : FALSE;
}

BOOL ToolBarPeer::IsButtonChecked(int nIndex) const {
  const QAction* pAction = Action(nIndex);
  return pAction != nullptr && pAction->isChecked() ? TRUE : FALSE;
}

void ToolBarPeer::EnableButton(int nIndex, BOOL bEnable) {
  QAction* pAction = Action(nIndex);
  if (pAction != nullptr && pAction->isEnabled() != (bEnable != FALSE)) pAction->setEnabled(bEnable != FALSE);
}

void ToolBarPeer::CheckButton(int nIndex, BOOL bCheck) {
  QAction* pAction = Action(nIndex);
  if (pAction == nullptr) return;
  // Must come before setChecked, since an action that is not checkable shows no check. It stays
  // checkable afterwards, even when bCheck is FALSE.
  pAction->setCheckable(true);
  pAction->setChecked(bCheck != FALSE);
}

// Null for a bar without a peer; the three lookups below pass that null on.
ToolBarPeer* ToolBarPeerOf(const CToolBar& bar) { return dynamic_cast<ToolBarPeer*>(bar.GetPeer()); }

QToolBar* ToolBarWidgetOf(const CToolBar& bar) {
  ToolBarPeer* pPeer = ToolBarPeerOf(bar);
  return pPeer != nullptr ? pPeer->ToolBar() : nullptr;
}

QAction* ToolBarButtonAction(const CToolBar& bar, int nIndex) {
  ToolBarPeer* pPeer = ToolBarPeerOf(bar);
  return pPeer != nullptr ? pPeer->Action(nIndex) : nullptr;
}

QWidget* ToolBarButtonWidget(const CToolBar& bar, int nIndex) {
  ToolBarPeer* pPeer = ToolBarPeerOf(bar);
  return pPeer != nullptr ? pPeer->ButtonWidget(nIndex) : nullptr;
}

}  // namespace orlix::qt
