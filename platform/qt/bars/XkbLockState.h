// The lock keys' state as a Wayland compositor tells it: the keyboard's map
// and its modifier masks (xkb), and the keys themselves. No connection here:
// a Wayland keyboard listener feeds it, and tests can too.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/core/Types.h"

struct xkb_context;
struct xkb_keymap;
struct xkb_state;

namespace orlix::qt {

class XkbLockState {
public:
  XkbLockState();
  ~XkbLockState();
  XkbLockState(const XkbLockState&) = delete;
  XkbLockState& operator=(const XkbLockState&) = delete;

  // The keyboard's map in the xkb text format; false (and no map) when it
  // does not compile.
  bool SetKeymap(std::string_view text);
  // The masks a modifiers event carries.
  void UpdateModifiers(uint32_t depressed, uint32_t latched, uint32_t locked, uint32_t group);
  // A key went down or up; evdevCode is the Linux input code, as Wayland
  // sends it.
  void Key(uint32_t evdevCode, bool bDown);

  // Whether VK_CAPITAL, VK_NUMLOCK or VK_SCROLL is on; nothing for another
  // key. A key whose indicator has lit follows the indicator; until then
  // (many maps bind Scroll Lock to nothing, and without a map there is no
  // indicator) the key's own presses toggle it, starting off.
  std::optional<bool> IsOn(UINT nVirtKey) const;

private:
  struct Lock {
    bool bPressedOn = false;  // toggled by the key's presses
    bool bDown = false;
    bool bIndicatorSeen = false;
  };
  static int IndexOf(UINT nVirtKey);
  void WatchIndicators();

  std::unique_ptr<xkb_context, void (*)(xkb_context*)> m_context;
  std::unique_ptr<xkb_keymap, void (*)(xkb_keymap*)> m_keymap;
  std::unique_ptr<xkb_state, void (*)(xkb_state*)> m_state;
  Lock m_locks[3];  // Caps Lock, Num Lock, Scroll Lock
};

}  // namespace orlix::qt
