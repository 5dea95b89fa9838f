/*
 * Joins a tool bar's item data, held in m_buttons, to the peer that shows it. The window has to be
 * created before buttons are set, as SetButtons fails without a peer; bitmap and image size can be
 * taken earlier. Changes go into m_buttons first and the peer is told afterwards. Enabled and
 * checked states live in the peer: the update pass writes them and GetButtonStyle reads them back.
 * The docking frame, where there is one, receives the hover prompts, close requests and requests
 * for an idle update.
 */
#include "platform/core/CToolBar.h"

#include <algorithm>

#include "platform/core/CCmdUI.h"
#include "platform/core/CFrameWnd.h"
#include "platform/core/ControlBarStyle.h"
#include "platform/core/WindowSystem.h"

namespace {

// A button during the update pass.
class CToolButtonCmdUI : public CCmdUI {
public:
  // Borrowed from the bar; OnUpdateCmdUI sets it before any handler can run.
  CToolBarPeer* m_pPeer = nullptr;
  void Enable(BOOL bOn) override {
    CCmdUI::Enable(bOn);
    m_pPeer->EnableButton(static_cast<int>(m_nIndex), bOn);
  }
  void SetCheck(int nCheck) override {
    CCmdUI::SetCheck(nCheck);
    m_pPeer->CheckButton(static_cast<int>(m_nIndex), nCheck != 0 ? TRUE : FALSE);
  }
};

}  // namespace

IMPLEMENT_DYNAMIC(CToolBar, CControlBar)

CToolBar::CToolBar() = default;
CToolBar::~CToolBar() = default;

BOOL CToolBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID) {
  return CreateEx(pParentWnd, 0, dwStyle, CRect(0, 0, 0, 0), nID);
}

BOOL CToolBar::CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle, DWORD dwStyle, CRect /*rcBorders*/, UINT nID) {
  // Stored before the window is made, so GetToolBarCtrlStyle already answers with it during
  // creation.
  m_dwCtrlStyle = dwCtrlStyle;
  return FinishCreate(pParentWnd, dwStyle, nID, "Toolbar");
}

std::unique_ptr<CWindowPeer> CToolBar::CreatePeer(const CREATESTRUCT& cs) {
  CWindowSystem* pSystem = AfxGetWindowSystemToCreate("CToolBar");
  return pSystem != nullptr ? pSystem->CreateToolBarPeer(*this, cs) : nullptr;
}

// The cast is unchecked: it relies on CreatePeer having made the peer through CreateToolBarPeer.
// Null while the bar has no peer.
CToolBarPeer* CToolBar::ToolPeer() const { return static_cast<CToolBarPeer*>(GetPeer()); }

void CToolBar::EnableDocking(DWORD dwDockStyle) {
  CControlBar::EnableDocking(dwDockStyle);
  CToolBarPeer* pPeer = ToolPeer();
  if (pPeer == nullptr) return;
  // Without a dock site no frame narrows the edges, so any alignment is taken as the frame's
  // share.
  const DWORD dwFrameDockStyle = m_pDockSite != nullptr ? m_pDockSite->GetDockStyle() : CBRS_ALIGN_ANY;
  pPeer->SetDocking(AfxBarDockEdges(m_dwDockStyle, m_dwBarStyle, dwFrameDockStyle), m_dwDockStyle != 0);
}

BOOL CToolBar::LoadToolBar(UINT nIDResource) {
  std::vector<UINT> items;
  const CSize sizeBefore = m_buttons.GetImageSize();
  const BOOL bLoaded = m_buttons.LoadToolBar(nIDResource, items);
  // Told before bLoaded is looked at: a tool bar whose bitmap fails to load has already changed
  // the image size, and the peer must not keep the old one.
  if (m_buttons.GetImageSize() != sizeBefore && ToolPeer() != nullptr)
    ToolPeer()->SetImageSize(m_buttons.GetImageSize());
  // The buttons are built once, by SetButtons, with the bitmap's images.
  return bLoaded && SetButtons(items.data(), static_cast<int>(items.size()));
}

