/*
 * Checks how keys become Windows virtual-key codes, and which presses count as system keys. Two
 * tables drive most of it: one gives Qt keys with their modifiers, the other X11 keysyms with the
 * key code of the place they were typed in. Each row is translated on its own, and a mismatch
 * names its key without stopping the rows after it. An expected 0 means that the key has no code.
 * Only the system-key test sets up the application, before it builds its key events.
 */
#include "platform/qt/input/VirtualKeys.h"

#include <gtest/gtest.h>

#include <QKeyEvent>

#include "platform/core/StandardIds.h"
#include "tests/platform/qt/PaintingTestApp.h"

using orlix::qt::IsSystemKey;
using orlix::qt::VirtualKeyFromKeysym;
using orlix::qt::VirtualKeyFromQtKey;

namespace {

// One Qt key with the modifiers held and the code it should give. The modifiers are part of the
// input because the key alone can be ambiguous: Key_Plus is VK_ADD with the keypad modifier and
// VK_OEM_PLUS with Shift.
struct QtKeyCase {
  int key;
  Qt::KeyboardModifiers modifiers;
  UINT expected;
};

TEST(VirtualKeysTest, QtKeysTranslateToVirtualKeyCodes) {
  // A default-made set of flags is empty, the same as Qt::NoModifier.
  const Qt::KeyboardModifiers none;
  const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
  const Qt::KeyboardModifiers keypad = Qt::KeypadModifier;
  // Letters and digits use their capital's or digit's ASCII value, so A is 0x41 with or without
  // Shift. Qt reports a shifted top-row key by the symbol typed, which has to lead back to the
  // digit on the US layout: Key_Exclam gives '1' and Key_ParenRight gives '0'. An asterisk is '8'
  // with Shift but VK_MULTIPLY on the keypad.
  const QtKeyCase cases[] = {
      {Qt::Key_A, none, 0x41},
      {Qt::Key_Z, shift, 0x5A},
      {Qt::Key_R, Qt::ControlModifier, 0x52},
      {Qt::Key_0, none, 0x30},
      {Qt::Key_9, none, 0x39},
      {Qt::Key_Exclam, shift, '1'},
      {Qt::Key_At, shift, '2'},
      {Qt::Key_ParenRight, shift, '0'},
      {Qt::Key_Asterisk, shift, '8'},
      {Qt::Key_Left, none, VK_LEFT},
      {Qt::Key_Up, none, VK_UP},
      {Qt::Key_Right, none, VK_RIGHT},
      {Qt::Key_Down, none, VK_DOWN},
      {Qt::Key_F1, none, VK_F1},
      {Qt::Key_F11, none, VK_F11},
      {Qt::Key_F12, none, VK_F12},
      {Qt::Key_F24, none, VK_F24},
      {Qt::Key_Shift, shift, VK_SHIFT},
      {Qt::Key_Control, none, VK_CONTROL},
      {Qt::Key_Alt, none, VK_MENU},
      {Qt::Key_CapsLock, none, VK_CAPITAL},
      {Qt::Key_NumLock, none, VK_NUMLOCK},
      {Qt::Key_ScrollLock, none, VK_SCROLL},
      {Qt::Key_Return, none, VK_RETURN},
      {Qt::Key_Enter, keypad, VK_RETURN},
      {Qt::Key_Escape, none, VK_ESCAPE},
      {Qt::Key_Space, none, VK_SPACE},
      {Qt::Key_Tab, none, VK_TAB},
      {Qt::Key_Backtab, shift, VK_TAB},
      {Qt::Key_Backspace, none, VK_BACK},
      {Qt::Key_Insert, none, VK_INSERT},
      {Qt::Key_Delete, none, VK_DELETE},
      {Qt::Key_Home, none, VK_HOME},
      {Qt::Key_End, none, VK_END},
      {Qt::Key_PageUp, none, VK_PRIOR},
      {Qt::Key_PageDown, none, VK_NEXT},
      // The keypad: digits with Num Lock on, navigation keys with it off.
      {Qt::Key_0, keypad, VK_NUMPAD0},
      {Qt::Key_7, keypad, VK_NUMPAD7},
      {Qt::Key_Home, keypad, VK_HOME},
      {Qt::Key_Insert, keypad, VK_INSERT},
      {Qt::Key_Clear, keypad, VK_CLEAR},
      {Qt::Key_Asterisk, keypad, VK_MULTIPLY},
      {Qt::Key_Plus, keypad, VK_ADD},
      {Qt::Key_Minus, keypad, VK_SUBTRACT},
      {Qt::Key_Slash, keypad, VK_DIVIDE},
      {Qt::Key_Period, keypad, VK_DECIMAL},
      // Punctuation on either level of its key.
      {Qt::Key_Semicolon, none, VK_OEM_1},
      {Qt::Key_Colon, shift, VK_OEM_1},
      {Qt::Key_Plus, shift, VK_OEM_PLUS},
      {Qt::Key_Minus, none, VK_OEM_MINUS},
      {Qt::Key_Comma, none, VK_OEM_COMMA},
      {Qt::Key_Period, none, VK_OEM_PERIOD},
      {Qt::Key_Question, shift, VK_OEM_2},
      {Qt::Key_QuoteLeft, none, VK_OEM_3},
      {Qt::Key_BracketLeft, none, VK_OEM_4},
      {Qt::Key_Backslash, none, VK_OEM_5},
      {Qt::Key_BraceRight, shift, VK_OEM_6},
      {Qt::Key_Apostrophe, none, VK_OEM_7},
      // Keys without a code.
      {Qt::Key_Adiaeresis, none, 0},
      {Qt::Key_VolumeUp, none, 0},
      {Qt::Key_unknown, none, 0},
  };
  for (const QtKeyCase& c : cases) {
    EXPECT_EQ(VirtualKeyFromQtKey(c.key, c.modifiers), c.expected) << "Qt key 0x" << std::hex << c.key;
  }
}

// Passed as bLatinLayout, so the name marks the rows where that flag is false.
constexpr bool kOtherScript = false;  // a layout whose letter keys type no Latin letters

// One X11 key press: the keysym says what was typed, the key code which physical key typed it.
// Both are needed, as neither settles every row alone.
struct KeysymCase {
  quint32 keysym;
  // The key's place, whatever the layout: 24 is where a US keyboard has Q. Rows for keys known by
  // keysym alone can hold 0 here, as F24 does.
  quint32 keyCode;
  UINT expected;
  // Last and true by default, so that only the rows for a layout of another script need to spell
  // it out.
  bool bLatinLayout = true;
};

TEST(VirtualKeysTest, X11KeysymsAndKeyCodesTranslateToVirtualKeyCodes) {
  // On a Latin layout a letter's keysym decides, so 'a' typed at 24 is 'A'. On a layout of another
  // script the place decides: ';' at 24 is 'Q', and '.' at 61 is VK_OEM_2. The top row goes by
  // place on both, so '!' and '&' at 10 both give '1'. A Cyrillic keysym goes by place even when
  // the layout is called Latin: 0x06cb at 27 is 'R', but 0x06c1 at 94, off the US keys, gives 0.
  const KeysymCase cases[] = {
      {'a', 38, 0x41},
      {'A', 38, 0x41},
      {'q', 24, 0x51},
      {'1', 10, '1'},
      {'!', 10, '1'},
      {'0', 19, '0'},
      {')', 19, '0'},
      {'&', 10, '1'},  // a layout with punctuation on the top row's first level
      {0xff51, 113, VK_LEFT},
      {0xff52, 111, VK_UP},
      {0xff53, 114, VK_RIGHT},
      {0xff54, 116, VK_DOWN},
      {0xffbe, 67, VK_F1},
      {0xffc8, 95, VK_F11},
      {0xffc9, 96, VK_F12},
      {0xffd5, 0, VK_F24},
      {0xffe1, 50, VK_SHIFT},
      {0xffe4, 105, VK_CONTROL},
      {0xffe9, 64, VK_MENU},
      {0xffe5, 66, VK_CAPITAL},
      {0xff7f, 77, VK_NUMLOCK},
      {0xff14, 78, VK_SCROLL},
      {0xff0d, 36, VK_RETURN},
      {0xff1b, 9, VK_ESCAPE},
      {' ', 65, VK_SPACE},
      {0xff09, 23, VK_TAB},
      {0xfe20, 23, VK_TAB},
      {0xff08, 22, VK_BACK},
      {0xff63, 118, VK_INSERT},
      {0xffff, 119, VK_DELETE},
      {0xff50, 110, VK_HOME},
      {0xff57, 115, VK_END},
      {0xff55, 112, VK_PRIOR},
      {0xff56, 117, VK_NEXT},
      // Keypad with Num Lock on, then the same keys with it off.
      {0xffb0, 90, VK_NUMPAD0},
      {0xffb5, 84, VK_NUMPAD5},
      {0xffb9, 81, VK_NUMPAD9},
      {0xffae, 91, VK_DECIMAL},
      {0xff9e, 90, VK_INSERT},
      {0xff9d, 84, VK_CLEAR},
      {0xff9a, 81, VK_PRIOR},
      {0xff9f, 91, VK_DELETE},
      {0xffaa, 63, VK_MULTIPLY},
      {0xffab, 86, VK_ADD},
      {0xffad, 82, VK_SUBTRACT},
      {0xffaf, 106, VK_DIVIDE},
      {0xff8d, 104, VK_RETURN},
      {';', 47, VK_OEM_1},
      {':', 47, VK_OEM_1},
      {'=', 21, VK_OEM_PLUS},
      {'/', 61, VK_OEM_2},
      {'[', 34, VK_OEM_4},
      {'\'', 48, VK_OEM_7},
      {'`', 49, VK_OEM_3},
      {0x00e4, 48, 0},
      {0x1008ff13, 123, 0},  // a-umlaut, a volume key
      {0x01b1, 38, 0},       // a-ogonek: a Latin letter without a code of its own
      // AZERTY: letters keep their own codes wherever they are.
      {'a', 24, 'A'},
      {'z', 25, 'Z'},
      {'q', 38, 'Q'},
      {'w', 52, 'W'},
      {'m', 47, 'M'},
      {',', 58, VK_OEM_COMMA},
      {0x00e9, 11, '2'},  // e-acute over 2
      // Russian: the US codes in the US places, capitals and punctuation too.
      {0x06cb, 27, 'R', kOtherScript},
      {0x06eb, 27, 'R', kOtherScript},
      {0x06d4, 57, 'N', kOtherScript},
      {0x06c1, 41, 'F', kOtherScript},
      {0x06cc, 45, 'K', kOtherScript},
      {0x06c4, 46, 'L', kOtherScript},
      {0x06c8, 34, VK_OEM_4, kOtherScript},
      {0x06a3, 49, VK_OEM_3, kOtherScript},
      {'.', 61, VK_OEM_2, kOtherScript},
      {'"', 11, '2', kOtherScript},
      {0x06cb, 27, 'R'},  // known by its script even where the layout is not
      {0x06c1, 94, 0},    // a Cyrillic letter off the US keys
      // Greek, whose Q key types ; and :
      {0x07f1, 27, 'R', kOtherScript},
      {0x07d1, 27, 'R', kOtherScript},
      {';', 24, 'Q', kOtherScript},
      {':', 24, 'Q', kOtherScript},
      {0x07f3, 25, 'W', kOtherScript},
      {0x07ea, 45, 'K', kOtherScript},
      {0x07eb, 46, 'L', kOtherScript},
      {0xfe51, 47, VK_OEM_1, kOtherScript},  // dead acute
      // Armenian and Georgian have Unicode keysyms.
      {0x1000561, 38, 'A'},
      {0x10010d0, 38, 'A'},
      {0x1002013, 20, 0},  // en dash: no script
      // Keys outside the character block keep their codes on every layout.
      {' ', 65, VK_SPACE, kOtherScript},
      {0xffb5, 84, VK_NUMPAD5, kOtherScript},
      {0xff9e, 90, VK_INSERT, kOtherScript},
      {0xffab, 86, VK_ADD, kOtherScript},
      {0xff0d, 36, VK_RETURN, kOtherScript},
      {0xff08, 22, VK_BACK, kOtherScript},
  };
  for (const KeysymCase& c : cases) {
    // The message gives the keysym in hex and the key code in decimal, as the table writes them,
    // and adds the layout because some rows differ in nothing else.
    EXPECT_EQ(VirtualKeyFromKeysym(c.keysym, c.keyCode, c.bLatinLayout), c.expected)
        << "keysym 0x" << std::hex << c.keysym << " at key code " << std::dec << c.keyCode
        << (c.bLatinLayout ? "" : " of a layout of another script");
  }
}

TEST(VirtualKeysTest, AltAndF10AreSystemKeys) {
  EnsureTestApplication();
  // Makes a key press as a temporary that lasts for the one check it is passed to.
  auto press = [](int key, Qt::KeyboardModifiers modifiers) { return QKeyEvent(QEvent::KeyPress, key, modifiers); };
  EXPECT_TRUE(IsSystemKey(press(Qt::Key_F, Qt::AltModifier)));
  EXPECT_TRUE(IsSystemKey(press(Qt::Key_Alt, Qt::AltModifier)));
  // The Alt key counts by itself, even when the event does not yet list Alt among its modifiers.
  EXPECT_TRUE(IsSystemKey(press(Qt::Key_Alt, Qt::NoModifier)));
  EXPECT_TRUE(IsSystemKey(press(Qt::Key_F10, Qt::NoModifier)));
  // F10 needs no Alt, and holding Shift does not change that.
  EXPECT_TRUE(IsSystemKey(press(Qt::Key_F10, Qt::ShiftModifier)));
  EXPECT_FALSE(IsSystemKey(press(Qt::Key_F11, Qt::NoModifier)));
  EXPECT_FALSE(IsSystemKey(press(Qt::Key_R, Qt::ControlModifier)));
  // AltGr is a key of its own in Qt and must not be taken for Alt.
  EXPECT_FALSE(IsSystemKey(press(Qt::Key_AltGr, Qt::NoModifier)));
  // This overload takes key and modifiers from the event itself; R is 0x52 here, as it is with
  // Ctrl in the first table.
  EXPECT_EQ(VirtualKeyFromQtKey(press(Qt::Key_R, Qt::ShiftModifier)), 0x52u);
}

}  // namespace
