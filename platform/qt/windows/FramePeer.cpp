/*
 * Carries out a frame's window work on a Qt main window. CreateFramePeer builds the window, sizes
 * it and hands it to a FramePeer, which enters the frame in the registry, so that keys and idle
 * updates reach it from then on. Bars arrive one at a time through AddBar, and LayOutToolBarRows
 * then arranges an edge from a plan, remembering it to spare a repeat before the first show. The
 * menu of bars is built by a free function, because FrameWidget offers the same menu.
 */
#include "platform/qt/windows/FramePeer.h"

#include <QAccessible>
#include <QAction>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <map>
#include <vector>

#include "platform/core/CControlBar.h"
#include "platform/core/CFrameWnd.h"
#include "platform/core/CMenu.h"
#include "platform/qt/input/MenuBarMode.h"
#include "platform/qt/input/MenuBarStyle.h"
#include "platform/qt/strings/QtStrings.h"
#include "platform/qt/windows/FrameMenuBar.h"
#include "platform/qt/windows/FrameRegistry.h"
#include "platform/qt/windows/FrameWidget.h"
#include "platform/qt/windows/MenuItems.h"
#include "platform/qt/windows/ResourceIcons.h"
#include "platform/qt/windows/ToolBarRows.h"
#include "platform/qt/windows/WidgetPeer.h"

namespace orlix::qt {

namespace {

QToolBar* ToolBarOf(const CControlBar& bar) { return qobject_cast<QToolBar*>(WidgetOf(bar)); }

class FramePeer final : public WidgetPeerOf<CFramePeer> {
public:
  FramePeer(CFrameWnd& frame, FrameWidget* pWindow) : WidgetPeerOf(pWindow), m_frame(frame), m_pWindow(pWindow) {
    RegisterFrame(&frame);
  }
  ~FramePeer() override { UnregisterFrame(&m_frame); }

  void Destroy() override {
    // The frame leaves the registry before the base class's Destroy runs, so the application-wide
    // filters no longer find it there. The destructor repeats the call, which then finds nothing
    // to remove.
    UnregisterFrame(&m_frame);
    WidgetPeerOf::Destroy();
  }

  CMenu* SetMenuBar(const CMenuTemplate& menu) override {
    QMenuBar* pBar = m_pWindow->menuBar();
    // The style goes on before the items: MakePopup gives a menu the style its parent has at that
    // moment, so menus built earlier would miss this one.
    UseMenuBarStyle(pBar);
    BuildMenuBarItems(pBar, menu, &m_frame);
    return CMenu::FromHandle(ToMenuHandle(pBar));
  }

  void SetIcon(const CIconGroup& icon) override { m_pWindow->setWindowIcon(IconFromIconGroup(icon)); }

  void SetClientView(CWnd& view) override { m_pWindow->setCentralWidget(WidgetOf(view)); }

  void AddBar(CControlBar& bar) override {
    m_rowsLaidOut.clear();
    if (auto* pStatus = qobject_cast<QStatusBar*>(WidgetOf(bar))) {
      m_pWindow->setStatusBar(pStatus);
    } else if (QToolBar* pTb = ToolBarOf(bar)) {
      Qt::ToolBarArea area = AreaFromAlign(bar.GetBarStyle() & CBRS_ALIGN_ANY);
      m_pWindow->addToolBar(area == Qt::NoToolBarArea ? Qt::TopToolBarArea : area, pTb);
      // Qt shows a child together with its parent unless the child was hidden explicitly, so a bar
      // that starts hidden needs this call.
      if (!bar.IsVisible()) pTb->hide();
    }
  }

  // The remembered plans name toolbars by pointer. A later toolbar could stand at the address of
  // one that is gone and make an old plan look current.
  void RemoveBar(CControlBar& /*bar*/) override { m_rowsLaidOut.clear(); }