BOOL CToolBar::LoadBitmap(UINT nIDResource) {
  if (!m_buttons.LoadBitmap(nIDResource)) return FALSE;
  if (CToolBarPeer* pPeer = ToolPeer()) pPeer->RemakeButtons();
  return TRUE;
}

void CToolBar::SetSizes(CSize /*sizeButton*/, CSize sizeImage) {
  // The button size is ignored. A size without area is refused by m_buttons and does not reach the
  // peer.
  if (m_buttons.SetImageSize(sizeImage) && ToolPeer() != nullptr) ToolPeer()->SetImageSize(m_buttons.GetImageSize());
}

BOOL CToolBar::SetButtons(const UINT* lpIDArray, int nIDCount) {
  CToolBarPeer* pPeer = ToolPeer();
  // The peer is tested first, so a bar without a window keeps its items as they were.
  if (pPeer == nullptr || !m_buttons.SetItems(lpIDArray, nIDCount)) return FALSE;
  pPeer->RemakeButtons();
  return TRUE;
}

void CToolBar::OnButtonHover(UINT nID, bool bEnter) {
  if (!AfxBarShowsFlyBy(m_dwBarStyle) || m_pDockSite == nullptr) return;
  // Entering an item of command 0 has no prompt to show and brings back the idle message, just as
  // leaving does.
  if (bEnter && nID != 0)
    m_pDockSite->OnMenuSelect(nID);
  else
    m_pDockSite->ShowIdleMessage();
}

BOOL CToolBar::ShowsToolTip(const CString& strTip) const {
  return AfxBarShowsToolTip(m_dwBarStyle, strTip) ? TRUE : FALSE;
}

void CToolBar::OnCloseBox() {
  // A docking frame hides the bar itself, so the request goes through it; a bar without one hides
  // its own window.
  if (m_pDockSite != nullptr)
    m_pDockSite->ShowControlBar(this, FALSE, FALSE);
  else
    ShowWindow(SW_HIDE);
}

void CToolBar::OnButtonsRemade() {
  if (m_pDockSite != nullptr) m_pDockSite->ScheduleIdleUpdate();
}

int CToolBar::GetCount() const { return m_buttons.GetCount(); }

UINT CToolBar::GetItemID(int nIndex) const { return m_buttons.GetItemID(nIndex); }

int CToolBar::CommandToIndex(UINT nIDFind) const { return m_buttons.CommandToIndex(nIDFind); }

UINT CToolBar::GetButtonStyle(int nIndex) const {
  const CToolBarPeer* pPeer = ToolPeer();
  // The peer is asked about an index only if it is an item, no separator, and has a button there.
  // Otherwise the item counts as enabled and unchecked, so a bar without a window reports plain
  // buttons.
  const bool bButton = pPeer != nullptr && nIndex >= 0 && nIndex < GetCount() && !m_buttons.IsSeparator(nIndex) &&
                       pPeer->HasButton(nIndex);
  return m_buttons.GetButtonStyle(nIndex, !bButton || pPeer->IsButtonEnabled(nIndex),
                                  bButton && pPeer->IsButtonChecked(nIndex));
}

// Walks the items with one CToolButtonCmdUI, whose m_nIndex tells Enable and SetCheck which of the
// peer's buttons to change. Without a peer there is nothing to update.
void CToolBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) {
  CToolButtonCmdUI state;
  state.m_pPeer = ToolPeer();
  if (state.m_pPeer == nullptr) return;
  state.m_pOther = this;
  state.m_nIndexMax = static_cast<UINT>(GetCount());
  // An update handler may set the buttons anew: the bounds are read again.
  for (state.m_nIndex = 0;
       state.m_nIndex < std::min<size_t>(GetCount(), static_cast<size_t>(state.m_pPeer->GetButtonCount()));
       ++state.m_nIndex) {
    state.m_nID = m_buttons.GetItemID(static_cast<int>(state.m_nIndex));
    // Separators have no command to route, and an item may have no button in the peer to carry the
    // state.
    if (state.m_nID == ID_SEPARATOR || !state.m_pPeer->HasButton(static_cast<int>(state.m_nIndex))) continue;
    state.DoUpdate(pTarget, bDisableIfNoHndler);
  }
}
