// Menus without a window system: each menu a list of items in memory.
#include <algorithm>
#include <cstdint>
#include <map>

#include "platform/core/MenuSystem.h"
#include "tests/platform/core/FakeWindowSystem.h"
#include "tests/platform/core/WinAppFixture.h"

namespace {

// Lies outside the class, so const methods can still add to it: looking up an unknown handle with
// [] creates an empty menu.
std::map<HMENU, std::vector<FakeMenuItem>> g_menus;

// Null for a position outside the menu. The pointer goes stale once items are inserted into or
// erased from that menu.
FakeMenuItem* ItemAt(HMENU hMenu, int nPos) {
  auto& items = g_menus[hMenu];
  return nPos >= 0 && nPos < static_cast<int>(items.size()) ? &items[static_cast<size_t>(nPos)] : nullptr;
}

void SetFlag(HMENU hMenu, int nPos, UINT nFlag, BOOL bOn) {
  if (FakeMenuItem* pItem = ItemAt(hMenu, nPos)) pItem->nFlags = bOn ? pItem->nFlags | nFlag : pItem->nFlags & ~nFlag;
}

class FakeMenuSystem final : public CMenuSystem {
public:
  HMENU CreateMenu(BOOL /*bPopup*/) override {
    // Handles count up from 1, so none is null.
    auto hMenu = reinterpret_cast<HMENU>(++m_nLastHandle);
    g_menus[hMenu];
    return hMenu;
  }
  void DestroyMenu(HMENU hMenu) override {
    // Each submenu erases its own entry on the way; a map keeps references to its other entries
    // valid, so this loop can go on.
    for (const FakeMenuItem& item : g_menus[hMenu]) {
      if (item.hSubMenu != nullptr) DestroyMenu(item.hSubMenu);
    }
    g_menus.erase(hMenu);
    AfxMenuDestroyed(hMenu);
  }
  void WatchMenu(HMENU /*hMenu*/) override {}  // DestroyMenu tells
  int GetItemCount(HMENU hMenu) const override { return static_cast<int>(g_menus[hMenu].size()); }
  BOOL GetItem(HMENU hMenu, int nPos, CMenuItemInfo& item) const override {
    const FakeMenuItem* pItem = ItemAt(hMenu, nPos);
    if (pItem == nullptr) return FALSE;
    item.nID = pItem->nID;
    item.strText = pItem->text.c_str();
    item.hSubMenu = pItem->hSubMenu;
    // Grayed and disabled are both reported as MF_GRAYED, and MF_POPUP follows from the submenu,
    // not from the stored flags.
    item.nState = ((pItem->nFlags & (MF_GRAYED | MF_DISABLED)) != 0 ? MF_GRAYED : 0) |
                  (pItem->nFlags & (MF_CHECKED | MF_SEPARATOR)) | (pItem->hSubMenu != nullptr ? MF_POPUP : 0);
    return TRUE;
  }
  BOOL InsertItem(HMENU hMenu, int nPos, UINT nFlags, UINT nID, LPCTSTR lpszText) override {
    auto& items = g_menus[hMenu];
    // A position past the end appends, and so does -1, which turns into a huge size_t.
    size_t nAt = std::min(static_cast<size_t>(nPos), items.size());
    items.insert(items.begin() + static_cast<std::ptrdiff_t>(nAt), {nID, lpszText != nullptr ? lpszText : "", nFlags});
    return TRUE;
  }
  BOOL AppendPopup(HMENU hMenu, HMENU hPopup, UINT nFlags, LPCTSTR lpszText) override {
    g_menus[hMenu].push_back({0, lpszText, nFlags, hPopup});
    return TRUE;
  }
  BOOL ModifyItem(HMENU hMenu, int nPos, UINT nID, LPCTSTR lpszText) override {
    FakeMenuItem* pItem = ItemAt(hMenu, nPos);
    if (pItem == nullptr) return FALSE;
    pItem->nID = nID;
    pItem->text = lpszText;
    return TRUE;
  }
  BOOL DeleteItem(HMENU hMenu, int nPos) override {
    FakeMenuItem* pItem = ItemAt(hMenu, nPos);
    if (pItem == nullptr) return FALSE;
    // Without this the submenu would stay in g_menus with no item leading to it.
    if (pItem->hSubMenu != nullptr) DestroyMenu(pItem->hSubMenu);
    auto& items = g_menus[hMenu];
    items.erase(items.begin() + nPos);
    return TRUE;
  }
  void EnableItem(HMENU hMenu, int nPos, BOOL bEnable) override {
    // Both bits are cleared first, so enabling also lifts an MF_DISABLED the item was inserted
    // with.
    SetFlag(hMenu, nPos, MF_GRAYED | MF_DISABLED, FALSE);
    SetFlag(hMenu, nPos, MF_GRAYED, !bEnable);
  }
  void CheckItem(HMENU hMenu, int nPos, BOOL bCheck) override { SetFlag(hMenu, nPos, MF_CHECKED, bCheck); }

private:
  intptr_t m_nLastHandle = 0;
};

}  // namespace

// Hands out the live list, not a copy; the reference holds until the menu is destroyed.
std::vector<FakeMenuItem>& FakeMenuItems(const CMenu& menu) { return g_menus[menu.m_hMenu]; }

CMenuSystem& GetFakeMenuSystem() {
  // One instance serves the whole program, so handles are not reused from one test to the next.
  static FakeMenuSystem system;
  return system;
}
