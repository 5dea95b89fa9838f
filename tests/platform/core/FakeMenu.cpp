// Menus without a window system: each CMenu a list of items in memory.
#include <map>

#include "tests/platform/core/WinAppFixture.h"

namespace {
std::map<const CMenu*, std::vector<FakeMenuItem>> g_menus;
}  // namespace

std::vector<FakeMenuItem>& FakeMenuItems(const CMenu& menu) { return g_menus[&menu]; }

CMenu::~CMenu() { g_menus.erase(this); }

int CMenu::GetMenuItemCount() const { return static_cast<int>(FakeMenuItems(*this).size()); }

UINT CMenu::GetMenuItemID(int nPos) const {
  const auto& items = FakeMenuItems(*this);
  return nPos >= 0 && nPos < static_cast<int>(items.size()) ? items[static_cast<size_t>(nPos)].nID
                                                            : static_cast<UINT>(-1);
}

// By position only, which is all the application asks.
int CMenu::GetMenuString(UINT nIDItem, CString& rString, UINT /*nFlags*/) const {
  rString = FakeMenuItems(*this).at(nIDItem).text.c_str();
  return rString.GetLength();
}

BOOL CMenu::InsertMenu(UINT nPosition, UINT nFlags, UINT nIDNewItem, LPCTSTR lpszNewItem) {
  auto& items = FakeMenuItems(*this);
  items.insert(items.begin() + nPosition, {nIDNewItem, lpszNewItem, nFlags & ~static_cast<UINT>(MF_BYPOSITION)});
  return TRUE;
}

BOOL CMenu::DeleteMenu(UINT nPosition, UINT /*nFlags*/) {
  auto& items = FakeMenuItems(*this);
  items.erase(items.begin() + nPosition);
  return TRUE;
}
