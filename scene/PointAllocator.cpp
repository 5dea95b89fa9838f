#include "scene/PointAllocator.h"

#include <cstdlib>

namespace {

class CLibraryAllocator : public CPointAllocator {
public:
  void* Allocate(std::size_t nBytes) override { return std::malloc(nBytes); }
  void* Reallocate(void* pBlock, std::size_t nBytes) override { return std::realloc(pBlock, nBytes); }
  void Release(void* pBlock) override { std::free(pBlock); }
};

CLibraryAllocator g_library;
CPointAllocator* g_pAllocator = &g_library;

}  // namespace

CPointAllocator* SetPointAllocator(CPointAllocator* pAllocator) {
  CPointAllocator* pOld = g_pAllocator == &g_library ? nullptr : g_pAllocator;
  g_pAllocator = pAllocator ? pAllocator : &g_library;
  return pOld;
}

void* AllocatePoints(std::size_t nBytes) { return g_pAllocator->Allocate(nBytes); }
void* ReallocatePoints(void* pBlock, std::size_t nBytes) { return g_pAllocator->Reallocate(pBlock, nBytes); }
void ReleasePoints(void* pBlock) { g_pAllocator->Release(pBlock); }
