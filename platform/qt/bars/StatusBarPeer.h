// The Qt status bar behind a CStatusBar: a label per pane, the lock keys'
// state for its indicator panes. Internal to platform/qt.
#pragma once

#include <memory>

#include "platform/core/WindowPeer.h"

class CStatusBar;
class QLabel;
struct CREATESTRUCT;

namespace orlix::qt {

std::unique_ptr<CStatusBarPeer> CreateStatusBarPeer(CStatusBar& bar, const CREATESTRUCT& cs);

// The label of pane nIndex, or null.
QLabel* StatusPaneWidget(const CStatusBar& bar, int nIndex);

}  // namespace orlix::qt
