// A window of the framework layer: a command target bound to one Qt widget.
// Qt events reach the window as the messages its message map names
// (WM_CREATE, WM_KEYDOWN, WM_SIZE, ...); Default() hands the message being
// handled back to the widget's own processing.
#pragma once

#include <functional>

#include "platform/core/CCmdTarget.h"
#include "platform/core/CString.h"
#include "platform/core/Types.h"

class QWidget;
class CFrameWnd;
class CMenu;

class CWnd : public CCmdTarget {
  DECLARE_DYNAMIC(CWnd)

public:
  CWnd() = default;
  ~CWnd() override;

  QWidget* m_hWnd = nullptr;  // the window; null before creation and after destruction

  // The window object bound to a widget, or null for widgets of no window.
  static CWnd* FromHandle(QWidget* pWidget);

  // Creation: fills the parameters, lets PreCreateWindow change or refuse
  // them, makes the widget (CreateWidget), then sends WM_CREATE; an
  // OnCreate result of -1 destroys the widget again and fails.
  virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
  BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
              UINT nID, void* pContext = nullptr);
  BOOL CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                CWnd* pParentWnd, UINT nID, LPVOID lpParam = nullptr);
  virtual BOOL DestroyWindow();

  BOOL ShowWindow(int nCmdShow);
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

  // Help topics: opens the program's own help book at its contents
  // (defined with the frame's help commands).
  void OnHelpFinder();

  // The window's widget is going away (deleted by Qt or by DestroyWindow).
  // Windows that own themselves delete their object in PostNcDestroy.
  void OnWidgetDestroyed();

  // Called by the widget bridges in platform/qt; not for program code.
  // Runs the message through the map with fnDefault as its default processing.
  LRESULT DispatchMessage(UINT message, WPARAM wParam, LPARAM lParam, std::function<void()> fnDefault);

protected:
  // Makes the widget for the window; frames, views and bars make their own.
  virtual QWidget* CreateWidget(const CREATESTRUCT& cs, QWidget* pParentWidget);
  // InvalidateRect with no rectangle: marks the whole client area for the
  // next paint. A view repaints only what its picture's change touches.
  virtual void InvalidateClientArea();
  // WM_COMMAND: offers the command along the route, unless its update handler
  // disables it. FALSE when nothing handled it.
  virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
  // Looks the message up in the map and calls its handler; FALSE when the
  // map has no entry.
  virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
  virtual void PostNcDestroy() {}

  void Attach(QWidget* pWidget);
  QWidget* Detach();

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
};
