/*
 * Turns key codes and movement commands into steps of the eye position and scale held in the
 * document. Two constant tables say which values change and in which direction; a linear search
 * finds the entry and ApplyNavigationEntry carries it out. Keys and commands differ in their
 * answer to an unknown code: TRUE for a key, FALSE for a command.
 */
#include "render/Navigation.h"

#include "platform/core/StandardIds.h"
#include "res/resource.h"
#include "scene/SingleRounding.h"

namespace {

using T = NavigationTarget;
constexpr int kUp = +1;
constexpr int kDown = -1;

// Q, E, Z and C change y before x.
constexpr NavigationEntry kKeys[] = {
    {VK_LEFT, 1, {{T::EyeX, kDown}}},
    {VK_UP, 1, {{T::EyeY, kUp}}},
    {VK_RIGHT, 1, {{T::EyeX, kUp}}},
    {VK_DOWN, 1, {{T::EyeY, kDown}}},
    {'A', 1, {{T::EyeX, kDown}}},
    {'C', 2, {{T::EyeY, kDown}, {T::EyeX, kUp}}},
    {'D', 1, {{T::EyeX, kUp}}},
    {'E', 2, {{T::EyeY, kUp}, {T::EyeX, kUp}}},
    {'K', 1, {{T::Scale, kUp}}},
    {'L', 1, {{T::Scale, kDown}}},
    {'Q', 2, {{T::EyeY, kUp}, {T::EyeX, kDown}}},
    {'R', 1, {{T::EyeZ, kUp}}},
    {'T', 1, {{T::EyeZ, kDown}}},
    {'W', 1, {{T::EyeY, kUp}}},
    {'X', 1, {{T::EyeY, kDown}}},
    {'Z', 2, {{T::EyeY, kDown}, {T::EyeX, kDown}}},
    {VK_F11, 1, {{T::EyeZ, kUp}}},
    {VK_F12, 1, {{T::EyeZ, kDown}}},
};

// Forward and back step z the same way as R and T do.
constexpr NavigationEntry kCommands[] = {
    {ID_MOVE_LEFT, 1, {{T::EyeX, kDown}}},  {ID_MOVE_UP, 1, {{T::EyeY, kUp}}},
    {ID_MOVE_RIGHT, 1, {{T::EyeX, kUp}}},   {ID_MOVE_DOWN, 1, {{T::EyeY, kDown}}},
    {ID_MOVE_FORWARD, 1, {{T::EyeZ, kUp}}}, {ID_MOVE_BACK, 1, {{T::EyeZ, kDown}}},
};

// Codes are unique within each table, so the first match is the only one. The result points into a
// static table and must not be deleted.
const NavigationEntry* Find(std::span<const NavigationEntry> table, UINT nCode) {
  for (const NavigationEntry& entry : table) {
    if (entry.nCode == nCode) return &entry;
  }
  return nullptr;
}

float& TargetValue(CMyOrlixDoc& doc, NavigationTarget target) {
  switch (target) {
    case T::EyeX: return doc.m_eye.x;
    case T::EyeY: return doc.m_eye.y;
    case T::EyeZ: return doc.m_eye.z;
    case T::Scale: break;
  }
  // Scale breaks out of the switch to here, so a reference is returned on every path.
  return doc.m_fScale;
}

}  // namespace

std::span<const NavigationEntry> NavigationKeys() { return kKeys; }
std::span<const NavigationEntry> MoveCommands() { return kCommands; }

const NavigationEntry* FindNavigationKey(UINT nChar) { return Find(kKeys, nChar); }
const NavigationEntry* FindMoveCommand(UINT nID) { return Find(kCommands, nID); }

void ApplyNavigationEntry(CMyOrlixDoc& doc, const NavigationEntry& entry) {
  // The count matters: in a one-change entry the second slot is zero-filled, which reads as EyeX
  // with direction 0, and the test below would turn that into a step down.
  for (int i = 0; i < entry.nChanges; ++i) {
    const NavigationChange& change = entry.changes[i];
    float& value = TargetValue(doc, change.target);
    value = AddInSingle(value, change.nDirection > 0 ? kStep : -kStep);
  }
}

BOOL ApplyNavigationKey(CMyOrlixDoc& doc, UINT nChar) {
  if (const NavigationEntry* pEntry = FindNavigationKey(nChar)) ApplyNavigationEntry(doc, *pEntry);
  return TRUE;
}

BOOL ApplyMoveCommand(CMyOrlixDoc& doc, UINT nID) {
  const NavigationEntry* pEntry = FindMoveCommand(nID);
  // The document is still untouched when FALSE is returned.
  if (pEntry == nullptr) return FALSE;
  ApplyNavigationEntry(doc, *pEntry);
  return TRUE;
}
