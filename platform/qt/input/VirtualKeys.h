// Translates Qt key events into the framework's virtual-key codes: letters as
// the capital letters' codes, the top-row digits as digits even when Shift
// turns them into punctuation, the keypad as the keypad codes (or, with Num
// Lock off, as the navigation keys it then is), 0 for keys without a code.
// A Latin layout's letter keys give their own letters wherever they are
// (AZERTY's A is 'A'); on a layout of another script (Russian, Greek) the
// character keys give the codes of the US keys in their places.
#pragma once

#include <Qt>

#include "platform/core/Types.h"

class QKeyEvent;

namespace orlix::qt {

// From the event: its native key (an X keysym, with the X key code for the
// key's place) where the platform gives one, else its Qt key. (A key event
// is translated once, into its key message: KeyMessage.h.)
UINT VirtualKeyFromQtKey(const QKeyEvent& event);

// The parts, for events whose native key is known to be or not to be a keysym.
// bLatinLayout: whether the layout in use types Latin letters on its letter
// keys; it matters only to punctuation and dead keys in character keys' places.
UINT VirtualKeyFromKeysym(quint32 keysym, quint32 nativeScanCode, bool bLatinLayout = true);
UINT VirtualKeyFromQtKey(int key, Qt::KeyboardModifiers modifiers);

// Keys that go to the menu bar and never to a view's key-down handler: any
// key with Alt held, Alt itself (not AltGr) and F10.
bool IsSystemKey(const QKeyEvent& event);
// The same for an event whose code is known.
bool IsSystemKey(const QKeyEvent& event, UINT nVirtKey);

}  // namespace orlix::qt
