/*
 * Binds a window object to the peer that does the real window work, and routes messages and
 * commands to the object's handlers. CreateEx obtains the peer, Attach enters its handle in one
 * shared map, and Detach undoes both when the window goes. Messages pass through DispatchMessage
 * and OnWndMsg to the message map, with their default processing carried along so that Default()
 * can run it at most once. Without a peer, calls such as ShowWindow and SetWindowText do nothing.
 * PostNcDestroy may delete the object, so members must not be touched after it.
 */
#include "platform/core/CWnd.h"

#include <unordered_map>

#include "platform/core/CCmdUI.h"
#include "platform/core/CFrameWnd.h"
#include "platform/core/WindowCommandHandlers.h"
#include "platform/core/WindowSystem.h"

namespace {

// The map does not own the objects; an entry lives from Attach to Detach. It is built on first
// use, whatever the order of static initialisation.
std::unordered_map<HWND, CWnd*>& WindowMap() {
  static std::unordered_map<HWND, CWnd*> map;
  return map;
}

}  // namespace

IMPLEMENT_DYNAMIC(CWnd, CCmdTarget)

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
END_MESSAGE_MAP()

CWnd::~CWnd() {
  // Detaching first takes the handle out of the map, so FromHandle cannot return a half-destroyed
  // object while the window is being destroyed.
  if (m_pPeer != nullptr) Detach()->Destroy();
}

CWnd* CWnd::FromHandle(HWND hWnd) {
  auto it = WindowMap().find(hWnd);
  return it == WindowMap().end() ? nullptr : it->second;
}

// The peer must not be null; its handle is read at once.
void CWnd::Attach(std::unique_ptr<CWindowPeer> pPeer) {
  m_pPeer = std::move(pPeer);
  m_hWnd = m_pPeer->GetHandle();
  WindowMap()[m_hWnd] = this;
}

std::unique_ptr<CWindowPeer> CWnd::Detach() {
  if (m_hWnd != nullptr) WindowMap().erase(m_hWnd);
  m_hWnd = nullptr;
  // The move leaves m_pPeer null, which is how the other methods know the window is gone.
  return std::move(m_pPeer);
}

void CWnd::OnPeerDestroyed() {
  Detach();
  PostNcDestroy();  // may delete this
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT& /*cs*/) { return TRUE; }

BOOL CWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                  UINT nID, void* pContext) {
  return CreateEx(0, lpszClassName, lpszWindowName, dwStyle | WS_CHILD, rect, pParentWnd, nID, pContext);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                    CWnd* pParentWnd, UINT nID, LPVOID lpParam) {
  CREATESTRUCT cs;
  cs.dwExStyle = dwExStyle;
  cs.lpszClass = lpszClassName;
  cs.lpszName = lpszWindowName;
  cs.style = static_cast<LONG>(dwStyle);
  cs.x = rect.left;
  cs.y = rect.top;
  // The rectangle's edges become a size: left 10 and right 110 give a width of 100.
  cs.cx = rect.right - rect.left;
  cs.cy = rect.bottom - rect.top;
  cs.hwndParent = pParentWnd ? pParentWnd->m_hWnd : nullptr;
  // The menu field carries the child's ID as a number, not a pointer to follow.
  cs.hMenu = reinterpret_cast<void*>(static_cast<std::uintptr_t>(nID));
  cs.lpCreateParams = lpParam;
  // A refused or failed creation ends the object's window life as a
  // destroyed window would: self-owning windows delete themselves.
  if (!PreCreateWindow(cs)) {
    PostNcDestroy();
    return FALSE;
  }
  // Styles are taken from cs, not the arguments, because PreCreateWindow may have changed them.
  // The parent is kept from the argument, so a changed cs.hwndParent does not alter
  // GetParentFrame's route.
  m_dwStyle = static_cast<DWORD>(cs.style);
  m_dwExStyle = cs.dwExStyle;
  m_nID = nID;
  m_pParentWnd = pParentWnd;
  std::unique_ptr<CWindowPeer> pPeer = CreatePeer(cs);
  if (pPeer == nullptr) {
    PostNcDestroy();
    return FALSE;
  }
  Attach(std::move(pPeer));
  // Sent only once the peer is attached, so OnCreate can already use the window. A class with no
  // WM_CREATE entry leaves the result at 0, and creation goes on.
  if (DispatchMessage(WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs), {}) == -1) {
    DestroyWindow();  // may delete this
    return FALSE;
  }
  // A visible top-level window is shown only after OnCreate has succeeded; child windows are not
  // shown here.
  if ((m_dwStyle & WS_CHILD) == 0 && (m_dwStyle & WS_VISIBLE) != 0) m_pPeer->Show(SW_SHOWNOACTIVATE);
  return TRUE;
}

