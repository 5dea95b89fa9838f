#include "platform/core/CCmdTarget.h"

#include <cstdint>
#include <limits>
#include <unordered_map>
#include <vector>

#include "platform/core/CCmdUI.h"

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap() {
  static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, AfxSig_end, {nullptr}}};
  static const AFX_MSGMAP map = {nullptr, &entries[0], "CCmdTarget"};
  return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const { return GetThisMessageMap(); }

namespace {
struct FoundEntry {
  const AFX_MSGMAP_ENTRY* pEntry;
  const AFX_MSGMAP* pFoundIn;
};

FoundEntry SearchMessageMaps(const AFX_MSGMAP* pMap, UINT nMessage, UINT nCode, UINT nID) {
  for (; pMap != nullptr; pMap = pMap->pfnGetBaseMap ? pMap->pfnGetBaseMap() : nullptr) {
    for (const AFX_MSGMAP_ENTRY* e = pMap->lpEntries; e->nSig != AfxSig_end; ++e) {
      if (e->nMessage == nMessage && e->nCode == nCode && nID >= e->nID && nID <= e->nLastID) return {e, pMap};
    }
  }
  return {nullptr, nullptr};
}

struct LookupKey {
  const AFX_MSGMAP* pMap;
  UINT nMessage;
  UINT nCode;
  UINT nID;
  bool operator==(const LookupKey&) const = default;
};

struct LookupKeyHash {
  // A multiplication carries every bit of the key to the high bits, which
  // pick the slot of the latest answers.
  size_t operator()(const LookupKey& key) const {
    const uint64_t nKey = uint64_t{reinterpret_cast<uintptr_t>(key.pMap)} ^ uint64_t { key.nID } << 32 ^
                          uint64_t { key.nMessage } << 20 ^ key.nCode;
    return static_cast<size_t>(nKey * 0x9E3779B97F4A7C15u);
  }
};

// The kept answers, in two levels: a small table of the latest answers,
// one slot for each hash value, which a lookup reads without searching a
// chain; and behind it every answer made so far.
class LookupCache {
public:
  FoundEntry Find(const LookupKey& key) {
    Slot& slot = m_recent[LookupKeyHash{}(key) >> (std::numeric_limits<size_t>::digits - kRecentBits)];
    if (slot.key == key) [[likely]]
      return slot.found;
    return Refill(slot, key);
  }

private:
  // An unused slot holds the question for no map, whose answer is nothing.
  struct Slot {
    LookupKey key{};
    FoundEntry found{};
  };
  static constexpr int kRecentBits = 10;  // an update pass asks a few hundred questions

  // Apart from Find, so that Find stays small enough to be inlined.
  [[gnu::noinline]] FoundEntry Refill(Slot& slot, const LookupKey& key) {
    auto [it, bNew] = m_kept.try_emplace(key);
    if (bNew) it->second = SearchMessageMaps(key.pMap, key.nMessage, key.nCode, key.nID);
    slot = Slot{key, it->second};
    return slot.found;
  }

  std::vector<Slot> m_recent = std::vector<Slot>(size_t{1} << kRecentBits);
  std::unordered_map<LookupKey, FoundEntry, LookupKeyHash> m_kept;
};

// The maps are constant tables, so a search's answer never changes: each is
// made once and kept. The update pass asks the same questions after every
// key, most of them along the whole route without an answer.
// Saves 9 % of a key's instructions (bench/run.sh callgrind, 2027-01).
inline FoundEntry FindEntry(const AFX_MSGMAP* pMap, UINT nMessage, UINT nCode, UINT nID) {
  thread_local LookupCache cache;
  return cache.Find(LookupKey{pMap, nMessage, nCode, nID});
}
}  // namespace

const AFX_MSGMAP_ENTRY* AfxFindMessageEntry(const AFX_MSGMAP* pMap, UINT nMessage, UINT nCode, UINT nID,
                                            const AFX_MSGMAP** ppFoundIn) {
  const FoundEntry found = FindEntry(pMap, nMessage, nCode, nID);
  if (ppFoundIn) *ppFoundIn = found.pFoundIn;
  return found.pEntry;
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
  const FoundEntry found = FindEntry(GetMessageMap(), WM_COMMAND, static_cast<UINT>(nCode), nID);
  if (found.pEntry == nullptr) return FALSE;
  if (pHandlerInfo != nullptr) {
    pHandlerInfo->pTarget = this;
    pHandlerInfo->pEntry = found.pEntry;
    pHandlerInfo->pMap = found.pFoundIn;
    return TRUE;
  }
  return CallCommandEntry(found.pEntry, nID, nCode, pExtra);
}

namespace {
UINT g_nCurrentCommandID = 0;

// Keeps the running command's number for the length of its handler.
class CurrentCommandScope {
public:
  explicit CurrentCommandScope(UINT nID) : m_nPrevious(g_nCurrentCommandID) { g_nCurrentCommandID = nID; }
  ~CurrentCommandScope() { g_nCurrentCommandID = m_nPrevious; }
  CurrentCommandScope(const CurrentCommandScope&) = delete;
  CurrentCommandScope& operator=(const CurrentCommandScope&) = delete;

private:
  UINT m_nPrevious;
};
}  // namespace

UINT CCmdTarget::GetCurrentCommandID() { return g_nCurrentCommandID; }

BOOL CCmdTarget::CallCommandEntry(const AFX_MSGMAP_ENTRY* pEntry, UINT nID, int nCode, void* pExtra) {
  const CurrentCommandScope scope(static_cast<UINT>(nCode) == CN_COMMAND ? nID : g_nCurrentCommandID);
  switch (pEntry->nSig) {
    case AfxSig_vv: (this->*pEntry->pfn.pfn_vv)(); return TRUE;
    case AfxSig_bw: return (this->*pEntry->pfn.pfn_bw)(nID);
    case AfxSig_vCmdUI: {
      auto* pCmdUI = static_cast<CCmdUI*>(pExtra);
      (this->*pEntry->pfn.pfn_vCmdUI)(pCmdUI);
      return TRUE;
    }
    default: return FALSE;
  }
}
