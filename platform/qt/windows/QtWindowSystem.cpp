// The Qt half as the window classes' window system.
#include "platform/qt/windows/QtWindowSystem.h"

#include <QApplication>

#include "platform/core/CWinApp.h"
#include "platform/core/WindowSystem.h"
#include "platform/qt/windows/BarPeerMaker.h"
#include "platform/qt/windows/DialogPeer.h"
#include "platform/qt/windows/FramePeer.h"
#include "platform/qt/windows/QtMenuSystem.h"
#include "platform/qt/windows/ViewWidget.h"
#include "platform/qt/windows/WidgetPeer.h"
#include "platform/qt/windows/WindowBridge.h"

namespace orlix::qt {

namespace {

// Gives the window classes their Qt peers and answers their questions about focus, application and
// visibility. It holds no state of its own, so one instance serves every window.
class QtWindowSystem final : public CWindowSystem {
public:
  std::unique_ptr<CWindowPeer> CreateWindowPeer(CWnd& /*wnd*/, const CREATESTRUCT& cs) override {
    // The parent handle is itself a widget pointer, so it converts straight to the Qt parent; a
    // null handle gives a widget without one.
    return AdoptWidget(new WindowBridge<QWidget>(ToWidget(cs.hwndParent)), cs);
  }
  std::unique_ptr<CWindowPeer> CreateViewPeer(CView& view, const CREATESTRUCT& cs) override {
    // The namespace must be spelled out: inside the class the plain name finds this method and
    // hides the free function.
    return orlix::qt::CreateViewPeer(view, cs);
  }
  std::unique_ptr<CFramePeer> CreateFramePeer(CFrameWnd& frame, const CREATESTRUCT& cs) override {
    return orlix::qt::CreateFramePeer(frame, cs);
  }
  std::unique_ptr<CStatusBarPeer> CreateStatusBarPeer(CStatusBar& bar, const CREATESTRUCT& cs) override {
    // Bars are made by a separate maker, which may be absent; the result is then null, as it is
    // for tool bars below.
    BarPeerMaker* pMaker = GetBarPeerMaker();
    return pMaker != nullptr ? pMaker->CreateStatusBarPeer(bar, cs) : nullptr;
  }
  std::unique_ptr<CToolBarPeer> CreateToolBarPeer(CToolBar& bar, const CREATESTRUCT& cs) override {
    BarPeerMaker* pMaker = GetBarPeerMaker();
    return pMaker != nullptr ? pMaker->CreateToolBarPeer(bar, cs) : nullptr;
  }
  std::unique_ptr<CDialogPeer> CreateDialogPeer(CDialog& dialog, const CDialogTemplate& dialogTemplate,
                                                CWnd* pOwner) override {
    return orlix::qt::CreateDialogPeer(dialog, dialogTemplate, pOwner);
  }
  CMenuSystem* GetMenuSystem() override { return &orlix::qt::GetMenuSystem(); }
  HWND GetFocus() const override { return ToHandle(QApplication::focusWidget()); }
  CCmdTarget* GetApplication() const override { return AfxGetApp(); }
  // Only an application whose show command is SW_HIDE answers FALSE; without an application object
  // the answer is TRUE.
  BOOL ShowsWindows() const override {
    const CWinApp* pApp = AfxGetApp();
    return pApp == nullptr || pApp->m_nCmdShow != SW_HIDE ? TRUE : FALSE;
  }
};

// Installed by address, so it has static storage and outlives the call that installs it.
QtWindowSystem g_system;

}  // namespace

void InstallWindowSystem() { AfxSetWindowSystem(&g_system); }

}  // namespace orlix::qt
