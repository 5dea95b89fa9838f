// A top-level frame window: menu bar, accelerators, control bars docked at
// its edges, one view in the rest, the title, the update pass that enables
// and checks menu items and bar buttons, and the command route
// view -> document -> frame -> application.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/CFrameMode.h"
#include "platform/core/CString.h"
#include "platform/core/CWnd.h"
#include "platform/core/resources/ResourceTemplates.h"

class CDocument;
class CDocTemplate;
class CView;
class CControlBar;
class CMenu;

// What a new frame needs to make its view and bind it to its document.
struct CCreateContext {
  CRuntimeClass* m_pNewViewClass = nullptr;
  CDocument* m_pCurrentDoc = nullptr;
  CDocTemplate* m_pNewDocTemplate = nullptr;
  CView* m_pLastView = nullptr;
  CFrameWnd* m_pCurrentFrame = nullptr;
};

// An item of the frame's menu of bars: a bar by its window title, checked
// while it is shown, with the prompt of string nIDPrompt.
struct CBarMenuItem {
  CControlBar* pBar = nullptr;
  CString strTitle;
  BOOL bChecked = FALSE;
  UINT nIDPrompt = 0;
};

#define FWS_ADDTOTITLE 0x00008000
#define AFX_WS_DEFAULT_VIEW (WS_CHILD | WS_VISIBLE | WS_BORDER)

// The last stop of every command route: the application, or a target set
// here in its place (tests); null restores the application.
CCmdTarget* AfxSetRouteEndTarget(CCmdTarget* pTarget);
CCmdTarget* AfxGetRouteEndTarget();

class CFrameWnd : public CWnd {
  DECLARE_DYNCREATE(CFrameWnd)

public:
  CFrameWnd();
  ~CFrameWnd() override;

