/*
 * Shows a status bar's panes as labels in a Qt status bar. m_panes holds the numbers, texts and
 * states, and m_labels holds the label of each pane at the same index. SetIndicators builds both;
 * after that a changed pane comes back through the callback given in the constructor, and
 * RefreshPane copies its shown text to the label. The frame's update pass enters by OnUpdateCmdUI.
 */
#include "platform/qt/bars/CStatusBar.h"

#include <QContextMenuEvent>
#include <QLabel>
#include <QStatusBar>

#include "platform/core/CFrameWnd.h"
#include "platform/qt/accessibility/AccessibleRole.h"
#include "platform/qt/bars/LockKeyWatch.h"
#include "platform/qt/strings/QtStrings.h"
#include "platform/qt/windows/WidgetPeer.h"
#include "platform/qt/windows/WindowBridge.h"

using orlix::qt::ToCString;
using orlix::qt::ToQString;

namespace {

class StatusBarWidget : public orlix::qt::WindowBridge<QStatusBar> {
public:
  using WindowBridge::WindowBridge;

protected:
  void contextMenuEvent(QContextMenuEvent* pEvent) override {
    if (auto* pBar = static_cast<CStatusBar*>(orlix::qt::WindowOf(this)))
      pBar->ShowBarsMenu({pEvent->globalPos().x(), pEvent->globalPos().y()});
    // Accepting keeps the event from going on to the parent widget, which could open a second
    // menu.
    pEvent->accept();
  }
};

}  // namespace

IMPLEMENT_DYNAMIC(CStatusBar, CControlBar)

CStatusBar::CStatusBar() : m_panes([this](int nIndex) { RefreshPane(nIndex); }) {}

CStatusBar::~CStatusBar() = default;

BOOL CStatusBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID) {
  return FinishCreate(pParentWnd, dwStyle, nID, "Status Bar");
}

std::unique_ptr<CWindowPeer> CStatusBar::CreatePeer(const CREATESTRUCT& cs) {
  auto* pBar = new StatusBarWidget(orlix::qt::ToWidget(cs.hwndParent));
  pBar->setSizeGripEnabled(true);
  return orlix::qt::AdoptWidget(pBar, cs);
}

BOOL CStatusBar::SetIndicators(const UINT* lpIDArray, int nIDCount) {
  auto* pBar = qobject_cast<QStatusBar*>(orlix::qt::WidgetOf(*this));
  // The list is checked before anything is deleted, so a refused one leaves the present panes as
  // they are.
  if (pBar == nullptr || !CStatusPanes::IsIndicatorList(lpIDArray, nIDCount)) return FALSE;
  for (QLabel* pLabel : m_labels) delete pLabel;
  // Emptied before m_panes changes, so that a RefreshPane called meanwhile finds no label instead
  // of a deleted one.
  m_labels.clear();
  const BOOL bResult = m_panes.SetIndicators(lpIDArray, nIDCount);
  for (int i = 0; i < m_panes.GetCount(); ++i) {
    // The watch starts only once a bar has a lock-key pane; further calls do nothing.
    if (AfxLockKeyOfIndicator(m_panes.GetItemID(i)) != 0) orlix::qt::WatchLockKeysForPanes();
    auto* pLabel = new QLabel(ToQString(m_panes.GetPaneText(i)), pBar);
    pLabel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    if (m_panes.IsMessagePane(i)) {
      pLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
      // Screen readers look for the program's messages in a status bar.
      orlix::qt::SetAccessibleRole(pLabel, QAccessible::StatusBar);
      pBar->addWidget(pLabel, 1);
    } else {
      // An indicator keeps the width of its text while it shows none.
      pLabel->setAlignment(Qt::AlignCenter);
      // The width is measured here, while the label still has its text: a text 20 pixels wide
      // reserves 32.
      int nWidth = pLabel->fontMetrics().horizontalAdvance(pLabel->text()) + 12;
      pLabel->setMinimumWidth(nWidth);
      pBar->addPermanentWidget(pLabel);
    }
    m_labels.push_back(pLabel);
  }
  return bResult;
}

BOOL CStatusBar::SetPaneText(int nIndex, LPCTSTR lpszNewText, BOOL /*bUpdate*/) {
  return m_panes.SetPaneText(nIndex, lpszNewText);
}

CString CStatusBar::GetPaneDisplayText(int nIndex) const {
  QLabel* pLabel = GetPaneWidget(nIndex);
  return pLabel ? ToCString(pLabel->text()) : CString();
}

void CStatusBar::RefreshPane(int nIndex) {
  QLabel* pLabel = GetPaneWidget(nIndex);
  // A pane has no label while SetIndicators is still building them.
  if (pLabel == nullptr) return;
  const QString text = ToQString(m_panes.GetShownText(nIndex));
  if (pLabel->text() != text) pLabel->setText(text);
}

QLabel* CStatusBar::GetPaneWidget(int nIndex) const {
  return nIndex >= 0 && nIndex < static_cast<int>(m_labels.size()) ? m_labels[static_cast<size_t>(nIndex)] : nullptr;
}

void CStatusBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL /*bDisableIfNoHndler*/) { m_panes.UpdatePanes(pTarget, this); }
