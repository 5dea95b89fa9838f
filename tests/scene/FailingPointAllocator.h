// Installs itself as the point allocator for its lifetime and refuses chosen
// allocation requests (malloc and realloc, counted together from 1); the
// rest go to the C library.
#pragma once

#include <cstdlib>
#include <functional>

#include "scene/PointAllocator.h"

class FailingPointAllocator : public CPointAllocator {
public:
  // Refuses request number nRefused only.
  explicit FailingPointAllocator(int nRefused) : FailingPointAllocator([nRefused](int n) { return n == nRefused; }) {}
  explicit FailingPointAllocator(std::function<bool(int)> refuses)
      : m_refuses(std::move(refuses)), m_pPrevious(SetPointAllocator(this)) {}
  ~FailingPointAllocator() override { SetPointAllocator(m_pPrevious); }
  FailingPointAllocator(const FailingPointAllocator&) = delete;
  FailingPointAllocator& operator=(const FailingPointAllocator&) = delete;

  void* Allocate(std::size_t nBytes) override { return Refuse() ? nullptr : std::malloc(nBytes); }
  void* Reallocate(void* pBlock, std::size_t nBytes) override {
    return Refuse() ? nullptr : std::realloc(pBlock, nBytes);
  }
  void Release(void* pBlock) override { std::free(pBlock); }

  int nRequests = 0;

private:
  bool Refuse() { return m_refuses(++nRequests); }

  std::function<bool(int)> m_refuses;
  CPointAllocator* m_pPrevious;
};