  // Makes the window from resource nIDResource: title (field 0 of the
  // string), menu bar, icon and accelerator table.
  virtual BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                         CWnd* pParentWnd = nullptr, CCreateContext* pContext = nullptr);
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;

  int OnCreate(LPCREATESTRUCT lpcs);
  virtual BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext);
  CWnd* CreateView(CCreateContext* pContext, UINT nID = AFX_IDW_PANE_FIRST);

  CView* GetActiveView() const { return m_pViewActive; }
  void SetActiveView(CView* pViewNew, BOOL bNotify = TRUE);
  CDocument* GetActiveDocument();
  virtual void InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible);
  virtual void OnUpdateFrameTitle(BOOL bAddToTitle);
  const CString& GetTitle() const { return m_strTitle; }
  void SetTitle(LPCTSTR lpszTitle) { m_strTitle = lpszTitle; }

  // Docking: sites on the frame's edges, and bars placed in them.
  void EnableDocking(DWORD dwDockStyle);
  DWORD GetDockStyle() const { return m_dwDockStyle; }
  void DockControlBar(CControlBar* pBar, UINT nDockBarID = 0, LPCRECT lpRect = nullptr);
  void ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL bDelay);
  // The first bar made with that control number, or null.
  CControlBar* GetControlBar(UINT nID) const;
  const std::vector<CControlBar*>& GetControlBars() const { return m_listControlBars; }
  // The menu of the docking area and the bars: each bar with a window, its
  // prompt CControlBar::LoadTitle's, else that of the command that shows and
  // hides it (View > Toolbar for the first toolbar).
  std::vector<CBarMenuItem> GetBarMenuItems() const;
  // An item of that menu was chosen: the bar, unless it has gone since,
  // is shown or hidden.
  void OnBarMenuItem(CControlBar* pBar, BOOL bShow);

  // The status bar's message pane.
  void SetMessageText(LPCTSTR lpszText);
  void SetMessageText(UINT nID);
  // The prompt part of command nID's string, empty when it has none.
  virtual void GetMessageString(UINT nID, CString& rMessage) const;
  // The message pane shows its idle text again.
  void ShowIdleMessage();
  UINT GetPromptCommand() const { return m_nIDTracking; }

  CMenu* GetMenu() const override;

  // Routing: the active view (which offers the command to its document), this
  // frame's own map, then the application.
  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

  // The update pass of the bars' buttons and panes (and, while assistive
  // technology is listening, of the closed menus, so that it reads their
  // commands' states); runs when the program falls idle after input, and on
  // demand.
  void OnIdleUpdateCmdUI();
  void ScheduleIdleUpdate();
  void RunIdleUpdate();  // the scheduled pass, when its turn comes
  // Updates the items of one menu before it opens.
  void OnInitMenuPopup(CMenu* pPopupMenu);

  // A key pressed in this frame or its bars and view, before any window
  // sees it: TRUE when the frame's mode took it, or when it is an
  // accelerator (its command has been sent), FALSE otherwise.
  BOOL PreTranslateKey(UINT nVirtKey, BOOL bShift, BOOL bCtrl, BOOL bAlt);
  // TRUE when the key is an accelerator; its command has been sent, and runs
  // if its update handler leaves it enabled.
  BOOL TranslateAccelerator(UINT nVirtKey, BOOL bShift, BOOL bCtrl, BOOL bAlt);
  // The accelerator entry for exactly this key and these modifiers, or null.
  const CAccelEntry* FindAccelerator(UINT nVirtKey, BOOL bShift, BOOL bCtrl, BOOL bAlt) const;
  // A key pressed with Alt, or F10: F10 puts the menu bar in its keyboard
  // mode (its first title highlighted, no menu open), or takes it out.
  void OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
  virtual void OnClose();

  // Help handlers, carried out by the help handler that help installs: F1
  // opens the help book at the topic of the active window, menu item or
  // mode; Shift+F1 starts context-help mode.
  void OnHelp();
  void OnContextHelp();

  // View > Toolbar and View > Status Bar: show or hide the bar numbered nID.
  BOOL OnBarCheck(UINT nID);
  void OnUpdateControlBarMenu(CCmdUI* pCmdUI);
  // The lock-key panes: shown while their key state is on.
  void OnUpdateKeyIndicator(CCmdUI* pCmdUI);

  // Called by CControlBar when a bar's window is made.
  void AddControlBar(CControlBar* pBar);
  void RemoveControlBar(CControlBar* pBar);
  // Called by the half's menus as the highlight moves in them: to an item
  // (nID, whose prompt the message pane shows), to a menu's title (nFlags
  // MF_POPUP: the pane is blank), or off the menus (nID 0: the idle text).
  void OnMenuSelect(UINT nID, UINT nFlags = 0);
  // Called by a view of this frame as its window goes.
  void OnViewDestroyed(CView* pView);

  // The modes the frame is in (print preview, context help), the latest
  // last; each adds itself as it begins and removes itself as it ends.
  void AddMode(CFrameMode* pMode);
  void RemoveMode(CFrameMode* pMode);
  const std::vector<CFrameMode*>& GetModes() const { return m_modes; }
  // The frame's mode of type T, if it is in one.
  template <class T>
  T* FindMode() const {
    for (CFrameMode* pMode : m_modes) {
      if (auto* pFound = dynamic_cast<T*>(pMode)) return pFound;
    }
    return nullptr;
  }

protected:
  std::unique_ptr<CWindowPeer> CreatePeer(const CREATESTRUCT& cs) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void PostNcDestroy() override;

  CString m_strTitle;
  UINT m_nIDHelp = 0;
  DWORD m_dwDockStyle = 0;
  CView* m_pViewActive = nullptr;
  std::vector<CControlBar*> m_listControlBars;
  CMenu* m_pMenu = nullptr;  // wraps the menu bar, lives as long as it
  std::vector<CView*> m_views;
  std::vector<CFrameMode*> m_modes;
  CAcceleratorTable m_accelTable;
  UINT m_nIDTracking = 0;
  BOOL m_bIdleUpdatePending = FALSE;
  // Resources read by LoadFrame for the window being made.
  std::unique_ptr<CMenuTemplate> m_pendingMenu;
  std::unique_ptr<CIconGroup> m_pendingIcon;

  DECLARE_MESSAGE_MAP()

private:
  // The frame's window, null while it has none.
  CFramePeer* FramePeer() const { return static_cast<CFramePeer*>(GetPeer()); }
  // Lays out the rows of the tool bars at the edge dwEdge (CBRS_ALIGN_*):
  // each bar docked there without a position on a row of its own, in the
  // order docked, then the bars only placed there at creation on one row.
  void LayOutDockedRows(DWORD dwEdge);

  std::vector<CControlBar*> m_dockedBars;  // in the order docked

  friend class CControlBar;
};
