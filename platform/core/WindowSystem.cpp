/*
 * Holds the current windowing system in one process-wide pointer, null until set and not owned.
 */
#include "platform/core/WindowSystem.h"

#include <utility>

namespace {

CWindowSystem* g_pSystem = nullptr;

}  // namespace

CWindowSystem* AfxSetWindowSystem(CWindowSystem* pSystem) { return std::exchange(g_pSystem, pSystem); }

CWindowSystem* AfxGetWindowSystem() { return g_pSystem; }
