#include "platform/core/CCmdTarget.h"

#include <cstdint>
#include <unordered_map>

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
  size_t operator()(const LookupKey& key) const {
    // The command number varies most; spread it over the high bits as well.
    const uint64_t nMixed = (uint64_t{key.nMessage} << 40 ^ uint64_t{key.nCode} << 32 ^ key.nID) * 0x9E3779B97F4A7C15u;
    return static_cast<size_t>(reinterpret_cast<uintptr_t>(key.pMap) ^ nMixed ^ nMixed >> 32);
  }
};
}  // namespace

// The maps are constant tables, so a search's answer never changes: each is
// made once and kept. The update pass asks the same questions after every
// key, most of them along the whole route without an answer.
const AFX_MSGMAP_ENTRY* AfxFindMessageEntry(const AFX_MSGMAP* pMap, UINT nMessage, UINT nCode, UINT nID,
                                            const AFX_MSGMAP** ppFoundIn) {
  thread_local std::unordered_map<LookupKey, FoundEntry, LookupKeyHash> found;
  auto [it, bNew] = found.try_emplace(LookupKey{pMap, nMessage, nCode, nID});
  if (bNew) it->second = SearchMessageMaps(pMap, nMessage, nCode, nID);
  if (ppFoundIn) *ppFoundIn = it->second.pFoundIn;
  return it->second.pEntry;
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
  const AFX_MSGMAP* pFoundIn = nullptr;
  const AFX_MSGMAP_ENTRY* pEntry =
      AfxFindMessageEntry(GetMessageMap(), WM_COMMAND, static_cast<UINT>(nCode), nID, &pFoundIn);
  if (pEntry == nullptr) return FALSE;
  if (pHandlerInfo != nullptr) {
    pHandlerInfo->pTarget = this;
    pHandlerInfo->pEntry = pEntry;
    pHandlerInfo->pMap = pFoundIn;
    return TRUE;
  }
  return CallCommandEntry(pEntry, nID, nCode, pExtra);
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
