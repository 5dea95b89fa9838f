#include "platform/qt/help/FrameHelp.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "platform/core/StandardIds.h"
#include "platform/qt/windows/CFrameWnd.h"
#include "platform/qt/windows/CMenu.h"
#include "platform/qt/bars/CStatusBar.h"
#include "platform/qt/windows/CView.h"
#include "platform/qt/help/ContextHelpMode.h"
#include "platform/qt/help/HelpWindow.h"
#include "platform/qt/windows/MenuCommands.h"
#include "platform/qt/print/PrintPreviewMode.h"

namespace orlix::qt {

namespace {

constexpr const char* kModeName = "orlixContextHelpMode";
constexpr int kMaxMenuDepth = 16;

UINT CommandOfAction(const QAction* pAction) {
  const QVariant topic = pAction->property(PrintPreviewMode::kHelpTopicProperty);
  if (topic.isValid()) return topic.toUInt();
  return CMenu::GetItemID(pAction);
}

// The topic of the framework window that owns pWidget, walking up.
std::optional<UINT> WindowTopic(QWidget* pWidget, UINT nFrameTopic) {
  for (QWidget* p = pWidget; p != nullptr; p = p->parentWidget()) {
    if (qobject_cast<PrintPreviewMode*>(p)) return ID_FILE_PRINT_PREVIEW;
    CWnd* pWnd = CWnd::FromHandle(p);
    if (pWnd == nullptr) continue;
    if (auto* pStatus = dynamic_cast<CStatusBar*>(pWnd)) {
      // An indicator pane has the topic of its number.
      for (int i = 1; i < pStatus->GetCount(); ++i) {
        QWidget* pPane = pStatus->GetPaneWidget(i);
        if (pPane != nullptr && (pPane == pWidget || pPane->isAncestorOf(pWidget))) return pStatus->GetItemID(i);
      }
      return static_cast<UINT>(pStatus->GetDlgCtrlID());
    }
    if (pWnd->IsKindOf(RUNTIME_CLASS(CFrameWnd))) return nFrameTopic;
    if (pWnd->GetDlgCtrlID() > 0) return static_cast<UINT>(pWnd->GetDlgCtrlID());
  }
  return nFrameTopic;
}

}  // namespace

void ShowHelpContents() { HelpWindow::Shared().ShowContents(); }

void ShowFrameHelp(const CFrameWnd& frame, UINT nFrameTopic) {
  UINT nTopic = PrintPreviewMode::Of(frame) != nullptr ? ID_FILE_PRINT_PREVIEW : nFrameTopic;
  auto* pMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  if (pMenu != nullptr && FindOwningFrame(pMenu) == &frame) {
    const QAction* pItem = pMenu->activeAction();
    const bool bCommand = pItem != nullptr && !pItem->isSeparator() && pItem->menu() == nullptr;
    const UINT nItem = bCommand ? CommandOfAction(pItem) : 0;
    if (nItem != 0) nTopic = nItem;
    // The open menus would keep their grab over the help window.
    for (int i = 0; i < kMaxMenuDepth; ++i) {
      QWidget* pPopup = QApplication::activePopupWidget();
      if (pPopup == nullptr) break;
      pPopup->close();
    }
  }
  HelpWindow::Shared().ShowTopic(nTopic);
}

std::optional<UINT> FrameHelpTopicAt(const CFrameWnd& /*frame*/, UINT nFrameTopic, QWidget* pWidget,
                                     const QPoint& globalPos) {
  if (auto nID = ContextHelpMode::ActionCommandAt(pWidget, globalPos, CommandOfAction)) return nID;
  if (qobject_cast<QMenuBar*>(pWidget) || qobject_cast<QMenu*>(pWidget)) return std::nullopt;
  return WindowTopic(pWidget, nFrameTopic);
}

ContextHelpMode* FrameContextHelpMode(CFrameWnd& frame, UINT nFrameTopic) {
  QMainWindow* pWindow = frame.GetMainWindow();
  if (pWindow == nullptr) return nullptr;
  if (auto* pMode = pWindow->findChild<ContextHelpMode*>(QString::fromLatin1(kModeName))) return pMode;
  CFrameWnd* pFrame = &frame;
  auto* pMode = new ContextHelpMode(
      [pFrame, nFrameTopic](QWidget* pWidget, const QPoint& globalPos) {
        return FrameHelpTopicAt(*pFrame, nFrameTopic, pWidget, globalPos);
      },
      pWindow);
  pMode->setObjectName(QString::fromLatin1(kModeName));
  QObject::connect(pMode, &ContextHelpMode::Entered, pWindow,
                   [pFrame] { pFrame->SetMessageText(AFX_IDS_HELPMODEMESSAGE); });
  QObject::connect(pMode, &ContextHelpMode::Left, pWindow, [pFrame] { pFrame->ShowIdleMessage(); });
  QObject::connect(pMode, &ContextHelpMode::TopicChosen, pWindow,
                   [](UINT nID) { HelpWindow::Shared().ShowTopic(nID); });
  return pMode;
}

void BeginContextHelp(CFrameWnd& frame, UINT nFrameTopic) {
  if (ContextHelpMode* pMode = FrameContextHelpMode(frame, nFrameTopic)) pMode->Enter();
}

void EndContextHelp(CFrameWnd& frame) {
  QMainWindow* pWindow = frame.GetMainWindow();
  if (pWindow == nullptr) return;
  if (auto* pMode = pWindow->findChild<ContextHelpMode*>(QString::fromLatin1(kModeName))) pMode->Leave();
}

}  // namespace orlix::qt
