#include "platform/qt/windows/IdleUpdates.h"

#include <QApplication>
#include <QFrame>
#include <QMainWindow>
#include <QWidget>
#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/core/CFrameWnd.h"
#include "platform/qt/input/FrameInput.h"
#include "platform/qt/windows/FrameRegistry.h"
#include "platform/qt/windows/FrameWidget.h"
#include "platform/qt/windows/WidgetHandle.h"

namespace orlix::qt {
namespace {

// Events that may have changed what an update pass shows: every event the
// watch sees but the passes' own, the shortcut overrides the key filter
// takes and the quiet key releases below.
std::uint64_t g_nStirs = 0;

// For each frame whose pass has run: the stirs counted when it began.
std::vector<std::pair<const CFrameWnd*, std::uint64_t>>& PassMarks() {
  static std::vector<std::pair<const CFrameWnd*, std::uint64_t>> marks;
  return marks;
}

auto FindMark(const CFrameWnd* pFrame) {
  auto& marks = PassMarks();
  return std::find_if(marks.begin(), marks.end(), [pFrame](const auto& mark) { return mark.first == pFrame; });
}

bool IsQuietSinceLastPass(const CFrameWnd* pFrame) {
  const auto it = FindMark(pFrame);
  return it != PassMarks().end() && it->second == g_nStirs;
}

// A frame's pass begins, counting the stirs up to now as shown.
void MarkPass(const QObject* pWatched) {
  for (const CFrameWnd* pFrame : RegisteredFrames()) {
    if (WidgetOf(*pFrame) != pWatched) continue;
    if (const auto it = FindMark(pFrame); it != PassMarks().end())
      it->second = g_nStirs;
    else
      PassMarks().emplace_back(pFrame, g_nStirs);
  }
}

// Whether delivering a key release to pWatched runs none of the program's
// code. Qt's window hands the key on to a widget. A window object's widget
// is a QWidget, QFrame or QMainWindow without a class of its own: the
// release becomes WM_KEYUP or WM_SYSKEYUP, which no class gives its own
// OnWndMsg for, so the message map decides, and with no entry there its
// default processing is QWidget's, which only ignores the key. The
// program's other filters act on presses only (the X11 lock keys' notes a
// Scroll Lock release only to know the key is up, which no pass shows).
bool IsQuietRelease(QObject* pWatched) {
  if (!pWatched->isWidgetType()) return pWatched->inherits("QWidgetWindow");
  auto* pWidget = static_cast<QWidget*>(pWatched);
  const QMetaObject* pClass = pWidget->metaObject();
  if (pClass != &QWidget::staticMetaObject && pClass != &QFrame::staticMetaObject &&
      pClass != &QMainWindow::staticMetaObject)
    return false;
  const CWnd* pWnd = WindowOf(pWidget);
  return pWnd != nullptr && AfxFindMessageEntry(pWnd->GetMessageMapForLookup(), WM_KEYUP, 0, 0) == nullptr &&
         AfxFindMessageEntry(pWnd->GetMessageMapForLookup(), WM_SYSKEYUP, 0, 0) == nullptr;
}

class IdleUpdateWatch : public QObject {
public:
  using QObject::QObject;
  bool eventFilter(QObject* pWatched, QEvent* pEvent) override {
    if (pEvent->type() == IdleUpdateEventType()) {
      MarkPass(pWatched);
      return false;
    }
    if (TakesShortcutOverride(*pEvent)) return false;
    // A frame's pass shows what the program's state makes of its commands.
    // That state changes only in the program's code, which runs in answer to
    // events, all of which pass here, or to window-system reports outside
    // them, of which only the lock keys' touch a command, and those schedule
    // their own passes. So after a pass that began with no stir since, a
    // quiet release would show just what that pass showed: it is passed over.
    // Saves 12 % of a key's instructions (bench/run.sh callgrind, 2027-01).
    if (pEvent->type() == QEvent::KeyRelease && IsQuietRelease(pWatched)) {
      for (CFrameWnd* pFrame : RegisteredFrames())
        if (!IsQuietSinceLastPass(pFrame)) pFrame->ScheduleIdleUpdate();
      return false;
    }
    ++g_nStirs;
    switch (pEvent->type()) {
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::MouseButtonRelease:
      case QEvent::WindowActivate:
      case QEvent::FocusIn: ScheduleIdleUpdates(); break;
      default: break;
    }
    return false;
  }
};

}  // namespace

void WatchForIdleUpdates() { qApp->installEventFilter(new IdleUpdateWatch(qApp)); }

void ForgetIdleUpdates(const CFrameWnd* pFrame) {
  auto& marks = PassMarks();
  marks.erase(std::remove_if(marks.begin(), marks.end(), [pFrame](const auto& mark) { return mark.first == pFrame; }),
              marks.end());
}

}  // namespace orlix::qt
