// What makes the control bars' peers for the window system: the bars room's
// maker, which the program's start installs. Internal to platform/qt.
#pragma once

#include <memory>

#include "platform/core/WindowPeer.h"

class CStatusBar;
class CToolBar;
struct CREATESTRUCT;

namespace orlix::qt {

class BarPeerMaker {
public:
  virtual ~BarPeerMaker() = default;
  virtual std::unique_ptr<CStatusBarPeer> CreateStatusBarPeer(CStatusBar& bar, const CREATESTRUCT& cs) = 0;
  virtual std::unique_ptr<CToolBarPeer> CreateToolBarPeer(CToolBar& bar, const CREATESTRUCT& cs) = 0;
};

// Installs pMaker (may be null) and returns the one it replaces.
BarPeerMaker* SetBarPeerMaker(BarPeerMaker* pMaker);
// Null until one is installed.
BarPeerMaker* GetBarPeerMaker();

}  // namespace orlix::qt
