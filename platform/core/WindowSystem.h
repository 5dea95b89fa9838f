// The windowing half as the window classes reach it: it makes their windows
// and knows the application around them. The half's program start installs
// it; tests install their own.
#pragma once

#include <memory>

#include "platform/core/Types.h"
#include "platform/core/WindowPeer.h"

class CCmdTarget;
class CDialog;
class CFrameWnd;
class CMenuSystem;
class CStatusBar;
class CToolBar;
class CView;
struct CDialogTemplate;

class CWindowSystem {
public:
  virtual ~CWindowSystem() = default;

  // The windows, made as cs says (title, place, shown or hidden); null when
  // none can be made.
  virtual std::unique_ptr<CWindowPeer> CreateWindowPeer(CWnd& wnd, const CREATESTRUCT& cs) = 0;
  // A view's window paints through the view's OnPrepareDC and OnDraw.
  virtual std::unique_ptr<CWindowPeer> CreateViewPeer(CView& view, const CREATESTRUCT& cs) = 0;
  virtual std::unique_ptr<CFramePeer> CreateFramePeer(CFrameWnd& frame, const CREATESTRUCT& cs) = 0;
  virtual std::unique_ptr<CStatusBarPeer> CreateStatusBarPeer(CStatusBar& bar, const CREATESTRUCT& cs) = 0;
  virtual std::unique_ptr<CToolBarPeer> CreateToolBarPeer(CToolBar& bar, const CREATESTRUCT& cs) = 0;
  // A modal dialog built from its template, owned by pOwner's window (null:
  // the main window's, or else the active one); its buttons send their ids
  // as commands to the dialog.
  virtual std::unique_ptr<CDialogPeer> CreateDialogPeer(CDialog& dialog, const CDialogTemplate& dialogTemplate,
                                                        CWnd* pOwner) = 0;
  // The menus; null when there are none.
  virtual CMenuSystem* GetMenuSystem() = 0;
  // The window that has the keyboard focus, or null.
  virtual HWND GetFocus() const = 0;
  // The application: the last stop of every command route.
  virtual CCmdTarget* GetApplication() const = 0;
  // FALSE while the application keeps its windows hidden (the command
  // line's print switches).
  virtual BOOL ShowsWindows() const = 0;
};

// Installs pSystem (may be null) and returns the one it replaces.
CWindowSystem* AfxSetWindowSystem(CWindowSystem* pSystem);
CWindowSystem* AfxGetWindowSystem();
// The installed system, for making a window of class pszClass; without one
// it says on standard error what is missing and gives null, and the window
// is not made.
CWindowSystem* AfxGetWindowSystemToCreate(const char* pszClass);