std::unique_ptr<CWindowPeer> CWnd::CreatePeer(const CREATESTRUCT& cs) {
  CWindowSystem* pSystem = AfxGetWindowSystem();
  return pSystem != nullptr ? pSystem->CreateWindowPeer(*this, cs) : nullptr;
}

BOOL CWnd::DestroyWindow() {
  if (m_pPeer == nullptr) return FALSE;
  m_pPeer->Destroy();  // OnPeerDestroyed detaches and may delete this
  return TRUE;
}

BOOL CWnd::ShowWindow(int nCmdShow) {
  if (m_pPeer == nullptr) return FALSE;
  // The peer reports whether the window was visible before the call; the style bit is then kept in
  // step for GetStyle.
  BOOL bWasVisible = m_pPeer->Show(nCmdShow);
  if (nCmdShow == SW_HIDE)
    m_dwStyle &= ~static_cast<DWORD>(WS_VISIBLE);
  else
    m_dwStyle |= WS_VISIBLE;
  return bWasVisible;
}

BOOL CWnd::IsShown() const { return m_pPeer != nullptr && m_pPeer->IsShown(); }

void CWnd::InvalidateRect(LPCRECT lpRect, BOOL /*bErase*/) {
  // Every paint erases the background first, so bErase needs no state.
  if (m_pPeer != nullptr) m_pPeer->Invalidate(lpRect);
}

void CWnd::UpdateWindow() {
  if (m_pPeer != nullptr) m_pPeer->Update();
}

void CWnd::GetClientRect(LPRECT lpRect) const {
  if (lpRect == nullptr) return;
  *lpRect = m_pPeer != nullptr ? m_pPeer->GetClientRect() : RECT{};
}

void CWnd::MoveWindow(int x, int y, int nWidth, int nHeight, BOOL /*bRepaint*/) {
  // Position and size become edges: 10, 20, 100, 50 gives the rectangle 10, 20, 110, 70.
  if (m_pPeer != nullptr) m_pPeer->Move(RECT{x, y, x + nWidth, y + nHeight});
}

void CWnd::MoveWindow(LPCRECT lpRect, BOOL bRepaint) {
  if (lpRect != nullptr)
    MoveWindow(lpRect->left, lpRect->top, lpRect->right - lpRect->left, lpRect->bottom - lpRect->top, bRepaint);
}

CWnd* CWnd::SetFocus() {
  // Read before the focus moves, or the new holder would be returned as the old one.
  CWnd* pOld = GetFocus();
  if (m_pPeer != nullptr) m_pPeer->SetFocus();
  return pOld;
}

CWnd* CWnd::GetFocus() {
  CWindowSystem* pSystem = AfxGetWindowSystem();
  return pSystem != nullptr ? FromHandle(pSystem->GetFocus()) : nullptr;
}

void CWnd::SetWindowText(LPCTSTR lpszString) {
  if (m_pPeer != nullptr) m_pPeer->SetText(CString(lpszString));
}

void CWnd::GetWindowText(CString& rString) const { rString = GetWindowText(); }

CString CWnd::GetWindowText() const { return m_pPeer != nullptr ? m_pPeer->GetText() : CString(); }

CFrameWnd* CWnd::GetParentFrame() const {
  for (CWnd* p = m_pParentWnd; p != nullptr; p = p->m_pParentWnd) {
    if (p->IsKindOf(RUNTIME_CLASS(CFrameWnd))) return static_cast<CFrameWnd*>(p);
  }
  return nullptr;
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  // The empty default makes Default() do nothing for a message sent this way, and an unhandled one
  // returns 0.
  return DispatchMessage(message, wParam, lParam, {});
}

