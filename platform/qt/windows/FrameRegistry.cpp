/*
 * Keeps the registered frames and a key adapter for each, so that application-wide event filters
 * can get from a Qt object to the frame around it. The first registration made with an application
 * object installs those filters. The two lists run in parallel and must change together, since
 * FindKeyFrame uses a frame's index to pick its adapter.
 */
#include "platform/qt/windows/FrameRegistry.h"

#include <QApplication>
#include <QMenuBar>
#include <algorithm>
#include <memory>

#include "platform/core/CFrameMode.h"
#include "platform/core/CFrameWnd.h"
#include "platform/core/CMenu.h"
#include "platform/core/StandardIds.h"
#include "platform/qt/input/FrameInput.h"
#include "platform/qt/windows/IdleUpdates.h"
#include "platform/qt/windows/MenuCommands.h"
#include "platform/qt/windows/MenuItems.h"
#include "platform/qt/windows/ModalReactivation.h"

namespace orlix::qt {
namespace {

// A registered frame as the key filter asks it.
class FrameKeys : public KeyFrame {
public:
  explicit FrameKeys(CFrameWnd* pFrame) : m_pFrame(pFrame) {}

  bool PreTranslateKey(UINT nVirtKey, bool bShift, bool bCtrl, bool bAlt) override {
    return m_pFrame->PreTranslateKey(nVirtKey, bShift ? TRUE : FALSE, bCtrl ? TRUE : FALSE, bAlt ? TRUE : FALSE) !=
           FALSE;
  }
  QMenuBar* MenuBar() const override {
    CMenu* pMenu = m_pFrame->GetMenu();
    return pMenu != nullptr ? qobject_cast<QMenuBar*>(MenuWidget(*pMenu)) : nullptr;
  }
  void HelpFromMenu() override {
    // Loops over a copy, so a mode that changes the frame's list in OnCommandKey does not upset
    // the iteration. The modes hear of the command before it is sent.
    for (CFrameMode* pMode : std::vector(m_pFrame->GetModes())) pMode->OnCommandKey();
    m_pFrame->SendMessage(WM_COMMAND, ID_HELP, 0);
  }

private:
  CFrameWnd* m_pFrame;
};

struct Registry {
  std::vector<CFrameWnd*> frames;
  std::vector<std::unique_ptr<FrameKeys>> keys;  // one for each frame, in the same order
};

Registry& Frames() {
  static Registry registry;
  return registry;
}

// A frame found at index 2 gives keys[2]. An object outside the registered frames gives null. The
// registry owns the result, which lasts until UnregisterFrame.
KeyFrame* FindKeyFrame(const QObject* pObject) {
  CFrameWnd* pFrame = FindOwningFrame(pObject);
  const auto& frames = Frames().frames;
  const auto it = std::find(frames.begin(), frames.end(), pFrame);
  return it != frames.end() ? Frames().keys[static_cast<std::size_t>(it - frames.begin())].get() : nullptr;
}

}  // namespace

void RegisterFrame(CFrameWnd* pFrame) {
  static bool bWatching = false;
  // Without an application object the flag stays false, and a later registration tries again.
  if (!bWatching && qApp != nullptr) {
    bWatching = true;
    // The update passes' watch sees each event before the key filter, which
    // may take it.
    FilterFrameKeys(FindKeyFrame);
    // Qt runs the filter installed last first, hence this order.
    WatchForIdleUpdates();
    WatchModalWindows();
  }
  if (IsRegisteredFrame(pFrame)) return;
  Frames().frames.push_back(pFrame);
  Frames().keys.push_back(std::make_unique<FrameKeys>(pFrame));
}

void UnregisterFrame(CFrameWnd* pFrame) {
  auto& registry = Frames();
  const auto it = std::find(registry.frames.begin(), registry.frames.end(), pFrame);
  if (it != registry.frames.end()) {
    // The adapter goes first, because its index is worked out from the iterator that the next
    // erase invalidates.
    registry.keys.erase(registry.keys.begin() + (it - registry.frames.begin()));
    registry.frames.erase(it);
  }
  // Idle marks are kept by address; a leftover one would pass to a later frame created at the same
  // address.
  ForgetIdleUpdates(pFrame);
}

const std::vector<CFrameWnd*>& RegisteredFrames() { return Frames().frames; }

bool IsRegisteredFrame(const CFrameWnd* pFrame) {
  return std::find(RegisteredFrames().begin(), RegisteredFrames().end(), pFrame) != RegisteredFrames().end();
}

void ScheduleIdleUpdates() {
  for (CFrameWnd* pFrame : RegisteredFrames()) pFrame->ScheduleIdleUpdate();
}

}  // namespace orlix::qt
