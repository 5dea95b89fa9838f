#include "platform/qt/input/KeyboardLayout.h"

#include <QGuiApplication>

#include <array>

#if defined(ORLIX_HAVE_X11) && QT_CONFIG(xcb)
#include <QtGui/qguiapplication_platform.h>
// Xlib's macros clash with Qt's names; keep them after every Qt header.
#include <X11/Xlib.h>
#define ORLIX_LAYOUT_FROM_X11 1
#endif

namespace orlix::qt {

namespace {

// The X key codes of the letter keys, in the US layout's order.
constexpr std::array<quint32, 26> kLetterKeyCodes = {
    24, 25, 26, 27, 28, 29, 30, 31, 32, 33,  // Q W E R T Y U I O P
    38, 39, 40, 41, 42, 43, 44, 45, 46,      // A S D F G H J K L
    52, 53, 54, 55, 56, 57, 58,              // Z X C V B N M
};

template <size_t N>
bool MostlyLatinLetters(const std::array<quint32, N>& keysyms) {
  size_t nLatin = 0;
  for (const quint32 sym : keysyms) {
    if ((sym >= 'a' && sym <= 'z') || (sym >= 'A' && sym <= 'Z')) ++nLatin;
  }
  return nLatin * 2 > N;
}

#ifdef ORLIX_LAYOUT_FROM_X11
std::optional<bool> QueryX11Layout(Display* display, quint32 nativeModifiers) {
  // The core map holds groups 1 and 2 in its first columns (two levels
  // each); the group of an event is in bits 13 and 14 of its state.
  const unsigned group = (nativeModifiers >> 13) & 3u;
  if (group > 1) return std::nullopt;
  const int first = static_cast<int>(kLetterKeyCodes.front());
  const int count = static_cast<int>(kLetterKeyCodes.back()) - first + 1;
  int perKeyCode = 0;
  KeySym* pMap = XGetKeyboardMapping(display, static_cast<KeyCode>(first), count, &perKeyCode);
  if (pMap == nullptr) return std::nullopt;
  const int column = static_cast<int>(group) * 2;
  std::array<quint32, kLetterKeyCodes.size()> keysyms{};
  for (size_t i = 0; i < kLetterKeyCodes.size(); ++i) {
    const int row = static_cast<int>(kLetterKeyCodes[i]) - first;
    // A group with no symbols on a key repeats group 1 there.
    KeySym sym = column < perKeyCode ? pMap[row * perKeyCode + column] : NoSymbol;
    if (sym == NoSymbol) sym = pMap[row * perKeyCode];
    keysyms[i] = static_cast<quint32>(sym);
  }
  XFree(pMap);
  return MostlyLatinLetters(keysyms);
}
#endif

}  // namespace

std::optional<bool> LayoutTypesLatinLetters(quint32 nativeModifiers) {
#ifdef ORLIX_LAYOUT_FROM_X11
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  Display* display = x11 ? x11->display() : nullptr;
  if (display != nullptr && QGuiApplication::platformName() == QLatin1String("xcb"))
    return QueryX11Layout(display, nativeModifiers);
#endif
  (void)nativeModifiers;
  return std::nullopt;
}

}  // namespace orlix::qt
