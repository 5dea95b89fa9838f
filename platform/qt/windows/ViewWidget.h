// The widget behind a view: it erases the client area, draws the view's
// picture through OnPrepareDC and OnDraw on every paint, and answers
// assistive technology with the view's words. Internal to platform/qt.
#pragma once

#include <memory>

#include "platform/core/WindowPeer.h"

class CView;
struct CREATESTRUCT;

namespace orlix::qt {

std::unique_ptr<CWindowPeer> CreateViewPeer(CView& view, const CREATESTRUCT& cs);

}  // namespace orlix::qt