  void LayOutToolBarRows(DWORD dwEdge, const CToolBarRowPlan<CControlBar>& barPlan) override {
    const Qt::ToolBarArea area = AreaFromAlign(dwEdge);
    ToolBarRowPlan plan;
    for (const auto& [pBar, bNewRow] : barPlan) {
      if (QToolBar* pTb = ToolBarOf(*pBar)) plan.emplace_back(pTb, bNewRow);
    }
    // Docking the bars one by one at creation plans the same rows twice. Until
    // the frame is first shown nobody can have moved a bar, so rows laid out
    // as planned are still so.
    const bool bNeverShown = !m_pWindow->testAttribute(Qt::WA_WState_Created);
    // For example, planning bars A and B on the top edge twice before the first show lays them out
    // once: the second plan equals the stored one. If AddBar comes between, the map is empty and
    // the same plan is laid out again.
    auto laidOut = m_rowsLaidOut.find(area);
    if (bNeverShown && laidOut != m_rowsLaidOut.end() && laidOut->second == plan) return;
    orlix::qt::LayOutToolBarRows(m_pWindow, area, plan);
    m_rowsLaidOut[area] = std::move(plan);
  }

  void ShowBarsMenu(CControlBar& bar, POINT ptScreen) override {
    QMenu* pMenu = CreateControlBarMenu(m_frame, WidgetOf(bar));
    // popup() returns while the menu is still open, so the menu has to delete itself on closing.
    pMenu->setAttribute(Qt::WA_DeleteOnClose);
    pMenu->popup(QPoint(ptScreen.x, ptScreen.y));
  }

  void PostIdleUpdate() override {
    // The event queue owns the event. Qt::LowEventPriority is -1, so this one has -2 and waits
    // behind posted events of normal (0) and low priority. FrameWidget::event receives it.
    QCoreApplication::postEvent(m_pWindow, new QEvent(IdleUpdateEventType()), kIdleUpdatePriority);
  }

  BOOL ReadsClosedMenus() const override { return QAccessible::isActive() ? TRUE : FALSE; }

  void ToggleMenuBarMode() override { orlix::qt::ToggleMenuBarMode(m_pWindow->menuBar()); }

  void CloseLater() override {
    // The window is deleted once the close event has returned.
    m_pWindow->hide();
    m_pWindow->deleteLater();
  }

private:
  CFrameWnd& m_frame;
  FrameWidget* m_pWindow;
  // The rows each edge was last given.
  std::map<Qt::ToolBarArea, ToolBarRowPlan> m_rowsLaidOut;
};

}  // namespace

std::unique_ptr<CFramePeer> CreateFramePeer(CFrameWnd& frame, const CREATESTRUCT& cs) {
  auto* pWindow = new FrameWidget(ToWidget(cs.hwndParent));
  pWindow->setAttribute(Qt::WA_DeleteOnClose, false);
  pWindow->setDockOptions(QMainWindow::AnimatedDocks);
  // Both extents must be positive for the given size to count: 800 by 0 gives the default size.
  pWindow->resize(cs.cx > 0 && cs.cy > 0 ? QSize(cs.cx, cs.cy) : DefaultFrameSize());
  ApplyCreateStruct(pWindow, cs);
  return std::make_unique<FramePeer>(frame, pWindow);
}

QMainWindow* GetMainWindow(const CFrameWnd& frame) { return qobject_cast<QMainWindow*>(WidgetOf(frame)); }

QMenu* CreateControlBarMenu(CFrameWnd& frame, QWidget* pParent) {
  auto* pMenu = new QMenu(pParent);
  for (const CBarMenuItem& item : frame.GetBarMenuItems()) {
    QAction* pItem = pMenu->addAction(ToQString(item.strTitle));
    pItem->setCheckable(true);
    pItem->setChecked(item.bChecked != FALSE);
    // ShowMenuPrompts looks the prompt up by this number. The action is not passed to
    // ConnectMenuCommand, so choosing it sends no WM_COMMAND.
    SetMenuItemID(pItem, item.nIDPrompt);
    CControlBar* pBar = item.pBar;  // may have gone by the time it is chosen
    // A checkable action flips before it reports triggered, so bShow is the state wanted: choosing
    // a checked item gives false. The frame is held by reference and must outlive the menu, whose
    // deletion ends the connection.
    QObject::connect(pItem, &QAction::triggered, pMenu,
                     [&frame, pBar](bool bShow) { frame.OnBarMenuItem(pBar, bShow ? TRUE : FALSE); });
  }
  ShowMenuPrompts(pMenu, &frame);
  return pMenu;
}

}  // namespace orlix::qt
