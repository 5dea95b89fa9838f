// A window of the framework layer: a command target bound to one window of
// the windowing half (its peer). The half's events reach the window as the
// messages its message map names (WM_CREATE, WM_KEYDOWN, WM_SIZE, ...);
// Default() hands the message being handled back to the half's own
// processing.
#pragma once

#include <functional>
#include <memory>

#include "platform/core/CCmdTarget.h"
#include "platform/core/CString.h"
#include "platform/core/Types.h"
#include "platform/core/WindowPeer.h"

class CFrameWnd;
class CMenu;

class CWnd : public CCmdTarget {
  DECLARE_DYNAMIC(CWnd)

public:
  CWnd() = default;
  ~CWnd() override;

  HWND m_hWnd = nullptr;  // the window; null before creation and after destruction

  // The window object bound to a handle, or null for windows of no object.
  static CWnd* FromHandle(HWND hWnd);

  // Creation: fills the parameters, lets PreCreateWindow change or refuse
  // them, makes the window (CreatePeer), then sends WM_CREATE; an OnCreate
  // result of -1 destroys the window again and fails.
  virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
  BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
              UINT nID, void* pContext = nullptr);
  BOOL CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                CWnd* pParentWnd, UINT nID, LPVOID lpParam = nullptr);
  virtual BOOL DestroyWindow();

  BOOL ShowWindow(int nCmdShow);
  // TRUE unless the window is hidden itself (its parent may be).
  BOOL IsShown() const;
  void InvalidateRect(LPCRECT lpRect = nullptr, BOOL bErase = TRUE);
  void Invalidate(BOOL bErase = TRUE) { InvalidateRect(nullptr, bErase); }
  void UpdateWindow();
  void GetClientRect(LPRECT lpRect) const;
  void MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint = TRUE);
  void MoveWindow(LPCRECT lpRect, BOOL bRepaint = TRUE);
  CWnd* SetFocus();
  static CWnd* GetFocus();

  void SetWindowText(LPCTSTR lpszString);
  void GetWindowText(CString& rString) const;
  CString GetWindowText() const;

  int GetDlgCtrlID() const { return static_cast<int>(m_nID); }
  DWORD GetStyle() const { return m_dwStyle; }
  // The nearest frame among the window's parents (not the window itself).
  CFrameWnd* GetParentFrame() const;
  virtual CMenu* GetMenu() const { return nullptr; }

  // Sends a message straight to the window's handlers; WM_COMMAND carries the
  // command number in the low word of wParam.
  LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
  // Default processing of the message now being handled; nothing outside a
  // handler.
  LRESULT Default();

  // Handlers of the standard messages; the message map decides which run.
  int OnCreate(LPCREATESTRUCT lpCreateStruct);
  void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
  void OnSize(UINT nType, int cx, int cy);

  // Help topics: opens the program's own help book at its contents (through
  // the help handler that help installs).
  void OnHelpFinder();

  // For the windowing half; not for program code.
  // The window behind the object, null while it has none.
  CWindowPeer* GetPeer() const { return m_pPeer.get(); }
  // The peer's window is gone (destroyed by the system or by DestroyWindow).
  // Windows that own themselves delete their object in PostNcDestroy.
  void OnPeerDestroyed();
  // Runs the message through the map with fnDefault as its default processing.
  LRESULT DispatchMessage(UINT message, WPARAM wParam, LPARAM lParam, std::function<void()> fnDefault);

protected:
  // Makes the window for the object; views, frames and bars make their own.
  virtual std::unique_ptr<CWindowPeer> CreatePeer(const CREATESTRUCT& cs);
  // WM_COMMAND: offers the command along the route, unless its update handler
  // disables it. FALSE when nothing handled it.
  virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
  // Looks the message up in the map and calls its handler; FALSE when the
  // map has no entry.
  virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
  virtual void PostNcDestroy() {}

  void Attach(std::unique_ptr<CWindowPeer> pPeer);
  std::unique_ptr<CWindowPeer> Detach();

  CWnd* m_pParentWnd = nullptr;
  UINT m_nID = 0;
  DWORD m_dwStyle = 0;
  DWORD m_dwExStyle = 0;

  DECLARE_MESSAGE_MAP()

private:
  struct CurrentMessage {
    UINT message;
    std::function<void()>* pfnDefault;
    BOOL bDefaultDone;
  };
  CurrentMessage* m_pCurrentMsg = nullptr;
  std::unique_ptr<CWindowPeer> m_pPeer;
};
