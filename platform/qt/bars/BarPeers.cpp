// The bars room as the window system's maker of bar peers.
#include "platform/qt/bars/BarPeers.h"

#include "platform/qt/bars/StatusBarPeer.h"
#include "platform/qt/bars/ToolBarPeer.h"
#include "platform/qt/windows/BarPeerMaker.h"

namespace orlix::qt {

namespace {

class QtBarPeerMaker final : public BarPeerMaker {
public:
  std::unique_ptr<CStatusBarPeer> CreateStatusBarPeer(CStatusBar& bar, const CREATESTRUCT& cs) override {
    return orlix::qt::CreateStatusBarPeer(bar, cs);
  }
  std::unique_ptr<CToolBarPeer> CreateToolBarPeer(CToolBar& bar, const CREATESTRUCT& cs) override {
    return orlix::qt::CreateToolBarPeer(bar, cs);
  }
};

QtBarPeerMaker g_maker;

}  // namespace

void InstallBarPeers() { SetBarPeerMaker(&g_maker); }

}  // namespace orlix::qt
