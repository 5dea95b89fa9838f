#include "platform/qt/bars/XkbLockState.h"

#include <gtest/gtest.h>
#include <xkbcommon/xkbcommon.h>

#include <memory>
#include <string>

#include "platform/core/StandardIds.h"

namespace {

using orlix::qt::XkbLockState;

constexpr uint32_t kCapsKey = 58, kNumKey = 69, kScrollKey = 70, kAKey = 30;  // evdev codes

// A US keyboard map as a compositor would send it, and its modifier masks.
struct UsKeymap {
  std::string text;
  uint32_t capsMask = 0, numMask = 0;
};

UsKeymap MakeUsKeymap() {
  std::unique_ptr<xkb_context, void (*)(xkb_context*)> context(xkb_context_new(XKB_CONTEXT_NO_ENVIRONMENT_NAMES),
                                                               xkb_context_unref);
  const xkb_rule_names names{"evdev", "pc105", "us", "", ""};
  std::unique_ptr<xkb_keymap, void (*)(xkb_keymap*)> keymap(
      context ? xkb_keymap_new_from_names(context.get(), &names, XKB_KEYMAP_COMPILE_NO_FLAGS) : nullptr,
      xkb_keymap_unref);
  UsKeymap result;
  if (!keymap) return result;
  char* text = xkb_keymap_get_as_string(keymap.get(), XKB_KEYMAP_FORMAT_TEXT_V1);
  result.text = text;
  free(text);
  result.capsMask = 1u << xkb_keymap_mod_get_index(keymap.get(), XKB_MOD_NAME_CAPS);
  result.numMask = 1u << xkb_keymap_mod_get_index(keymap.get(), XKB_MOD_NAME_NUM);
  return result;
}

class XkbLockStateTest : public ::testing::Test {
protected:
  void SetUp() override {
    us = MakeUsKeymap();
    ASSERT_FALSE(us.text.empty()) << "no US keyboard map compiles (package xkb-data)";
  }
  void Press(XkbLockState& state, uint32_t key) {
    state.Key(key, true);
    state.Key(key, false);
  }
  UsKeymap us;
};

TEST_F(XkbLockStateTest, CapsAndNumFollowTheLockedModifiersTheCompositorSends) {
  XkbLockState state;
  ASSERT_TRUE(state.SetKeymap(us.text));
  // Num Lock switched on before the program started: no press seen here.
  state.UpdateModifiers(0, 0, us.numMask, 0);
  EXPECT_EQ(state.IsOn(VK_NUMLOCK), true);
  EXPECT_EQ(state.IsOn(VK_CAPITAL), false);
  // Caps Lock goes on with its press, and off with the second press's release.
  state.Key(kCapsKey, true);
  state.UpdateModifiers(us.capsMask, 0, us.capsMask | us.numMask, 0);
  state.Key(kCapsKey, false);
  state.UpdateModifiers(0, 0, us.capsMask | us.numMask, 0);
  EXPECT_EQ(state.IsOn(VK_CAPITAL), true);
  state.Key(kCapsKey, true);
  state.UpdateModifiers(us.capsMask, 0, us.capsMask | us.numMask, 0);
  EXPECT_EQ(state.IsOn(VK_CAPITAL), true) << "held down for the second time, still locked";
  state.Key(kCapsKey, false);
  state.UpdateModifiers(0, 0, us.numMask, 0);
  EXPECT_EQ(state.IsOn(VK_CAPITAL), false);
  EXPECT_EQ(state.IsOn(VK_NUMLOCK), true);
  // Switched off elsewhere: the state the compositor sends on return wins.
  state.UpdateModifiers(0, 0, 0, 0);
  EXPECT_EQ(state.IsOn(VK_NUMLOCK), false);
}

// Where nothing lights an indicator (the usual maps leave Scroll Lock
// unbound), or there is no map at all, the key's own presses toggle it.
TEST_F(XkbLockStateTest, WithoutAnIndicatorAKeyFollowsItsPresses) {
  XkbLockState mapped;
  ASSERT_TRUE(mapped.SetKeymap(us.text));
  XkbLockState unmapped;
  EXPECT_FALSE(unmapped.SetKeymap("not a keyboard map"));
  const struct {
    const char* what;
    XkbLockState& state;
    uint32_t key;
    UINT nVirtKey;
  } cases[] = {
      {"Scroll Lock with a map", mapped, kScrollKey, VK_SCROLL},
      {"Scroll Lock without a map", unmapped, kScrollKey, VK_SCROLL},
      {"Caps Lock without a map", unmapped, kCapsKey, VK_CAPITAL},
      {"Num Lock without a map", unmapped, kNumKey, VK_NUMLOCK},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.state.IsOn(c.nVirtKey), false) << "at start";
    c.state.Key(c.key, true);
    c.state.Key(c.key, true);  // a repeated press of the held key
    c.state.Key(c.key, false);
    EXPECT_EQ(c.state.IsOn(c.nVirtKey), true);
    Press(c.state, kAKey);
    EXPECT_EQ(c.state.IsOn(c.nVirtKey), true) << "another key changed it";
    Press(c.state, c.key);
    EXPECT_EQ(c.state.IsOn(c.nVirtKey), false);
  }
  EXPECT_EQ(mapped.IsOn(VK_SHIFT), std::nullopt);
  EXPECT_EQ(unmapped.IsOn('A'), std::nullopt);
}

}  // namespace
