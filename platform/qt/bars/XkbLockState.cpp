/*
 * Tells whether each lock key is on from two inputs the caller feeds in: modifier masks, which a
 * compiled keymap turns into indicators, and the keys' own presses. The masks count only after
 * SetKeymap has succeeded; without a map, Key goes by fixed key codes and IsOn by the press
 * toggles. Once a key's indicator has been seen lit, IsOn follows the indicator for that key
 * whenever there is a map.
 */
#include "platform/qt/bars/XkbLockState.h"

#include <xkbcommon/xkbcommon.h>

#include <string>

#include "platform/core/StandardIds.h"

namespace orlix::qt {

namespace {

struct LockKey {
  UINT nVirtKey;
  const char* pszIndicator;
  xkb_keysym_t keysym;
  uint32_t evdevCode;  // the usual key, where no map names it
};

// A key's index here is also its index in m_locks, so both must keep the same order.
constexpr LockKey kLockKeys[3] = {
    {VK_CAPITAL, XKB_LED_NAME_CAPS, XKB_KEY_Caps_Lock, 58},
    {VK_NUMLOCK, XKB_LED_NAME_NUM, XKB_KEY_Num_Lock, 69},
    {VK_SCROLL, XKB_LED_NAME_SCROLL, XKB_KEY_Scroll_Lock, 70},
};

// xkb numbers keys as evdev does, plus 8.
constexpr uint32_t kXkbKeycodeOffset = 8;

}  // namespace

XkbLockState::XkbLockState()
    : m_context(xkb_context_new(XKB_CONTEXT_NO_ENVIRONMENT_NAMES), xkb_context_unref),
      m_keymap(nullptr, xkb_keymap_unref),
      m_state(nullptr, xkb_state_unref) {
  // Qt's own keyboard reads the same map and reports what is wrong with it.
  if (m_context) xkb_context_set_log_level(m_context.get(), XKB_LOG_LEVEL_CRITICAL);
}

XkbLockState::~XkbLockState() = default;

bool XkbLockState::SetKeymap(std::string_view text) {
  // Dropped before the compile, so that a text that fails leaves no old map in use. m_locks stays:
  // toggles and indicators already seen carry over to the next map.
  m_state.reset();
  m_keymap.reset();
  if (!m_context) return false;
  const std::string copy(text);  // the compiler wants it terminated
  m_keymap.reset(xkb_keymap_new_from_string(m_context.get(), copy.c_str(), XKB_KEYMAP_FORMAT_TEXT_V1,
                                            XKB_KEYMAP_COMPILE_NO_FLAGS));
  if (m_keymap) m_state.reset(xkb_state_new(m_keymap.get()));
  return m_state != nullptr;
}

void XkbLockState::UpdateModifiers(uint32_t depressed, uint32_t latched, uint32_t locked, uint32_t group) {
  if (!m_state) return;
  xkb_state_update_mask(m_state.get(), depressed, latched, locked, 0, 0, group);
  WatchIndicators();
}

void XkbLockState::WatchIndicators() {
  // Needs a state. The call gives -1 for an indicator the map does not have, hence the test for
  // more than 0.
  for (int i = 0; i < 3; ++i)
    if (xkb_state_led_name_is_active(m_state.get(), kLockKeys[i].pszIndicator) > 0) m_locks[i].bIndicatorSeen = true;
}

void XkbLockState::Key(uint32_t evdevCode, bool bDown) {
  for (int i = 0; i < 3; ++i) {
    // With a map the key is known by the symbol it gives under the present modifiers, so a
    // remapped lock key counts too. Code 58 is looked up as 66.
    const bool bThisKey =
        m_state ? xkb_state_key_get_one_sym(m_state.get(), evdevCode + kXkbKeycodeOffset) == kLockKeys[i].keysym
                : evdevCode == kLockKeys[i].evdevCode;
    if (!bThisKey) continue;
    Lock& lock = m_locks[i];
    // A held key may repeat its press: one toggle a press.
    if (bDown && !lock.bDown) lock.bPressedOn = !lock.bPressedOn;
    lock.bDown = bDown;
  }
}

int XkbLockState::IndexOf(UINT nVirtKey) {
  for (int i = 0; i < 3; ++i)
    if (kLockKeys[i].nVirtKey == nVirtKey) return i;
  return -1;
}

std::optional<bool> XkbLockState::IsOn(UINT nVirtKey) const {
  const int i = IndexOf(nVirtKey);
  if (i < 0) return std::nullopt;
  if (m_state && m_locks[i].bIndicatorSeen)
    return xkb_state_led_name_is_active(m_state.get(), kLockKeys[i].pszIndicator) > 0;
  return m_locks[i].bPressedOn;
}

}  // namespace orlix::qt
