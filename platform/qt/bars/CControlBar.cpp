/*
 * Creates a control bar's window, titles it and joins it to the frame it docks in. CStatusBar and
 * CToolBar go through FinishCreate from their own Create functions. The dock site found there
 * serves the later calls: the bars menu is built from it, and the destructor takes the bar out of
 * it.
 */
#include "platform/core/CControlBar.h"

#include <QMenu>
#include <QToolBar>
#include <QWidget>

#include "platform/core/CFrameWnd.h"
#include "platform/core/resources/Resources.h"
#include "platform/qt/strings/QtStrings.h"
#include "platform/qt/windows/FramePeer.h"
#include "platform/qt/windows/WidgetHandle.h"

using orlix::qt::ToQString;
using orlix::qt::WidgetOf;

namespace {
constexpr DWORD kBarStyleBits = 0x0040FFFFu;  // CBRS_* bits of a bar style word
}

IMPLEMENT_DYNAMIC(CControlBar, CWnd)

BEGIN_MESSAGE_MAP(CControlBar, CWnd)
END_MESSAGE_MAP()

CControlBar::~CControlBar() {
  // The frame was given a plain pointer in FinishCreate, so it has to drop it before the bar is
  // gone.
  if (m_pDockSite != nullptr) m_pDockSite->RemoveControlBar(this);
}

BOOL CControlBar::FinishCreate(CWnd* pParentWnd, DWORD dwStyle, UINT nID, LPCTSTR lpszDefaultTitle) {
  if (pParentWnd == nullptr || pParentWnd->m_hWnd == nullptr || m_hWnd != nullptr) return FALSE;
  m_dwBarStyle = dwStyle & kBarStyleBits;
  if (pParentWnd->IsKindOf(RUNTIME_CLASS(CFrameWnd))) m_pDockSite = static_cast<CFrameWnd*>(pParentWnd);
  if (!CWnd::CreateEx(0, nullptr, nullptr, (dwStyle & ~kBarStyleBits) | WS_CHILD, CRect(0, 0, 0, 0), pParentWnd, nID)) {
    // A dock site left here would make the destructor remove a bar that was never added.
    m_pDockSite = nullptr;
    return FALSE;
  }
  if (m_pDockSite != nullptr) {
    const QString title = ToQString(lpszDefaultTitle);
    int nSameTitle = 0;
    for (CControlBar* pBar : m_pDockSite->GetControlBars())
      if (pBar->m_hWnd != nullptr && WidgetOf(*pBar)->windowTitle().startsWith(title)) ++nSameTitle;
    // The bar is not in the list yet, so it doesn't count itself: with two live bars titled from
    // "Toolbar", the third becomes "Toolbar 3". A title the window already has stays.
    if (WidgetOf(*this)->windowTitle().isEmpty())
      WidgetOf(*this)->setWindowTitle(nSameTitle == 0 ? title : QStringLiteral("%1 %2").arg(title).arg(nSameTitle + 1));
    m_pDockSite->AddControlBar(this);
  }
  return TRUE;
}

void CControlBar::ShowBarsMenu(POINT ptScreen) {
  if (m_pDockSite == nullptr || m_hWnd == nullptr) return;
  QMenu* pMenu = orlix::qt::CreateControlBarMenu(*m_pDockSite, WidgetOf(*this));
  // popup returns at once, so the menu has to delete itself when it closes.
  pMenu->setAttribute(Qt::WA_DeleteOnClose);
  pMenu->popup(QPoint(ptScreen.x, ptScreen.y));
}

BOOL CControlBar::LoadTitle(UINT nIDString) {
  CString strPrompt;
  CString strTitle;
  if (m_hWnd == nullptr || !AfxLoadPrompt(nIDString, strPrompt, strTitle) || strTitle.IsEmpty()) return FALSE;
  m_nIDTitle = nIDString;
  SetWindowText(strTitle);
  return TRUE;
}

void CControlBar::SetBarStyle(DWORD dwStyle) { m_dwBarStyle = dwStyle & kBarStyleBits; }

void CControlBar::EnableDocking(DWORD dwDockStyle) { m_dwDockStyle = dwDockStyle & CBRS_ALIGN_ANY; }
