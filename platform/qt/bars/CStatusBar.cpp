#include "platform/qt/bars/CStatusBar.h"

#include <QContextMenuEvent>
#include <QLabel>
#include <QStatusBar>

#include "platform/core/CCmdUI.h"
#include "platform/core/CFrameWnd.h"
#include "platform/core/resources/Resources.h"
#include "platform/qt/accessibility/AccessibleRole.h"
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
    pEvent->accept();
  }
};

// A pane during the update pass: disabled panes show no text.
class CStatusPaneCmdUI : public CCmdUI {
public:
  CStatusBar* m_pBar = nullptr;
  void Enable(BOOL bOn) override {
    CCmdUI::Enable(bOn);
    m_pBar->SetPaneEnabled(static_cast<int>(m_nIndex), bOn);
  }
  void SetText(LPCTSTR lpszText) override {
    CCmdUI::SetText(lpszText);
    m_pBar->SetPaneText(static_cast<int>(m_nIndex), lpszText);
  }
};

}  // namespace

IMPLEMENT_DYNAMIC(CStatusBar, CControlBar)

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
  if (pBar == nullptr || nIDCount < 0 || (nIDCount > 0 && lpIDArray == nullptr)) return FALSE;
  for (Pane& pane : m_panes) delete pane.pLabel;
  m_panes.clear();
  BOOL bResult = TRUE;
  for (int i = 0; i < nIDCount; ++i) {
    Pane pane;
    pane.nID = lpIDArray[i];
    if (pane.nID != ID_SEPARATOR && !AfxLoadString(pane.nID, pane.strText)) bResult = FALSE;
    pane.pLabel = new QLabel(ToQString(pane.strText), pBar);
    pane.pLabel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    if (pane.nID == ID_SEPARATOR) {
      pane.pLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
      // Screen readers look for the program's messages in a status bar.
      orlix::qt::SetAccessibleRole(pane.pLabel, QAccessible::StatusBar);
      pBar->addWidget(pane.pLabel, 1);
    } else {
      // An indicator keeps the width of its text while it shows none.
      pane.pLabel->setAlignment(Qt::AlignCenter);
      int nWidth = pane.pLabel->fontMetrics().horizontalAdvance(pane.pLabel->text()) + 12;
      pane.pLabel->setMinimumWidth(nWidth);
      pBar->addPermanentWidget(pane.pLabel);
    }
    m_panes.push_back(pane);
  }
  return bResult;
}

UINT CStatusBar::GetItemID(int nIndex) const {
  return nIndex >= 0 && nIndex < GetCount() ? m_panes[static_cast<size_t>(nIndex)].nID : 0;
}

int CStatusBar::CommandToIndex(UINT nIDFind) const {
  for (int i = 0; i < GetCount(); ++i) {
    if (m_panes[static_cast<size_t>(i)].nID == nIDFind) return i;
  }
  return -1;
}

BOOL CStatusBar::SetPaneText(int nIndex, LPCTSTR lpszNewText, BOOL /*bUpdate*/) {
  if (nIndex < 0 || nIndex >= GetCount()) return FALSE;
  Pane& pane = m_panes[static_cast<size_t>(nIndex)];
  pane.strText = lpszNewText;
  RefreshPane(nIndex);
  return TRUE;
}

CString CStatusBar::GetPaneText(int nIndex) const {
  return nIndex >= 0 && nIndex < GetCount() ? m_panes[static_cast<size_t>(nIndex)].strText : CString();
}

CString CStatusBar::GetPaneDisplayText(int nIndex) const {
  QLabel* pLabel = GetPaneWidget(nIndex);
  return pLabel ? ToCString(pLabel->text()) : CString();
}

void CStatusBar::SetPaneEnabled(int nIndex, BOOL bEnabled) {
  if (nIndex < 0 || nIndex >= GetCount()) return;
  Pane& pane = m_panes[static_cast<size_t>(nIndex)];
  // The update pass enables each pane again and again; its label already
  // shows what the unchanged state says.
  if (pane.bDisabled == !bEnabled) return;
  pane.bDisabled = !bEnabled;
  RefreshPane(nIndex);
}

void CStatusBar::RefreshPane(int nIndex) {
  Pane& pane = m_panes[static_cast<size_t>(nIndex)];
  if (pane.pLabel == nullptr) return;
  QString text = pane.bDisabled ? QString() : ToQString(pane.strText);
  if (pane.pLabel->text() != text) pane.pLabel->setText(text);
}

QLabel* CStatusBar::GetPaneWidget(int nIndex) const {
  return nIndex >= 0 && nIndex < GetCount() ? m_panes[static_cast<size_t>(nIndex)].pLabel : nullptr;
}

void CStatusBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL /*bDisableIfNoHndler*/) {
  CStatusPaneCmdUI state;
  state.m_pBar = this;
  state.m_pOther = this;
  state.m_nIndexMax = static_cast<UINT>(GetCount());
  for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; ++state.m_nIndex) {
    state.m_nID = m_panes[state.m_nIndex].nID;
    if (state.m_nID == ID_SEPARATOR) continue;  // the message pane is the frame's
    // Panes without an update handler keep showing their text.
    state.DoUpdate(pTarget, FALSE);
  }
}
