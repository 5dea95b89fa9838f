// The half's window behind one CWnd, and what a frame's and a dialog's window
// do besides. The window classes keep their logic here in the face and ask
// their peer only what the window system must do.
#pragma once

#include "platform/core/CString.h"
#include "platform/core/ToolBarRows.h"
#include "platform/core/Types.h"

class CControlBar;
class CMenu;
class CStatusPanes;
class CWnd;
struct CIconGroup;
struct CMenuTemplate;

class CWindowPeer {
public:
  virtual ~CWindowPeer() = default;

  // The window's handle, by which CWnd::FromHandle finds its object.
  virtual HWND GetHandle() const = 0;
  // Shows, hides, minimizes or maximizes the window (SW_*); TRUE when it was visible.
  virtual BOOL Show(int nCmdShow) = 0;
  // TRUE unless the window itself is hidden (its parent may be).
  virtual BOOL IsShown() const = 0;
  // Marks a client rectangle for the next paint; null marks the whole client area.
  virtual void Invalidate(LPCRECT lpRect) = 0;
  // Paints what is marked, now.
  virtual void Update() = 0;
  // The client area's size, as a rectangle from (0, 0).
  virtual RECT GetClientRect() const = 0;
  // Moves and sizes the window (a top-level window's frame, a child's place in its parent).
  virtual void Move(const RECT& rect) = 0;
  // Gives the window the keyboard focus.
  virtual void SetFocus() = 0;
  // The title of a top-level window; its text for other windows.
  virtual void SetText(const CString& strText) = 0;
  virtual CString GetText() const = 0;
  // Destroys the window (its children first); an object still bound to it
  // hears of it through CWnd::OnPeerDestroyed.
  virtual void Destroy() = 0;
};

class CFramePeer : public CWindowPeer {
public:
  // Makes the menu bar from the menu resource; the frame's CMenu for it.
  virtual CMenu* SetMenuBar(const CMenuTemplate& menu) = 0;
  virtual void SetIcon(const CIconGroup& icon) = 0;
  // The view's window fills the frame's client area.
  virtual void SetClientView(CWnd& view) = 0;
  // A bar's window joins the frame: a status bar at the bottom, a tool bar in its area.
  virtual void AddBar(CControlBar& bar) = 0;
  virtual void RemoveBar(CControlBar& bar) = 0;
  // Lays the tool bars at the edge dwEdge (CBRS_ALIGN_*) out anew in the
  // rows planned.
  virtual void LayOutToolBarRows(DWORD dwEdge, const CToolBarRowPlan<CControlBar>& plan) = 0;
  // The menu of the frame's bars, opened over bar at ptScreen.
  virtual void ShowBarsMenu(CControlBar& bar, POINT ptScreen) = 0;
  // Has CFrameWnd::RunIdleUpdate called once the paints the input caused are done.
  virtual void PostIdleUpdate() = 0;
  // TRUE while assistive technology reads the states of the closed menus.
  virtual BOOL ReadsClosedMenus() const = 0;
  // F10: the menu bar's keyboard mode starts or ends.
  virtual void ToggleMenuBarMode() = 0;
  // Hides the window and destroys it once the close request has returned.
  virtual void CloseLater() = 0;
};

class CStatusBarPeer : public CWindowPeer {
public:
  // The panes anew, each showing its text (none: no panes).
  virtual void SetPanes(const CStatusPanes& panes) = 0;
  virtual void ShowPaneText(int nIndex, const CString& strText) = 0;
  // What pane nIndex shows now; empty beyond the panes.
  virtual CString GetShownPaneText(int nIndex) const = 0;
  // TRUE while the lock key (VK_CAPITAL, VK_NUMLOCK, VK_SCROLL) is on.
  virtual BOOL IsLockKeyOn(UINT nVirtKey) const = 0;
};

class CToolBarPeer : public CWindowPeer {
public:
  virtual void SetImageSize(CSize sizeImage) = 0;
  // The edge (CBRS_ALIGN_*) the bar is docked at now; 0 while it floats.
  virtual DWORD GetDockedEdge() const = 0;
  // The edges (CBRS_ALIGN_*) the user may dock the bar at, and whether it
  // can be dragged (by its gripper) at all.
  virtual void SetDocking(DWORD dwEdges, BOOL bDockable) = 0;
  // The buttons anew from the bar's items, bitmap and styles.
  virtual void RemakeButtons() = 0;
  // How many of the items have been made, and whether item nIndex is a
  // button that was.
  virtual int GetButtonCount() const = 0;
  virtual BOOL HasButton(int nIndex) const = 0;
  virtual BOOL IsButtonEnabled(int nIndex) const = 0;
  virtual BOOL IsButtonChecked(int nIndex) const = 0;
  virtual void EnableButton(int nIndex, BOOL bEnable) = 0;
  virtual void CheckButton(int nIndex, BOOL bCheck) = 0;
};

class CDialogPeer : public CWindowPeer {
public:
  // Gives the focus to the first enabled, visible tab stop.
  virtual void FocusFirstTabStop() = 0;
  // Runs the dialog modally until End.
  virtual void RunModal() = 0;
  virtual void End(int nResult) = 0;
  // The control with that id, or null.
  virtual HWND GetItem(int nID) const = 0;
};
