#include "platform/qt/input/VirtualKeys.h"

#include <QChar>
#include <QGuiApplication>
#include <QKeyEvent>

#include <array>
#include <utility>

#include "platform/core/StandardIds.h"
#include "platform/qt/input/KeyboardLayout.h"

namespace orlix::qt {

namespace {

// The X key codes of the top-row keys 1 to 9 and 0 (evdev codes plus 8).
constexpr quint32 kFirstTopRowKeyCode = 10;
constexpr quint32 kLastTopRowKeyCode = 19;

UINT TopRowDigit(quint32 keyCode) {
  if (keyCode < kFirstTopRowKeyCode || keyCode > kLastTopRowKeyCode) return 0;
  return keyCode == kLastTopRowKeyCode ? '0' : '1' + (keyCode - kFirstTopRowKeyCode);
}

// The codes of the US layout's character keys by their X key codes, top
// row aside.
constexpr std::pair<quint32, UINT> kUsKeyPositions[] = {
    {20, VK_OEM_MINUS}, {21, VK_OEM_PLUS}, {24, 'Q'},      {25, 'W'}, {26, 'E'},          {27, 'R'},
    {28, 'T'},          {29, 'Y'},         {30, 'U'},      {31, 'I'}, {32, 'O'},          {33, 'P'},
    {34, VK_OEM_4},     {35, VK_OEM_6},    {38, 'A'},      {39, 'S'}, {40, 'D'},          {41, 'F'},
    {42, 'G'},          {43, 'H'},         {44, 'J'},      {45, 'K'}, {46, 'L'},          {47, VK_OEM_1},
    {48, VK_OEM_7},     {49, VK_OEM_3},    {51, VK_OEM_5}, {52, 'Z'}, {53, 'X'},          {54, 'C'},
    {55, 'V'},          {56, 'B'},         {57, 'N'},      {58, 'M'}, {59, VK_OEM_COMMA}, {60, VK_OEM_PERIOD},
    {61, VK_OEM_2},
};

UINT UsKeyAt(quint32 keyCode) {
  for (const auto& [code, vk] : kUsKeyPositions) {
    if (code == keyCode) return vk;
  }
  return 0;
}

// Keysyms of scripts other than Latin: the old ranges of kana, Arabic,
// Cyrillic, Greek, Hebrew, Thai and Hangul, and the Unicode keysyms
// (0x1000000 plus the code point) of any script but Latin.
bool IsOtherScriptKeysym(quint32 keysym) {
  constexpr quint32 kUnicodeKeysym = 0x1000000;
  if (keysym > kUnicodeKeysym && keysym <= kUnicodeKeysym + 0x10ffff) {
    switch (QChar::script(static_cast<char32_t>(keysym - kUnicodeKeysym))) {
      case QChar::Script_Unknown:
      case QChar::Script_Inherited:
      case QChar::Script_Common:
      case QChar::Script_Latin: return false;
      default: return true;
    }
  }
  const quint32 block = keysym >> 8;
  return (keysym & 0xff) >= 0xa0 && (block == 0x04 || block == 0x05 || block == 0x06 || block == 0x07 ||
                                     block == 0x0c || block == 0x0d || block == 0x0e);
}

// X keysyms of the keys outside Latin-1, with their codes.
constexpr std::pair<quint32, UINT> kSpecialKeysyms[] = {
    {0xff08, VK_BACK},    {0xff09, VK_TAB},      {0xfe20, VK_TAB},  // ISO_Left_Tab: Shift+Tab
    {0xff0b, VK_CLEAR},   {0xff0d, VK_RETURN},   {0xff13, VK_PAUSE},   {0xff14, VK_SCROLL},    {0xff15, VK_SNAPSHOT},
    {0xff1b, VK_ESCAPE},  {0xff50, VK_HOME},     {0xff51, VK_LEFT},    {0xff52, VK_UP},        {0xff53, VK_RIGHT},
    {0xff54, VK_DOWN},    {0xff55, VK_PRIOR},    {0xff56, VK_NEXT},    {0xff57, VK_END},       {0xff58, VK_CLEAR},
    {0xff60, VK_SELECT},  {0xff61, VK_SNAPSHOT}, {0xff63, VK_INSERT},  {0xff67, VK_APPS},      {0xff6a, VK_HELP},
    {0xff6b, VK_PAUSE},   {0xff7f, VK_NUMLOCK},  {0xff80, VK_SPACE},   {0xff89, VK_TAB},       {0xff8d, VK_RETURN},
    {0xff95, VK_HOME},    {0xff96, VK_LEFT},     {0xff97, VK_UP},      {0xff98, VK_RIGHT},     {0xff99, VK_DOWN},
    {0xff9a, VK_PRIOR},   {0xff9b, VK_NEXT},     {0xff9c, VK_END},     {0xff9d, VK_CLEAR},     {0xff9e, VK_INSERT},
    {0xff9f, VK_DELETE},  {0xffaa, VK_MULTIPLY}, {0xffab, VK_ADD},     {0xffac, VK_SEPARATOR}, {0xffad, VK_SUBTRACT},
    {0xffae, VK_DECIMAL}, {0xffaf, VK_DIVIDE},   {0xffe1, VK_SHIFT},   {0xffe2, VK_SHIFT},     {0xffe3, VK_CONTROL},
    {0xffe4, VK_CONTROL}, {0xffe5, VK_CAPITAL},  {0xffe6, VK_CAPITAL}, {0xffe7, VK_MENU},      {0xffe8, VK_MENU},
    {0xffe9, VK_MENU},    {0xffea, VK_MENU},     {0xfe03, VK_MENU},    {0xffeb, VK_LWIN},      {0xffec, VK_RWIN},
    {0xffff, VK_DELETE},
};

constexpr quint32 kKeysymKeypad0 = 0xffb0;
constexpr quint32 kKeysymKeypad9 = 0xffb9;
constexpr quint32 kKeysymF1 = 0xffbe;
constexpr quint32 kKeysymF24 = kKeysymF1 + 23;

// Punctuation of the US layout, by the character on the key's either level.
UINT OemKeyFromCharacter(UINT ch) {
  switch (ch) {
    case ';':
    case ':': return VK_OEM_1;
    case '=':
    case '+': return VK_OEM_PLUS;
    case ',':
    case '<': return VK_OEM_COMMA;
    case '-':
    case '_': return VK_OEM_MINUS;
    case '.':
    case '>': return VK_OEM_PERIOD;
    case '/':
    case '?': return VK_OEM_2;
    case '`':
    case '~': return VK_OEM_3;
    case '[':
    case '{': return VK_OEM_4;
    case '\\':
    case '|': return VK_OEM_5;
    case ']':
    case '}': return VK_OEM_6;
    case '\'':
    case '"': return VK_OEM_7;
    default: return 0;
  }
}

// The digit under a shifted top-row character of the US layout.
UINT DigitFromShiftedCharacter(UINT ch) {
  static constexpr std::array<char, 10> kShifted = {')', '!', '@', '#', '$', '%', '^', '&', '*', '('};
  for (UINT digit = 0; digit < kShifted.size(); ++digit) {
    if (static_cast<UINT>(kShifted[digit]) == ch) return '0' + digit;
  }
  return 0;
}

bool NativeKeyIsKeysym() {
  const QString platform = QGuiApplication::platformName();
  return platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland"));
}

bool IsLatinLetterOrDigit(quint32 keysym) {
  return (keysym >= 'a' && keysym <= 'z') || (keysym >= 'A' && keysym <= 'Z') || (keysym >= '0' && keysym <= '9');
}

// Whether the key's code can depend on the layout as a whole: a character
// key whose keysym alone does not settle it.
bool DependsOnLayout(quint32 keysym, quint32 keyCode) {
  return UsKeyAt(keyCode) != 0 && !IsLatinLetterOrDigit(keysym) && !IsOtherScriptKeysym(keysym);
}

}  // namespace

UINT VirtualKeyFromKeysym(quint32 keysym, quint32 nativeScanCode, bool bLatinLayout) {
  // The top row gives digits whatever the layout puts on its first level.
  if (const UINT digit = TopRowDigit(nativeScanCode)) return digit;
  if (keysym >= 'a' && keysym <= 'z') return keysym - 'a' + 'A';
  if (IsLatinLetterOrDigit(keysym)) return keysym;
  // A layout of another script keeps the US codes in the US places, so that
  // the letter keys and their accelerators work as they do there.
  if (!bLatinLayout || IsOtherScriptKeysym(keysym)) {
    if (const UINT vk = UsKeyAt(nativeScanCode)) return vk;
  }
  if (keysym == ' ') return VK_SPACE;
  if (keysym < 0x80) return OemKeyFromCharacter(keysym);
  if (keysym >= kKeysymKeypad0 && keysym <= kKeysymKeypad9) return VK_NUMPAD0 + (keysym - kKeysymKeypad0);
  if (keysym >= kKeysymF1 && keysym <= kKeysymF24) return VK_F1 + (keysym - kKeysymF1);
  for (const auto& [sym, vk] : kSpecialKeysyms) {
    if (sym == keysym) return vk;
  }
  return 0;
}

UINT VirtualKeyFromQtKey(int key, Qt::KeyboardModifiers modifiers) {
  const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return static_cast<UINT>(key);
  if (key >= Qt::Key_0 && key <= Qt::Key_9) {
    return keypad ? VK_NUMPAD0 + static_cast<UINT>(key - Qt::Key_0) : static_cast<UINT>(key);
  }
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return VK_F1 + static_cast<UINT>(key - Qt::Key_F1);
  if (keypad) {
    switch (key) {
      case Qt::Key_Asterisk: return VK_MULTIPLY;
      case Qt::Key_Plus: return VK_ADD;
      case Qt::Key_Minus: return VK_SUBTRACT;
      case Qt::Key_Slash: return VK_DIVIDE;
      case Qt::Key_Period:
      case Qt::Key_Comma: return VK_DECIMAL;
      default: break;
    }
  }
  switch (key) {
    case Qt::Key_Backspace: return VK_BACK;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return VK_TAB;
    case Qt::Key_Clear: return VK_CLEAR;
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Shift: return VK_SHIFT;
    case Qt::Key_Control: return VK_CONTROL;
    case Qt::Key_Alt:
    case Qt::Key_AltGr: return VK_MENU;
    case Qt::Key_Pause: return VK_PAUSE;
    case Qt::Key_CapsLock: return VK_CAPITAL;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_End: return VK_END;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Select: return VK_SELECT;
    case Qt::Key_Print: return VK_SNAPSHOT;
    case Qt::Key_Insert: return VK_INSERT;
    case Qt::Key_Delete: return VK_DELETE;
    case Qt::Key_Help: return VK_HELP;
    case Qt::Key_Super_L: return VK_LWIN;
    case Qt::Key_Super_R: return VK_RWIN;
    case Qt::Key_Menu: return VK_APPS;
    case Qt::Key_NumLock: return VK_NUMLOCK;
    case Qt::Key_ScrollLock: return VK_SCROLL;
    default: break;
  }
  if (key > 0 && key < 0x80) {
    if (const UINT digit = DigitFromShiftedCharacter(static_cast<UINT>(key))) return digit;
    return OemKeyFromCharacter(static_cast<UINT>(key));
  }
  return 0;
}

UINT VirtualKeyFromQtKey(const QKeyEvent& event) {
  const quint32 keysym = event.nativeVirtualKey(), keyCode = event.nativeScanCode();
  if (NativeKeyIsKeysym() && (keysym != 0 || keyCode != 0)) {
    // Only punctuation in a letter's or punctuation's place needs to know the
    // layout (Greek puts ; on Q); where nothing tells, it counts as Latin.
    const bool bLatinLayout =
        !DependsOnLayout(keysym, keyCode) || LayoutTypesLatinLetters(event.nativeModifiers()).value_or(true);
    if (const UINT vk = VirtualKeyFromKeysym(keysym, keyCode, bLatinLayout)) return vk;
  }
  return VirtualKeyFromQtKey(event.key(), event.modifiers());
}

bool IsSystemKey(const QKeyEvent& event) { return IsSystemKey(event, VirtualKeyFromQtKey(event)); }

bool IsSystemKey(const QKeyEvent& event, UINT nVirtKey) {
  // AltGr types characters; it is no menu key.
  if (event.key() == Qt::Key_AltGr) return false;
  if (event.modifiers().testFlag(Qt::AltModifier)) return true;
  return nVirtKey == VK_MENU || nVirtKey == VK_F10;
}

}  // namespace orlix::qt
