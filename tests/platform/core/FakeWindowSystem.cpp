/*
 * Implements the peers that window objects talk to, without drawing anything. Except for dialogs,
 * a Create call makes a peer whose base takes the next handle and enters it with its parent in the
 * system's m_parents. Text, visibility and button states then live in the peer, while focus,
 * status text, tool bar rows and idle updates are written to the system, where a test can read
 * them. Peers keep a reference to the system, so it has to outlive them.
 */
#include "tests/platform/core/FakeWindowSystem.h"

#include <utility>
#include <vector>

#include "platform/core/CMenu.h"
#include "platform/core/CStatusBar.h"
#include "platform/core/CToolBar.h"
#include "platform/core/CWnd.h"

// Stays outside the unnamed namespace because the header names it as a friend, which gives it
// access to m_nLastHandle.
class FakePeerBase {
public:
  FakePeerBase(FakeWindowSystem& system, HWND hParent) : m_system(system) {
    // Incremented before use, so the first handle is 1 and not null.
    m_hWnd = reinterpret_cast<HWND>(static_cast<std::uintptr_t>(++system.m_nLastHandle));
    system.m_parents[m_hWnd] = hParent;
  }

  // The children go first; then the window's object hears that it has gone
  // (and may delete this peer).
  void DestroyWindow() {
    // Collected beforehand, because destroying a child erases its entry from m_parents and would
    // upset a loop over that map.
    std::vector<HWND> children;
    for (const auto& [hWnd, hParent] : m_system.m_parents)
      if (hParent == m_hWnd) children.push_back(hWnd);
    // Each child is looked up by handle only when its turn comes, so a handle that no longer leads
    // to a window is skipped.
    for (HWND hChild : children)
      if (CWnd* pChild = CWnd::FromHandle(hChild)) pChild->DestroyWindow();
    m_system.m_parents.erase(m_hWnd);
    // Must stay the last step, since no member may be touched once the peer may be gone.
    if (CWnd* pWnd = CWnd::FromHandle(m_hWnd)) pWnd->OnPeerDestroyed();
  }

  FakeWindowSystem& m_system;
  HWND m_hWnd;
  CString m_strText;
  BOOL m_bShown = FALSE;
};

namespace {

template <class Interface>
class FakePeer : public Interface, public FakePeerBase {
public:
  FakePeer(FakeWindowSystem& system, const CREATESTRUCT& cs) : FakePeerBase(system, cs.hwndParent) {
    m_strText = cs.lpszName != nullptr ? cs.lpszName : "";
    // Only a visible child starts out shown; a window without WS_CHILD stays hidden until Show,
    // even with WS_VISIBLE.
    m_bShown = (cs.style & WS_VISIBLE) != 0 && (cs.style & WS_CHILD) != 0;
  }

  HWND GetHandle() const override { return m_hWnd; }
  // Stores the new state and returns whether the window was shown before.
  BOOL Show(int nCmdShow) override { return std::exchange(m_bShown, nCmdShow != SW_HIDE ? TRUE : FALSE); }
  BOOL IsShown() const override { return m_bShown; }
  void Invalidate(LPCRECT) override {}
  void Update() override {}
  RECT GetClientRect() const override { return RECT{0, 0, 640, 480}; }
  void Move(const RECT&) override {}
  void SetFocus() override { m_system.m_hFocus = m_hWnd; }
  void SetText(const CString& strText) override { m_strText = strText; }
  CString GetText() const override { return m_strText; }
  void Destroy() override { DestroyWindow(); }
};

class FakeFramePeer : public FakePeer<CFramePeer> {
public:
  using FakePeer::FakePeer;

  CMenu* SetMenuBar(const CMenuTemplate&) override { return nullptr; }
  void SetIcon(const CIconGroup&) override {}
  void SetClientView(CWnd&) override {}
  void AddBar(CControlBar&) override {}
  void RemoveBar(CControlBar&) override {}
  // Only the latest call is kept: a plan for another edge overwrites this one.
  void LayOutToolBarRows(DWORD dwEdge, const CToolBarRowPlan<CControlBar>& plan) override {
    m_system.m_dwRowsEdge = dwEdge;
    m_system.m_rows = plan;
  }
  void ShowBarsMenu(CControlBar&, POINT) override {}
  void PostIdleUpdate() override { ++m_system.m_nIdleUpdatesPosted; }
  BOOL ReadsClosedMenus() const override { return FALSE; }
  void ToggleMenuBarMode() override {}
  // Destroys the frame before returning, so a caller can't count on this peer afterwards.
  void CloseLater() override { Destroy(); }
};

// Its message pane is the system's string.
class FakeStatusBarPeer : public FakePeer<CStatusBarPeer> {
public:
  using FakePeer::FakePeer;

