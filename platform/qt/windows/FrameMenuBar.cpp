#include "platform/qt/windows/FrameMenuBar.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>

#include "platform/core/CFrameWnd.h"
#include "platform/core/CMenu.h"
#include "platform/core/resources/ResourceTemplates.h"
#include "platform/qt/strings/QtStrings.h"
#include "platform/qt/windows/MenuItems.h"

namespace orlix::qt {

namespace {

void BuildPopup(QMenu* pMenu, const std::vector<CMenuItemTemplate>& items, CFrameWnd* pFrame);

// The prompt of a highlighted item; a submenu's title blanks the message
// pane, a separator or no item gives the idle text.
void SelectMenuItem(CFrameWnd* pFrame, const QAction* pAction) {
  if (pAction != nullptr && pAction->menu() != nullptr)
    pFrame->OnMenuSelect(0, MF_POPUP);
  else if (pAction == nullptr || pAction->isSeparator())
    pFrame->OnMenuSelect(0);
  else
    pFrame->OnMenuSelect(MenuItemID(pAction));
}

// Qt reports no hover for a disabled item or a separator: with most styles
// it does not highlight them, and the last prompt would stay. The item under
// the pointer gives its prompt whether it is enabled or not, and an item
// that the style highlights although disabled (keys) gives its own as the
// menu repaints.
class MenuHighlightWatch : public QObject {
public:
  MenuHighlightWatch(QMenu* pMenu, CFrameWnd* pFrame) : QObject(pMenu), m_pMenu(pMenu), m_pFrame(pFrame) {
    pMenu->installEventFilter(this);
  }

  // What a hover report has shown already.
  void Seen(const QAction* pAction) { m_pLast = pAction; }

protected:
  bool eventFilter(QObject* pWatched, QEvent* pEvent) override {
    if (pWatched != m_pMenu) return false;
    const QAction* pItem = nullptr;
    switch (pEvent->type()) {
      case QEvent::Show:
      case QEvent::Hide: m_pLast = nullptr; return false;
      case QEvent::MouseMove:
        pItem = m_pMenu->actionAt(static_cast<QMouseEvent*>(pEvent)->position().toPoint());
        if (pItem != nullptr && pItem->isEnabled() && !pItem->isSeparator()) return false;  // hovered
        break;
      case QEvent::Paint: pItem = m_pMenu->activeAction(); break;
      default: return false;
    }
    if (pItem != nullptr && pItem != m_pLast) {
      m_pLast = pItem;
      SelectMenuItem(m_pFrame, pItem);
    }
    return false;
  }

private:
  QMenu* m_pMenu;
  CFrameWnd* m_pFrame;
  const QAction* m_pLast = nullptr;
};

// A title of the menu bar highlighted in its keyboard mode, with no menu
// open, blanks the message pane; the pane shows the idle text again as the
// mode ends. (Under the pointer alone a title changes nothing.)
class MenuBarHighlightWatch : public QObject {
public:
  MenuBarHighlightWatch(QMenuBar* pBar, CFrameWnd* pFrame) : QObject(pBar), m_pBar(pBar), m_pFrame(pFrame) {
    pBar->installEventFilter(this);
    // The bar reports its menus' items as hovered too.
    QObject::connect(pBar, &QMenuBar::hovered, this, [this](QAction* pAction) {
      if (m_pBar->hasFocus() && m_pBar->actions().contains(pAction)) ShowTitle();
    });
  }

protected:
  bool eventFilter(QObject* pWatched, QEvent* pEvent) override {
    if (pWatched != m_pBar) return false;
    const bool bTitle = m_pBar->activeAction() != nullptr;
    if (pEvent->type() == QEvent::FocusIn && bTitle) ShowTitle();
    // The highlight goes as the bar sends an empty status tip, or loses the
    // focus.
    if ((pEvent->type() == QEvent::StatusTip || pEvent->type() == QEvent::FocusOut) && !bTitle && m_bTitleShown) {
      m_bTitleShown = false;
      m_pFrame->OnMenuSelect(0);
    }
    return false;
  }

private:
  void ShowTitle() {
    m_bTitleShown = true;
    m_pFrame->OnMenuSelect(0, MF_POPUP);
  }

  QMenuBar* m_pBar;
  CFrameWnd* m_pFrame;
  bool m_bTitleShown = false;
};

void ConnectPopup(QMenu* pMenu, CFrameWnd* pFrame) {
  // Until an item is highlighted, only the menu's title is.
  QObject::connect(pMenu, &QMenu::aboutToShow, pMenu, [pMenu, pFrame] {
    pFrame->OnInitMenuPopup(CMenu::FromHandle(ToMenuHandle(pMenu)));
    pFrame->OnMenuSelect(0, MF_POPUP);
  });
  ShowMenuPrompts(pMenu, pFrame);
}

QMenu* MakePopup(QWidget* pParent, const CMenuItemTemplate& item, CFrameWnd* pFrame) {
  auto* pMenu = new QMenu(orlix::qt::ToQString(item.m_strText), pParent);
  pMenu->setStyle(pParent->style());  // the bar's, which lets keys highlight disabled items
  pMenu->menuAction()->setEnabled(!item.IsGrayed() && !item.IsDisabled());
  ConnectPopup(pMenu, pFrame);
  BuildPopup(pMenu, item.m_items, pFrame);
  return pMenu;
}

void BuildPopup(QMenu* pMenu, const std::vector<CMenuItemTemplate>& items, CFrameWnd* pFrame) {
  CMenu* pWrapper = CMenu::FromHandle(ToMenuHandle(pMenu));
  for (const CMenuItemTemplate& item : items) {
    if (item.IsPopup()) {
      pMenu->addMenu(MakePopup(pMenu, item, pFrame));
    } else if (item.IsSeparator()) {
      pWrapper->AppendMenu(MF_SEPARATOR);
    } else {
      pWrapper->AppendMenu(MF_STRING | (item.IsGrayed() ? MF_GRAYED : 0) | (item.IsChecked() ? MF_CHECKED : 0),
                           item.m_nID, item.m_strText);
    }
  }
}

}  // namespace

void ShowMenuPrompts(QMenu* pMenu, CFrameWnd* pFrame) {
  auto* pWatch = new MenuHighlightWatch(pMenu, pFrame);
  QObject::connect(pMenu, &QMenu::hovered, pMenu, [pFrame, pWatch](QAction* pAction) {
    pWatch->Seen(pAction);
    SelectMenuItem(pFrame, pAction);
  });
  QObject::connect(pMenu, &QMenu::aboutToHide, pMenu, [pFrame] { pFrame->OnMenuSelect(0); });
}

void BuildMenuBarItems(QMenuBar* pBar, const CMenuTemplate& menu, CFrameWnd* pFrame) {
  new MenuBarHighlightWatch(pBar, pFrame);
  for (const CMenuItemTemplate& item : menu.m_items) {
    if (item.IsPopup()) {
      pBar->addMenu(MakePopup(pBar, item, pFrame));
    } else if (!item.IsSeparator()) {
      CMenu::FromHandle(ToMenuHandle(pBar))
          ->AppendMenu(MF_STRING | (item.IsGrayed() ? MF_GRAYED : 0), item.m_nID, item.m_strText);
    }
  }
}

}  // namespace orlix::qt
