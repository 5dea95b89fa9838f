#include "platform/qt/windows/CWnd.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>
#include <unordered_map>

#include "platform/core/CCmdUI.h"
#include "platform/qt/strings/QtStrings.h"
#include "platform/qt/windows/CFrameWnd.h"
#include "platform/qt/windows/WindowBridge.h"

using orlix::qt::ToCString;
using orlix::qt::ToQString;

namespace {

std::unordered_map<QWidget*, CWnd*>& WindowMap() {
  static std::unordered_map<QWidget*, CWnd*> map;
  return map;
}

}  // namespace

IMPLEMENT_DYNAMIC(CWnd, CCmdTarget)

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
END_MESSAGE_MAP()

CWnd::~CWnd() {
  if (m_hWnd != nullptr) {
    QWidget* pWidget = Detach();
    delete pWidget;
  }
}

CWnd* CWnd::FromHandle(QWidget* pWidget) {
  auto it = WindowMap().find(pWidget);
  return it == WindowMap().end() ? nullptr : it->second;
}

void CWnd::Attach(QWidget* pWidget) {
  m_hWnd = pWidget;
  WindowMap()[pWidget] = this;
  QObject::connect(pWidget, &QObject::destroyed, [pWidget] {
    if (CWnd* pWnd = CWnd::FromHandle(pWidget)) pWnd->OnWidgetDestroyed();
  });
}

QWidget* CWnd::Detach() {
  QWidget* pWidget = m_hWnd;
  if (pWidget != nullptr) WindowMap().erase(pWidget);
  m_hWnd = nullptr;
  return pWidget;
}

void CWnd::OnWidgetDestroyed() {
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
  cs.cx = rect.right - rect.left;
  cs.cy = rect.bottom - rect.top;
  cs.hwndParent = pParentWnd ? pParentWnd->m_hWnd : nullptr;
  cs.hMenu = reinterpret_cast<void*>(static_cast<std::uintptr_t>(nID));
  cs.lpCreateParams = lpParam;
  // A refused or failed creation ends the object's window life as a
  // destroyed window would: self-owning windows delete themselves.
  if (!PreCreateWindow(cs)) {
    PostNcDestroy();
    return FALSE;
  }
  m_dwStyle = static_cast<DWORD>(cs.style);
  m_dwExStyle = cs.dwExStyle;
  m_nID = nID;
  m_pParentWnd = pParentWnd;
  QWidget* pWidget = CreateWidget(cs, static_cast<QWidget*>(cs.hwndParent));
  if (pWidget == nullptr) {
    PostNcDestroy();
    return FALSE;
  }
  Attach(pWidget);
  if (cs.lpszName != nullptr) pWidget->setWindowTitle(ToQString(cs.lpszName));
  if ((m_dwStyle & WS_CHILD) != 0 && cs.cx > 0 && cs.cy > 0) pWidget->setGeometry(cs.x, cs.y, cs.cx, cs.cy);
  if ((m_dwStyle & WS_CHILD) != 0 && (m_dwStyle & WS_VISIBLE) == 0) pWidget->hide();

  if (DispatchMessage(WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs), {}) == -1) {
    DestroyWindow();  // may delete this
    return FALSE;
  }
  if ((m_dwStyle & WS_CHILD) == 0 && (m_dwStyle & WS_VISIBLE) != 0) pWidget->show();
  return TRUE;
}

QWidget* CWnd::CreateWidget(const CREATESTRUCT& /*cs*/, QWidget* pParentWidget) {
  return new orlix::qt::WindowBridge<QWidget>(pParentWidget);
}

BOOL CWnd::DestroyWindow() {
  if (m_hWnd == nullptr) return FALSE;
  QWidget* pWidget = m_hWnd;
  delete pWidget;  // the destroyed notification detaches and may delete this
  return TRUE;
}

BOOL CWnd::ShowWindow(int nCmdShow) {
  if (m_hWnd == nullptr) return FALSE;
  BOOL bWasVisible = m_hWnd->isVisible() ? TRUE : FALSE;
  // A window on its way to the screen is mapped on top of the others. Raising
  // it as well would bring a configure event before its first frame, on which
  // Qt asks the X server where the window and its frame are, waiting four
  // times. It is still activated: without a window manager nothing else
  // gives it the keyboard, and the menus' Alt keys want an active window.
  const QWindow* pWindow = m_hWnd->windowHandle();
  const bool bOnScreen = pWindow != nullptr && pWindow->isExposed();
  switch (nCmdShow) {
    case SW_HIDE: m_hWnd->hide(); break;
    case SW_SHOWMINIMIZED: m_hWnd->showMinimized(); break;
    case SW_SHOWMAXIMIZED: m_hWnd->showMaximized(); break;
    default:
      m_hWnd->show();
      if (nCmdShow != SW_SHOWNOACTIVATE && m_hWnd->isWindow()) {
        if (bOnScreen) m_hWnd->raise();
        m_hWnd->activateWindow();
      }
      break;
  }
  if (nCmdShow == SW_HIDE)
    m_dwStyle &= ~static_cast<DWORD>(WS_VISIBLE);
  else
    m_dwStyle |= WS_VISIBLE;
  return bWasVisible;
}

