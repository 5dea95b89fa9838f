// The bars room as the window system's maker of bar peers, installed as the
// program starts (the build keeps this object in every program of the half).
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

}  // namespace orlix::qt

// Installed as the program starts; the build names this to keep the object
// in each program.
extern "C" const bool orlix_qt_bar_peers_installed = (orlix::qt::SetBarPeerMaker(&orlix::qt::g_maker), true);
