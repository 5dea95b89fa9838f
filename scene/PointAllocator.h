// Where polygons get their point blocks. The default is the C library's
// malloc, realloc and free; tests install one that refuses chosen requests.
#pragma once

#include <cstddef>

class CPointAllocator {
public:
  virtual ~CPointAllocator() = default;
  virtual void* Allocate(std::size_t nBytes) = 0;
  virtual void* Reallocate(void* pBlock, std::size_t nBytes) = 0;
  virtual void Release(void* pBlock) = 0;
};

// Installs pAllocator (null: the C library) and returns the one it replaces.
CPointAllocator* SetPointAllocator(CPointAllocator* pAllocator);

void* AllocatePoints(std::size_t nBytes);
void* ReallocatePoints(void* pBlock, std::size_t nBytes);
void ReleasePoints(void* pBlock);
