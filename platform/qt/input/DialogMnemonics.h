// The mnemonics of a dialog's or message box's controls, chosen by their
// letter. Internal to platform/qt.
#pragma once

class QChar;
class QWidget;

namespace orlix::qt {

// Does what Alt with the Latin letter does in pWindow: the enabled, shown
// button whose mnemonic it is is pressed (and takes the focus, if it takes
// any), or a label's buddy takes the focus. False when no control has that
// mnemonic.
bool ChooseMnemonic(QWidget* pWindow, QChar letter);

}  // namespace orlix::qt
