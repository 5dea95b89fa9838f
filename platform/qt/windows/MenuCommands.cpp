// Menu items and toolbar buttons send their command to the frame that holds
// them, found through the Qt object tree.
#include "platform/qt/windows/MenuCommands.h"

#include <QAction>
#include <QObject>
#include <QWidget>

#include "platform/core/StandardIds.h"
#include "platform/qt/windows/CFrameWnd.h"
#include "platform/qt/windows/CMenu.h"

namespace orlix::qt {

CFrameWnd* FindOwningFrame(const QObject* pObject) {
  for (const QObject* p = pObject; p != nullptr; p = p->parent()) {
    if (!p->isWidgetType()) continue;
    CWnd* pWnd = CWnd::FromHandle(static_cast<QWidget*>(const_cast<QObject*>(p)));
    if (pWnd != nullptr && pWnd->IsKindOf(RUNTIME_CLASS(CFrameWnd))) return static_cast<CFrameWnd*>(pWnd);
  }
  return nullptr;
}

void ConnectMenuCommand(QAction* pAction) {
  QObject::connect(pAction, &QAction::triggered, pAction, [pAction] {
    UINT nID = CMenu::GetItemID(pAction);
    CFrameWnd* pFrame = FindOwningFrame(pAction);
    if (nID != 0 && pFrame != nullptr) pFrame->SendMessage(WM_COMMAND, nID, 0);
  });
}

}  // namespace orlix::qt
