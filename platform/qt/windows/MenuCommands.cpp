// Menu items and toolbar buttons send their command to the frame that holds
// them, found through the Qt object tree.
#include "platform/qt/windows/MenuCommands.h"

#include <QAction>
#include <QObject>
#include <QWidget>

#include "platform/core/CFrameWnd.h"
#include "platform/core/StandardIds.h"
#include "platform/qt/windows/MenuItems.h"
#include "platform/qt/windows/WidgetHandle.h"

namespace orlix::qt {

CFrameWnd* FindOwningFrame(const QObject* pObject) {
  for (const QObject* p = pObject; p != nullptr; p = p->parent()) {
    if (!p->isWidgetType()) continue;
    CWnd* pWnd = WindowOf(static_cast<const QWidget*>(p));
    if (pWnd != nullptr && pWnd->IsKindOf(RUNTIME_CLASS(CFrameWnd))) return static_cast<CFrameWnd*>(pWnd);
  }
  return nullptr;
}

void ConnectMenuCommand(QAction* pAction) {
  QObject::connect(pAction, &QAction::triggered, pAction, [pAction] {
    UINT nID = MenuItemID(pAction);
    CFrameWnd* pFrame = FindOwningFrame(pAction);
    if (nID != 0 && pFrame != nullptr) pFrame->SendMessage(WM_COMMAND, nID, 0);
  });
}

}  // namespace orlix::qt
