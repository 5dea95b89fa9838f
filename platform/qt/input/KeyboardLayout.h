// What the keyboard layout in use types on the letter keys, for the keys
// whose code depends on it.
#pragma once

#include <QtGlobal>

#include <optional>

namespace orlix::qt {

// Whether most of the 26 letter keys of the layout in use type Latin letters
// (AZERTY, QWERTZ, Dvorak do; Russian or Greek do not). The layout is the
// group named by an X key event's state; each call asks the X server afresh,
// so a layout switched meanwhile counts. Nothing where the window system
// does not tell.
std::optional<bool> LayoutTypesLatinLetters(quint32 nativeModifiers);

}  // namespace orlix::qt
