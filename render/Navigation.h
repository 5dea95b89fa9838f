// Moving the eye and changing the picture scale: the key table and the six
// movement commands, each naming the changes it makes in order.
#pragma once

#include <span>

#include "platform/core/Types.h"
#include "scene/MyOrlixDoc.h"

// Every change is one step up or down, in float, and bounded by nothing.
inline constexpr float kStep = 1.0f;

enum class NavigationTarget { EyeX, EyeY, EyeZ, Scale };

struct NavigationChange {
  NavigationTarget target;
  int nDirection;  // +1 adds the step, -1 takes it away
};

struct NavigationEntry {
  UINT nCode;  // virtual-key code or command number
  int nChanges;
  NavigationChange changes[2];  // applied in this order
};

std::span<const NavigationEntry> NavigationKeys();
std::span<const NavigationEntry> MoveCommands();

// The entry for a key code or command number, or null.
const NavigationEntry* FindNavigationKey(UINT nChar);
const NavigationEntry* FindMoveCommand(UINT nID);

void ApplyNavigationEntry(CMyOrlixDoc& doc, const NavigationEntry& entry);

// Applies the key's changes, if it has an entry. Always TRUE: every key-down
// repaints the view, also for keys that change nothing.
BOOL ApplyNavigationKey(CMyOrlixDoc& doc, UINT nChar);
// Applies a movement command; FALSE for any other command number.
BOOL ApplyMoveCommand(CMyOrlixDoc& doc, UINT nID);
