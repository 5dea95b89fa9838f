#include "scene/PointAllocator.h"

#include <cstdlib>
#include <utility>

namespace {

// Null means the C library. A plain pointer, not a static allocator object,
// so that documents released during static destruction still free their
// points safely.
CPointAllocator* g_pAllocator = nullptr;

}  // namespace

CPointAllocator* SetPointAllocator(CPointAllocator* pAllocator) { return std::exchange(g_pAllocator, pAllocator); }

void* AllocatePoints(std::size_t nBytes) { return g_pAllocator ? g_pAllocator->Allocate(nBytes) : std::malloc(nBytes); }

void* ReallocatePoints(void* pBlock, std::size_t nBytes) {
  return g_pAllocator ? g_pAllocator->Reallocate(pBlock, nBytes) : std::realloc(pBlock, nBytes);
}

void ReleasePoints(void* pBlock) {
  if (g_pAllocator) {
    g_pAllocator->Release(pBlock);
  } else {
    std::free(pBlock);
  }
}
