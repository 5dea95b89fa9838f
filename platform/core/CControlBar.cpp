/*
 * Ties a bar's window to the frame that holds it. FinishCreate makes the window, titles it if it
 * has no text and enters it in the frame's list; the destructor takes it out again through
 * m_pDockSite. A parent that is not a CFrameWnd leaves that pointer null, and the bar then gets no
 * default title and no bars' menu.
 */
#include "platform/core/CControlBar.h"

#include <vector>

#include "platform/core/CFrameWnd.h"
#include "platform/core/ControlBarStyle.h"
#include "platform/core/ControlBarTitle.h"
#include "platform/core/resources/Resources.h"

IMPLEMENT_DYNAMIC(CControlBar, CWnd)

BEGIN_MESSAGE_MAP(CControlBar, CWnd)
END_MESSAGE_MAP()

CControlBar::~CControlBar() {
  if (m_pDockSite != nullptr) m_pDockSite->RemoveControlBar(this);
}

BOOL CControlBar::FinishCreate(CWnd* pParentWnd, DWORD dwStyle, UINT nID, LPCTSTR lpszDefaultTitle) {
  if (pParentWnd == nullptr || pParentWnd->m_hWnd == nullptr || m_hWnd != nullptr) return FALSE;
  m_dwBarStyle = AfxBarStyleBits(dwStyle);
  if (pParentWnd->IsKindOf(RUNTIME_CLASS(CFrameWnd))) m_pDockSite = static_cast<CFrameWnd*>(pParentWnd);
  if (!CWnd::CreateEx(0, nullptr, nullptr, AfxBarWindowStyle(dwStyle), CRect(0, 0, 0, 0), pParentWnd, nID)) {
    // The frame has not listed the bar yet, so the destructor must not ask it for a removal.
    m_pDockSite = nullptr;
    return FALSE;
  }
  if (m_pDockSite != nullptr) {
    // Collected before AddControlBar, from bars that have a window, to number the default title.
    std::vector<CString> titles;
    for (CControlBar* pBar : m_pDockSite->GetControlBars())
      if (pBar->m_hWnd != nullptr) titles.push_back(pBar->GetWindowText());
    if (GetWindowText().IsEmpty()) SetWindowText(AfxDefaultBarTitle(lpszDefaultTitle, titles));
    m_pDockSite->AddControlBar(this);
  }
  return TRUE;
}

void CControlBar::ShowBarsMenu(POINT ptScreen) {
  if (m_pDockSite != nullptr && m_hWnd != nullptr && m_pDockSite->GetPeer() != nullptr)
    m_pDockSite->FramePeer()->ShowBarsMenu(*this, ptScreen);
}

BOOL CControlBar::LoadTitle(UINT nIDString) {
  CString strPrompt;
  CString strTitle;
  // Every check comes before the first change, so a failed call keeps the old title and its
  // number.
  if (m_hWnd == nullptr || !AfxLoadPrompt(nIDString, strPrompt, strTitle) || strTitle.IsEmpty()) return FALSE;
  m_nIDTitle = nIDString;
  SetWindowText(strTitle);
  return TRUE;
}

void CControlBar::SetBarStyle(DWORD dwStyle) { m_dwBarStyle = AfxBarStyleBits(dwStyle); }

void CControlBar::EnableDocking(DWORD dwDockStyle) { m_dwDockStyle = dwDockStyle & CBRS_ALIGN_ANY; }
