/*
 * Turns a help request into a topic number and shows it in the shared help window. F1 starts from
 * the frame's modes and lets an open menu's command override them. Context help adds a mode object
 * to the frame; its click is resolved first as a menu or toolbar command, then by walking up the
 * clicked widget's parents. The handler at the end ties both to the framework's help commands.
 */
#include "platform/qt/help/FrameHelp.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "platform/core/CFrameMode.h"
#include "platform/core/CFrameWnd.h"
#include "platform/core/CMenu.h"
#include "platform/core/CStatusBar.h"
#include "platform/core/CView.h"
#include "platform/core/StandardIds.h"
#include "platform/core/WindowCommandHandlers.h"
#include "platform/qt/bars/StatusBarPeer.h"
#include "platform/qt/help/ContextHelpMode.h"
#include "platform/qt/help/HelpWindow.h"
#include "platform/qt/windows/FramePeer.h"
#include "platform/qt/windows/HelpTopicProperty.h"
#include "platform/qt/windows/MenuCommands.h"
#include "platform/qt/windows/MenuItems.h"
#include "platform/qt/windows/WidgetHandle.h"

namespace orlix::qt {

namespace {

UINT CommandOfAction(const QAction* pAction) {
  // A topic set on the action wins over its command number, even a topic of 0, which ShowFrameHelp
  // takes as none.
  const QVariant topic = pAction->property(kHelpTopicProperty);
  if (topic.isValid()) return topic.toUInt();
  return MenuItemID(pAction);
}

// The topic of the framework window that owns pWidget, walking up.
std::optional<UINT> WindowTopic(QWidget* pWidget, UINT nFrameTopic) {
  for (QWidget* p = pWidget; p != nullptr; p = p->parentWidget()) {
    if (const QVariant topic = p->property(kHelpTopicProperty); topic.isValid()) return topic.toUInt();
    CWnd* pWnd = WindowOf(p);
    // A plain Qt widget inside a framework window decides nothing; its parent is tried next.
    if (pWnd == nullptr) continue;
    if (auto* pStatus = dynamic_cast<CStatusBar*>(pWnd)) {
      // An indicator pane has the topic of its number.
      for (int i = 1; i < pStatus->GetCount(); ++i) {
        QWidget* pPane = StatusPaneWidget(*pStatus, i);
        if (pPane != nullptr && (pPane == pWidget || pPane->isAncestorOf(pWidget))) return pStatus->GetItemID(i);
      }
      // Pane 0, which the loop skips, and the space outside the panes get the bar's own number.
      return static_cast<UINT>(pStatus->GetDlgCtrlID());
    }
    // Tested before the control number, so a frame that has one still gives nFrameTopic.
    if (pWnd->IsKindOf(RUNTIME_CLASS(CFrameWnd))) return nFrameTopic;
    if (pWnd->GetDlgCtrlID() > 0) return static_cast<UINT>(pWnd->GetDlgCtrlID());
  }
  return nFrameTopic;
}

// Context-help mode in one frame: one of the frame's modes while it waits
// for its click, and gone once it has ended.
class FrameContextHelp final : public ContextHelpMode, public CFrameMode {
public:
  // The handlers keep a reference to the frame, so the frame must outlive this object, whose Qt
  // parent is the main window.
  FrameContextHelp(CFrameWnd& frame, UINT nFrameTopic)
      : ContextHelpMode(
            [nFrameTopic](QWidget* pWidget, const QPoint& globalPos) {
              return FrameHelpTopicAt(nFrameTopic, pWidget, globalPos);
            },
            GetMainWindow(frame)) {
    connect(this, &ContextHelpMode::Entered, this, [this, &frame] {
      frame.AddMode(this);
      frame.SetMessageText(AFX_IDS_HELPMODEMESSAGE);
    });
    connect(this, &ContextHelpMode::Left, this, [this, &frame] {
      // Removed first, so that this mode no longer supplies the help prompt as the idle message.
      frame.RemoveMode(this);
      frame.ShowIdleMessage();
      // Not deleted at once: this object is still emitting Left, and TopicChosen may follow.
      deleteLater();
    });
    connect(this, &ContextHelpMode::TopicChosen, this, [](UINT nID) { HelpWindow::Shared().ShowTopic(nID); });
  }

  // Its prompt stays until its click, whatever is highlighted.
  UINT GetIdleMessageID() const override { return AFX_IDS_HELPMODEMESSAGE; }
  bool KeepsMessage() const override { return true; }
  // The click would be taken from the command's windows.
  void OnCommandKey() override { Leave(); }
};

FrameContextHelp* ActiveContextHelp(const CFrameWnd& frame) { return frame.FindMode<FrameContextHelp>(); }

}  // namespace

void ShowHelpContents() { HelpWindow::Shared().ShowContents(); }

void ShowFrameHelp(const CFrameWnd& frame, UINT nFrameTopic) {
  UINT nTopic = nFrameTopic;
  // Searched from the last mode back, passing over those without a topic: modes with topics 5, 7
  // and 0 give 7.
  for (auto it = frame.GetModes().rbegin(); it != frame.GetModes().rend(); ++it) {
    if (const UINT nModeTopic = (*it)->GetHelpTopic()) {
      nTopic = nModeTopic;
      break;
    }
  }
  auto* pMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  if (pMenu != nullptr && FindOwningFrame(pMenu) == &frame) {
    const QAction* pItem = pMenu->activeAction();
    // A separator or a submenu's title counts as no command, which leaves the topic found above.
    const bool bCommand = pItem != nullptr && !pItem->isSeparator() && pItem->menu() == nullptr;
    const UINT nItem = bCommand ? CommandOfAction(pItem) : 0;
    if (nItem != 0) nTopic = nItem;
    CloseOpenMenus();
  }
  HelpWindow::Shared().ShowTopic(nTopic);
}

std::optional<UINT> FrameHelpTopicAt(UINT nFrameTopic, QWidget* pWidget, const QPoint& globalPos) {
  if (auto nID = ContextHelpMode::ActionCommandAt(pWidget, globalPos, CommandOfAction)) return nID;
  // Comes after the command lookup, so only menu clicks that gave no command are let through.
  if (qobject_cast<QMenuBar*>(pWidget) || qobject_cast<QMenu*>(pWidget)) return std::nullopt;
  return WindowTopic(pWidget, nFrameTopic);
}

ContextHelpMode* FrameContextHelpMode(const CFrameWnd& frame) { return ActiveContextHelp(frame); }

void BeginContextHelp(CFrameWnd& frame, UINT nFrameTopic) {
  // A second request while the mode is active is ignored, so a frame has one such mode at a time.
  if (GetMainWindow(frame) == nullptr || ActiveContextHelp(frame) != nullptr) return;
  (new FrameContextHelp(frame, nFrameTopic))->Enter();
}

namespace {

class FrameHelpHandler final : public CFrameHelpHandler {
public:
  void ShowContents() override { ShowHelpContents(); }
  void ShowHelp(CFrameWnd& frame, UINT nFrameTopic) override { ShowFrameHelp(frame, nFrameTopic); }
  void BeginContextHelp(CFrameWnd& frame, UINT nFrameTopic) override {
    orlix::qt::BeginContextHelp(frame, nFrameTopic);
  }
};

// Static because the framework is handed its address and not a copy.
FrameHelpHandler g_handler;

}  // namespace

void InstallFrameHelpHandler() { AfxSetFrameHelpHandler(&g_handler); }

}  // namespace orlix::qt