void CWnd::InvalidateRect(LPCRECT lpRect, BOOL /*bErase*/) {
  // Every paint erases the background first, so bErase needs no state.
  if (m_hWnd == nullptr) return;
  // The client area is the contents rectangle: a view's sunken edge stays as
  // it is drawn (a resize repaints it along with everything else).
  if (lpRect == nullptr) {
    InvalidateClientArea();
    return;
  }
  QRect contents = m_hWnd->contentsRect();
  m_hWnd->update(QRect(contents.left() + lpRect->left, contents.top() + lpRect->top, lpRect->right - lpRect->left,
                       lpRect->bottom - lpRect->top));
}

void CWnd::InvalidateClientArea() { m_hWnd->update(m_hWnd->contentsRect()); }

void CWnd::UpdateWindow() {
  if (m_hWnd != nullptr) m_hWnd->repaint();
}

void CWnd::GetClientRect(LPRECT lpRect) const {
  if (lpRect == nullptr) return;
  *lpRect = RECT{};
  if (m_hWnd == nullptr) return;
  QRect contents = m_hWnd->contentsRect();
  lpRect->right = contents.width();
  lpRect->bottom = contents.height();
}

void CWnd::MoveWindow(int x, int y, int nWidth, int nHeight, BOOL /*bRepaint*/) {
  if (m_hWnd == nullptr) return;
  if (m_hWnd->isWindow()) {
    m_hWnd->move(x, y);
    m_hWnd->resize(nWidth, nHeight);
  } else {
    m_hWnd->setGeometry(x, y, nWidth, nHeight);
  }
}

void CWnd::MoveWindow(LPCRECT lpRect, BOOL bRepaint) {
  if (lpRect != nullptr)
    MoveWindow(lpRect->left, lpRect->top, lpRect->right - lpRect->left, lpRect->bottom - lpRect->top, bRepaint);
}

CWnd* CWnd::SetFocus() {
  CWnd* pOld = GetFocus();
  if (m_hWnd != nullptr) m_hWnd->setFocus(Qt::OtherFocusReason);
  return pOld;
}

CWnd* CWnd::GetFocus() { return FromHandle(QApplication::focusWidget()); }

void CWnd::SetWindowText(LPCTSTR lpszString) {
  if (m_hWnd == nullptr) return;
  // Qt reads "[*]" in a title as the modified marker; "[*][*]" shows it as text.
  QString text = ToQString(lpszString);
  text.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
  m_hWnd->setWindowTitle(text);
}

void CWnd::GetWindowText(CString& rString) const { rString = GetWindowText(); }

CString CWnd::GetWindowText() const {
  if (m_hWnd == nullptr) return CString();
  return ToCString(m_hWnd->windowTitle());
}

CFrameWnd* CWnd::GetParentFrame() const {
  for (CWnd* p = m_pParentWnd; p != nullptr; p = p->m_pParentWnd) {
    if (p->IsKindOf(RUNTIME_CLASS(CFrameWnd))) return static_cast<CFrameWnd*>(p);
  }
  return nullptr;
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  return DispatchMessage(message, wParam, lParam, {});
}

LRESULT CWnd::DispatchMessage(UINT message, WPARAM wParam, LPARAM lParam, std::function<void()> fnDefault) {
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
    if (pResult) *pResult = bDone;
    return TRUE;
  }
  const AFX_MSGMAP_ENTRY* pEntry = AfxFindMessageEntry(GetMessageMap(), message, 0, 0);
  if (pEntry == nullptr) return FALSE;
  LRESULT result = 0;
  switch (pEntry->nSig) {
    case AfxSig_is: result = (this->*pEntry->pfn.pfn_is)(reinterpret_cast<LPCREATESTRUCT>(lParam)); break;
    case AfxSig_vwww:
      (this->*pEntry->pfn.pfn_vwww)(static_cast<UINT>(wParam), LOWORD(static_cast<DWORD>(lParam)),
                                    HIWORD(static_cast<DWORD>(lParam)));
      break;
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

int CWnd::OnCreate(LPCREATESTRUCT /*lpCreateStruct*/) { return static_cast<int>(Default()); }

void CWnd::OnKeyDown(UINT /*nChar*/, UINT /*nRepCnt*/, UINT /*nFlags*/) { Default(); }

void CWnd::OnSize(UINT /*nType*/, int /*cx*/, int /*cy*/) { Default(); }
