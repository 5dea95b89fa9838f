/*
 * Keeps the current maker in one process-wide pointer that is borrowed: nothing here deletes it.
 */
#include "platform/qt/windows/BarPeerMaker.h"

#include <utility>

namespace orlix::qt {

namespace {

BarPeerMaker* g_pMaker = nullptr;

}  // namespace

BarPeerMaker* SetBarPeerMaker(BarPeerMaker* pMaker) { return std::exchange(g_pMaker, pMaker); }

BarPeerMaker* GetBarPeerMaker() { return g_pMaker; }

}  // namespace orlix::qt