LRESULT CWnd::DispatchMessage(UINT message, WPARAM wParam, LPARAM lParam, std::function<void()> fnDefault) {
  // The record lives on the stack and links back through pPrevious, so a message sent from inside
  // a handler gets its own default and the outer one is restored afterwards.
  CurrentMessage current{message, &fnDefault, FALSE};
  CurrentMessage* pPrevious = m_pCurrentMsg;
  m_pCurrentMsg = &current;
  LRESULT result = 0;
  BOOL bHandled = OnWndMsg(message, wParam, lParam, &result);
  // The handler may have destroyed the window and its object; only the
  // locals are safe to touch unless the object is still registered.
  if (!bHandled && !current.bDefaultDone && fnDefault) fnDefault();
  if (m_pCurrentMsg == &current) m_pCurrentMsg = pPrevious;
  return result;
}

LRESULT CWnd::Default() {
  if (m_pCurrentMsg == nullptr || m_pCurrentMsg->bDefaultDone) return 0;
  // Marked before the call, so neither a nested Default() nor DispatchMessage runs the same
  // processing again.
  m_pCurrentMsg->bDefaultDone = TRUE;
  if (*m_pCurrentMsg->pfnDefault) (*m_pCurrentMsg->pfnDefault)();
  return 0;
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM /*lParam*/) {
  const UINT nID = LOWORD(static_cast<DWORD>(wParam));
  // A command its update handler disables now is not run, wherever it came
  // from; it counts as handled.
  CCmdUI state;
  state.m_nID = nID;
  state.DoUpdate(this, FALSE);
  if (!state.m_bEnabled) return TRUE;
  return OnCmdMsg(nID, CN_COMMAND, nullptr, nullptr);
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
  if (message == WM_COMMAND) {
    BOOL bDone = OnCommand(wParam, lParam);
    // The result says whether the command was handled, while the TRUE returned below says the
    // message was, so no default processing follows for WM_COMMAND.
    if (pResult) *pResult = bDone;
    return TRUE;
  }
  const AFX_MSGMAP_ENTRY* pEntry = AfxFindMessageEntry(GetMessageMap(), message, 0, 0);
  if (pEntry == nullptr) return FALSE;
  LRESULT result = 0;
  // The entry's signature picks the pointer type to call through, and so how wParam and lParam are
  // unpacked. A new handler shape needs its own case here; an unknown one counts as unhandled.
  // Handlers without a return value leave the result at 0.
  switch (pEntry->nSig) {
    case AfxSig_is: result = (this->*pEntry->pfn.pfn_is)(reinterpret_cast<LPCREATESTRUCT>(lParam)); break;
    case AfxSig_vwww:
      (this->*pEntry->pfn.pfn_vwww)(static_cast<UINT>(wParam), LOWORD(static_cast<DWORD>(lParam)),
                                    HIWORD(static_cast<DWORD>(lParam)));
      break;
    // Two sizes share lParam, the width in the low word: 0x02580320 gives 800 by 600.
    case AfxSig_vwii:
      (this->*pEntry->pfn.pfn_vwii)(static_cast<UINT>(wParam), LOWORD(static_cast<DWORD>(lParam)),
                                    HIWORD(static_cast<DWORD>(lParam)));
      break;
    case AfxSig_vv: (this->*pEntry->pfn.pfn_vv)(); break;
    default: return FALSE;
  }
  if (pResult) *pResult = result;
  return TRUE;
}

// Default() returns 0, never the -1 that would make CreateEx destroy the window.
int CWnd::OnCreate(LPCREATESTRUCT /*lpCreateStruct*/) { return static_cast<int>(Default()); }

void CWnd::OnKeyDown(UINT /*nChar*/, UINT /*nRepCnt*/, UINT /*nFlags*/) { Default(); }

void CWnd::OnSize(UINT /*nType*/, int /*cx*/, int /*cy*/) { Default(); }

void CWnd::OnHelpFinder() {
  // Does nothing until a help handler is installed.
  if (CFrameHelpHandler* pHelp = AfxGetFrameHelpHandler()) pHelp->ShowContents();
}