  void SetPanes(const CStatusPanes&) override {}
  void ShowPaneText(int nIndex, const CString& strText) override {
    // Text for panes other than the first is dropped.
    if (nIndex == 0) m_system.m_strStatusText = strText.GetString();
  }
  CString GetShownPaneText(int) const override { return CString(); }
  BOOL IsLockKeyOn(UINT) const override { return FALSE; }
};

// Its buttons are a state each, enabled and unchecked as they are made.
class FakeToolBarPeer : public FakePeer<CToolBarPeer> {
public:
  FakeToolBarPeer(FakeWindowSystem& system, const CREATESTRUCT& cs, CToolBar& bar) : FakePeer(system, cs), m_bar(bar) {}

  void SetImageSize(CSize) override {}
  DWORD GetDockedEdge() const override { return m_system.m_dwToolBarsEdge; }
  void SetDocking(DWORD, BOOL) override {}
  void RemakeButtons() override {
    // A rebuild resets all states. Separators keep a slot so that indexes match the bar's: for
    // button, separator, button the count is 3, but HasButton(1) is FALSE.
    m_buttons.assign(static_cast<size_t>(m_bar.GetCount()), {TRUE, FALSE});
    for (int i = 0; i < m_bar.GetCount(); ++i)
      if (m_bar.GetButtons().IsSeparator(i)) m_buttons[static_cast<size_t>(i)].bMade = FALSE;
  }
  int GetButtonCount() const override { return static_cast<int>(m_buttons.size()); }
  BOOL HasButton(int nIndex) const override { return IsButton(nIndex) ? TRUE : FALSE; }
  // A separator or an index out of range reads as neither enabled nor checked.
  BOOL IsButtonEnabled(int nIndex) const override { return IsButton(nIndex) && m_buttons[Slot(nIndex)].bEnabled; }
  BOOL IsButtonChecked(int nIndex) const override { return IsButton(nIndex) && m_buttons[Slot(nIndex)].bChecked; }
  void EnableButton(int nIndex, BOOL bEnable) override {
    if (IsButton(nIndex)) m_buttons[Slot(nIndex)].bEnabled = bEnable;
  }
  void CheckButton(int nIndex, BOOL bCheck) override {
    if (IsButton(nIndex)) m_buttons[Slot(nIndex)].bChecked = bCheck;
  }

private:
  struct Button {
    BOOL bEnabled = TRUE;
    BOOL bChecked = FALSE;
    BOOL bMade = TRUE;
  };
  static size_t Slot(int nIndex) { return static_cast<size_t>(nIndex); }
  // The range is tested first, since Slot would turn a negative index into a huge one.
  bool IsButton(int nIndex) const { return nIndex >= 0 && nIndex < GetButtonCount() && m_buttons[Slot(nIndex)].bMade; }

  // Asked again on each RemakeButtons, so the bar must still exist then.
  CToolBar& m_bar;
  std::vector<Button> m_buttons;
};

}  // namespace

// Installs itself for its lifetime and remembers the system it displaced, so nested ones must go
// in reverse order of creation.
FakeWindowSystem::FakeWindowSystem() : m_pPrevious(AfxSetWindowSystem(this)) {}

FakeWindowSystem::~FakeWindowSystem() { AfxSetWindowSystem(m_pPrevious); }

std::unique_ptr<CWindowPeer> FakeWindowSystem::CreateWindowPeer(CWnd&, const CREATESTRUCT& cs) {
  // The window object is not passed on; the peer finds it by handle when it is destroyed.
  return std::make_unique<FakePeer<CWindowPeer>>(*this, cs);
}

std::unique_ptr<CWindowPeer> FakeWindowSystem::CreateViewPeer(CView&, const CREATESTRUCT& cs) {
  return std::make_unique<FakePeer<CWindowPeer>>(*this, cs);
}

std::unique_ptr<CFramePeer> FakeWindowSystem::CreateFramePeer(CFrameWnd&, const CREATESTRUCT& cs) {
  return std::make_unique<FakeFramePeer>(*this, cs);
}

std::unique_ptr<CStatusBarPeer> FakeWindowSystem::CreateStatusBarPeer(CStatusBar&, const CREATESTRUCT& cs) {
  return std::make_unique<FakeStatusBarPeer>(*this, cs);
}

std::unique_ptr<CToolBarPeer> FakeWindowSystem::CreateToolBarPeer(CToolBar& bar, const CREATESTRUCT& cs) {
  return std::make_unique<FakeToolBarPeer>(*this, cs, bar);
}

std::unique_ptr<CDialogPeer> FakeWindowSystem::CreateDialogPeer(CDialog&, const CDialogTemplate&, CWnd*) {
  return nullptr;  // no dialogs here
}
