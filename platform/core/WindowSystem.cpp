#include "platform/core/WindowSystem.h"

#include <utility>

#include "platform/core/ErrorLine.h"

namespace {

CWindowSystem* g_pSystem = nullptr;

}  // namespace

CWindowSystem* AfxSetWindowSystem(CWindowSystem* pSystem) { return std::exchange(g_pSystem, pSystem); }

CWindowSystem* AfxGetWindowSystem() { return g_pSystem; }

CWindowSystem* AfxGetWindowSystemToCreate(const char* pszClass) {
  if (g_pSystem == nullptr)
    AfxErrorLine("%s cannot be made: no window system is installed (AfxSetWindowSystem)", pszClass);
  return g_pSystem;
}
