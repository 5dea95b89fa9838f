#include "platform/qt/input/FrameInput.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QWidget>
#include <utility>

#include "platform/qt/input/DialogMnemonics.h"
#include "platform/qt/input/KeyMessage.h"

namespace orlix::qt {
namespace {

std::function<KeyFrame*(const QObject*)>& FindFrame() {
  static std::function<KeyFrame*(const QObject*)> fnFind;
  return fnFind;
}

class FrameInputFilter : public QObject {
public:
  bool eventFilter(QObject* pWatched, QEvent* pEvent) override {
    if (TakesShortcutOverride(*pEvent)) {
      pEvent->accept();
      return true;
    }
    return pEvent->type() == QEvent::KeyPress && TranslateKey(pWatched, static_cast<QKeyEvent*>(pEvent));
  }

private:
  static bool TranslateKey(QObject* pWatched, QKeyEvent* pKey) {
    const UINT nVirtKey = KeyMessageOf(*pKey).nVirtKey;
    // The accelerators are the frame's, not a modal dialog's or an open menu's.
    if (QWidget* pModal = QApplication::activeModalWidget())
      return TranslateDialogKey(pWatched, pModal, *pKey, nVirtKey);
    if (QWidget* pPopup = QApplication::activePopupWidget()) return TranslateMenuKey(pWatched, pPopup, *pKey, nVirtKey);
    KeyFrame* pFrame = FindFrame()(pWatched);
    if (pFrame == nullptr || nVirtKey == 0) return false;
    Qt::KeyboardModifiers mods = pKey->modifiers();
    const bool bShift = (mods & Qt::ShiftModifier) != 0, bCtrl = (mods & Qt::ControlModifier) != 0,
               bAlt = (mods & Qt::AltModifier) != 0;
    if (pFrame->PreTranslateKey(nVirtKey, bShift, bCtrl, bAlt)) return true;
    // Alt with a letter, as a menu's Alt letter; or a letter while the menu
    // bar is in keyboard mode.
    QMenuBar* pBar = pFrame->MenuBar();
    if (pBar == nullptr || bCtrl) return false;
    if (pWatched != pBar && (mods & ~Qt::KeypadModifier) != Qt::AltModifier) return false;
    return SendAsLatinLetter(pBar, *pKey, nVirtKey);
  }

  // The Latin letter of a letter key's code when the key types another
  // character (on a layout of another script), else a null character.
  static QChar UntypedLetter(const QKeyEvent& key, UINT nVirtKey) {
    if (nVirtKey < 'A' || nVirtKey > 'Z') return {};
    const QChar letter(static_cast<char16_t>(nVirtKey - 'A' + 'a'));
    return key.text().compare(QString(letter), Qt::CaseInsensitive) == 0 ? QChar() : letter;
  }

  // Menus find their items by the character a key types, so on a layout of
  // another script no menu would answer Alt+F, or F in an open menu. Such a
  // key goes to the menu again as the Latin letter of its code.
  static bool SendAsLatinLetter(QWidget* pMenu, const QKeyEvent& key, UINT nVirtKey) {
    const QChar letter = UntypedLetter(key, nVirtKey);
    if (letter.isNull()) return false;
    QKeyEvent latin(QEvent::KeyPress, Qt::Key_A + static_cast<int>(nVirtKey - 'A'), key.modifiers(), QString(letter),
                    key.isAutoRepeat());
    QCoreApplication::sendEvent(pMenu, &latin);
    return latin.isAccepted();
  }

  // A modal window's mnemonics follow the keys' places as the menus' letters
  // do: Alt with a letter key chooses the control whose mnemonic is the
  // letter of its code. A message box answers its buttons' letters alone as
  // well, so there a letter key goes on as that letter. (Elsewhere a letter
  // alone stays what it types, for text fields and lists.)
  static bool TranslateDialogKey(QObject* pWatched, QWidget* pModal, const QKeyEvent& key, UINT nVirtKey) {
    QWidget* pFocus = QApplication::focusWidget();
    if (pFocus == nullptr || pFocus->window() != pModal) pFocus = pModal;
    if (pWatched != pFocus || QApplication::activePopupWidget() != nullptr) return false;
    const Qt::KeyboardModifiers mods = key.modifiers() & ~Qt::KeypadModifier;
    if (mods == Qt::AltModifier) {
      const QChar letter = UntypedLetter(key, nVirtKey);
      return !letter.isNull() && ChooseMnemonic(pModal, letter);
    }
    if ((mods & ~Qt::ShiftModifier) != Qt::NoModifier || qobject_cast<QMessageBox*>(pModal) == nullptr) return false;
    return SendAsLatinLetter(pFocus, key, nVirtKey);
  }

  // In an open menu of a frame only F1 is the frame's: help, whose context is
  // the highlighted item. Letters choose items by their place, as above.
  static bool TranslateMenuKey(QObject* pWatched, QWidget* pPopup, const QKeyEvent& key, UINT nVirtKey) {
    if (pWatched != pPopup || qobject_cast<QMenu*>(pPopup) == nullptr) return false;
    KeyFrame* pFrame = FindFrame()(pPopup);
    if (pFrame == nullptr) return false;
    if ((key.modifiers() & Qt::ControlModifier) == 0 && SendAsLatinLetter(pPopup, key, nVirtKey)) return true;
    if (key.key() != Qt::Key_F1 || key.modifiers() != Qt::NoModifier) return false;
    pFrame->HelpFromMenu();
    return true;
  }
};

}  // namespace

void FilterFrameKeys(std::function<KeyFrame*(const QObject*)> fnFindFrame) {
  static FrameInputFilter* pFilter = nullptr;
  FindFrame() = std::move(fnFindFrame);
  if (pFilter != nullptr || qApp == nullptr) return;
  pFilter = new FrameInputFilter;
  qApp->installEventFilter(pFilter);
}

bool TakesShortcutOverride(const QEvent& event) {
  // Qt's shortcuts in this program are all Alt with a letter (the mnemonics
  // of menus and buttons), so a key without Alt goes on as a key at once,
  // not looked up among them.
  return event.type() == QEvent::ShortcutOverride &&
         (static_cast<const QKeyEvent&>(event).modifiers() & Qt::AltModifier) == 0;
}

}  // namespace orlix::qt
