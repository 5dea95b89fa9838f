// A window system without windows, for the window classes' own logic: each
// window is a record of what it was told, and a frame's message pane is a
// string. Destroying a window destroys its children first, as the window
// systems do.
#pragma once

#include <map>
#include <string>

#include "platform/core/WindowSystem.h"

// Menus in memory (FakeMenu.cpp).
CMenuSystem& GetFakeMenuSystem();

class FakeWindowSystem : public CWindowSystem {
public:
  FakeWindowSystem();
  ~FakeWindowSystem() override;

  std::unique_ptr<CWindowPeer> CreateWindowPeer(CWnd& wnd, const CREATESTRUCT& cs) override;
  std::unique_ptr<CWindowPeer> CreateViewPeer(CView& view, const CREATESTRUCT& cs) override;
  std::unique_ptr<CFramePeer> CreateFramePeer(CFrameWnd& frame, const CREATESTRUCT& cs) override;
  std::unique_ptr<CStatusBarPeer> CreateStatusBarPeer(CStatusBar& bar, const CREATESTRUCT& cs) override;
  std::unique_ptr<CToolBarPeer> CreateToolBarPeer(CToolBar& bar, const CREATESTRUCT& cs) override;
  std::unique_ptr<CDialogPeer> CreateDialogPeer(CDialog& dialog, const CDialogTemplate& dialogTemplate,
                                                CWnd* pOwner) override;
  CMenuSystem* GetMenuSystem() override { return &GetFakeMenuSystem(); }
  HWND GetFocus() const override { return m_hFocus; }
  CCmdTarget* GetApplication() const override { return nullptr; }
  BOOL ShowsWindows() const override { return TRUE; }

  // What the frames' peers and their status bars' message panes were told.
  std::string m_strStatusText;
  DWORD m_dwRowsEdge = 0;  // the edge whose rows were last laid out, and how
  CToolBarRowPlan<CControlBar> m_rows;
  // The edge every tool bar says it is at.
  DWORD m_dwToolBarsEdge = 0;
  int m_nIdleUpdatesPosted = 0;
  HWND m_hFocus = nullptr;

  // The windows alive, each with its parent.
  std::map<HWND, HWND> m_parents;

private:
  CWindowSystem* m_pPrevious;
  int m_nLastHandle = 0;
  friend class FakePeerBase;
};
