#include "platform/qt/input/FrameInput.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/core/CFrameMode.h"
#include "platform/core/CFrameWnd.h"
#include "platform/core/CMenu.h"
#include "platform/core/StandardIds.h"
#include "platform/qt/bars/LockKeys.h"
#include "platform/qt/help/HelpWindow.h"
#include "platform/qt/input/DialogMnemonics.h"
#include "platform/qt/input/VirtualKeys.h"
#include "platform/qt/windows/FrameWidget.h"
#include "platform/qt/windows/MenuCommands.h"
#include "platform/qt/windows/MenuItems.h"
#include "platform/qt/windows/WidgetHandle.h"

namespace orlix::qt {
namespace {

std::vector<CFrameWnd*>& Frames() {
  static std::vector<CFrameWnd*> frames;
  return frames;
}

bool IsFrame(CFrameWnd* pFrame) { return std::find(Frames().begin(), Frames().end(), pFrame) != Frames().end(); }

// Events that may have changed what an update pass shows: every event this
// filter sees but the passes' own, the shortcut overrides it takes and the
// quiet key releases below.
std::uint64_t g_nStirs = 0;

// For each frame whose pass has run: the stirs counted when it began.
std::vector<std::pair<CFrameWnd*, std::uint64_t>>& PassMarks() {
  static std::vector<std::pair<CFrameWnd*, std::uint64_t>> marks;
  return marks;
}

bool IsQuietSinceLastPass(const CFrameWnd* pFrame) {
  const auto& marks = PassMarks();
  const auto it = std::find_if(marks.begin(), marks.end(), [pFrame](const auto& mark) { return mark.first == pFrame; });
  return it != marks.end() && it->second == g_nStirs;
}

// Whether delivering a key release to pWatched runs none of the program's
// code. Qt's window hands the key on to a widget. A window object's widget
// is a QWidget, QFrame or QMainWindow without a class of its own: the
// release becomes WM_KEYUP or WM_SYSKEYUP, which no class gives its own
// OnWndMsg for, so the message map decides, and with no entry there its
// default processing is QWidget's, which only ignores the key. The
// program's other filters act on presses only (the X11 lock keys' notes a
// Scroll Lock release only to know the key is up, which no pass shows).
bool IsQuietRelease(QObject* pWatched) {
  if (!pWatched->isWidgetType()) return pWatched->inherits("QWidgetWindow");
  auto* pWidget = static_cast<QWidget*>(pWatched);
  const QMetaObject* pClass = pWidget->metaObject();
  if (pClass != &QWidget::staticMetaObject && pClass != &QFrame::staticMetaObject &&
      pClass != &QMainWindow::staticMetaObject)
    return false;
  const CWnd* pWnd = WindowOf(pWidget);
  return pWnd != nullptr && AfxFindMessageEntry(pWnd->GetMessageMapForLookup(), WM_KEYUP, 0, 0) == nullptr &&
         AfxFindMessageEntry(pWnd->GetMessageMapForLookup(), WM_SYSKEYUP, 0, 0) == nullptr;
}

class FrameInputFilter : public QObject {
public:
  bool eventFilter(QObject* pWatched, QEvent* pEvent) override {
    // Qt's shortcuts in this program are all Alt with a letter (the
    // mnemonics of menus and buttons), so a key without Alt goes on as a key
    // at once, not looked up among them.
    if (pEvent->type() == QEvent::ShortcutOverride &&
        (static_cast<QKeyEvent*>(pEvent)->modifiers() & Qt::AltModifier) == 0) {
      pEvent->accept();
      return true;
    }
    if (pEvent->type() == IdleUpdateEventType()) {
      MarkPass(pWatched);
      return false;
    }
    // A frame's pass shows what the program's state makes of its commands.
    // That state changes only in the program's code, which runs in answer to
    // events, all of which pass here, or to window-system reports outside
    // them, of which only the lock keys' touch a command, and those schedule
    // their own passes. So after a pass that began with no stir since, a
    // quiet release would show just what that pass showed: it is passed over.
    // Saves 7 % of a key's instructions (bench/run.sh callgrind, 2027-01).
    if (pEvent->type() == QEvent::KeyRelease && IsQuietRelease(pWatched)) {
      for (CFrameWnd* pFrame : Frames())
        if (!IsQuietSinceLastPass(pFrame)) pFrame->ScheduleIdleUpdate();
      return false;
    }
    ++g_nStirs;
    switch (pEvent->type()) {
      case QEvent::KeyPress: ScheduleUpdates(); return TranslateKey(pWatched, static_cast<QKeyEvent*>(pEvent));
      case QEvent::Hide:
        if (auto* pWidget = qobject_cast<QWidget*>(pWatched);
            pWidget != nullptr && pWidget->isWindow() &&
            (pWidget->windowModality() != Qt::NonModal || qobject_cast<HelpWindow*>(pWidget) != nullptr))
          ReactivateAfterModal(pWidget);
        break;
      case QEvent::KeyRelease:
      case QEvent::MouseButtonRelease:
      case QEvent::WindowActivate:
      case QEvent::FocusIn: ScheduleUpdates(); break;
      default: break;
    }
    return false;
  }

private:
  // A frame's pass begins, counting the stirs up to now as shown.
  static void MarkPass(QObject* pWatched) {
    for (CFrameWnd* pFrame : Frames()) {
      if (WidgetOf(*pFrame) != pWatched) continue;
      auto& marks = PassMarks();
      const auto it =
          std::find_if(marks.begin(), marks.end(), [pFrame](const auto& mark) { return mark.first == pFrame; });
      if (it != marks.end())
        it->second = g_nStirs;
      else
        marks.emplace_back(pFrame, g_nStirs);
    }
  }

  static void ScheduleUpdates() {
    for (CFrameWnd* pFrame : Frames()) pFrame->ScheduleIdleUpdate();
  }

  // A closed modal box, or the help window, leaves no window active unless a
  // window manager steps in; without one the frame's keys would go to no
  // widget, and the menu bar would keep the focus it takes for keyboard
  // navigation. So the frame the window belonged to (or the first one)
  // becomes active again, with its focus where it was.
  static void ReactivateAfterModal(QWidget* pModal) {
    CFrameWnd* pOwner = FindOwningFrame(pModal->parentWidget());
    QPointer<QWidget> pOwnerWindow = pOwner != nullptr && IsFrame(pOwner) ? WidgetOf(*pOwner) : nullptr;
    QTimer::singleShot(0, qApp, [pOwnerWindow] {
      if (QApplication::activeModalWidget() != nullptr || QApplication::activePopupWidget() != nullptr) return;
      const QWidget* pActive = QApplication::activeWindow();
      if (pActive != nullptr && pActive->isVisible()) return;
      QWidget* pWindow = pOwnerWindow;
      for (auto it = Frames().begin(); pWindow == nullptr && it != Frames().end(); ++it)
        if (QWidget* pFrameWindow = WidgetOf(**it); pFrameWindow != nullptr && pFrameWindow->isVisible())
          pWindow = pFrameWindow;
      if (pWindow != nullptr && pWindow->isVisible()) pWindow->activateWindow();
    });
  }

  static bool TranslateKey(QObject* pWatched, QKeyEvent* pKey) {
    // The accelerators are the frame's, not a modal dialog's or an open menu's.
    if (QWidget* pModal = QApplication::activeModalWidget()) return TranslateDialogKey(pWatched, pModal, pKey);
    if (QWidget* pPopup = QApplication::activePopupWidget()) return TranslateMenuKey(pWatched, pPopup, pKey);
    CFrameWnd* pFrame = FindOwningFrame(pWatched);
    if (pFrame == nullptr || !IsFrame(pFrame)) return false;
    const UINT nVirtKey = VirtualKeyOf(*pKey);
    if (nVirtKey == 0) return false;
    Qt::KeyboardModifiers mods = pKey->modifiers();
    const BOOL bShift = (mods & Qt::ShiftModifier) != 0, bCtrl = (mods & Qt::ControlModifier) != 0,
               bAlt = (mods & Qt::AltModifier) != 0;
    if (pFrame->PreTranslateKey(nVirtKey, bShift, bCtrl, bAlt) != FALSE) return true;
    // Alt with a letter, as a menu's Alt letter; or a letter while the menu
    // bar is in keyboard mode.
    CMenu* pMenu = pFrame->GetMenu();
    auto* pBar = pMenu != nullptr ? qobject_cast<QMenuBar*>(MenuWidget(*pMenu)) : nullptr;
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
  static bool TranslateDialogKey(QObject* pWatched, QWidget* pModal, QKeyEvent* pKey) {
    QWidget* pFocus = QApplication::focusWidget();
    if (pFocus == nullptr || pFocus->window() != pModal) pFocus = pModal;
    if (pWatched != pFocus || QApplication::activePopupWidget() != nullptr) return false;
    const UINT nVirtKey = VirtualKeyOf(*pKey);
    const Qt::KeyboardModifiers mods = pKey->modifiers() & ~Qt::KeypadModifier;
    if (mods == Qt::AltModifier) {
      const QChar letter = UntypedLetter(*pKey, nVirtKey);
      return !letter.isNull() && ChooseMnemonic(pModal, letter);
    }
    if ((mods & ~Qt::ShiftModifier) != Qt::NoModifier || qobject_cast<QMessageBox*>(pModal) == nullptr) return false;
    return SendAsLatinLetter(pFocus, *pKey, nVirtKey);
  }

  // In an open menu of a frame only F1 is the frame's: help, whose context is
  // the highlighted item. Letters choose items by their place, as above.
  static bool TranslateMenuKey(QObject* pWatched, QWidget* pPopup, QKeyEvent* pKey) {
    if (pWatched != pPopup || qobject_cast<QMenu*>(pPopup) == nullptr) return false;
    CFrameWnd* pFrame = FindOwningFrame(pPopup);
    if (pFrame == nullptr || !IsFrame(pFrame)) return false;
    if ((pKey->modifiers() & Qt::ControlModifier) == 0 && SendAsLatinLetter(pPopup, *pKey, VirtualKeyOf(*pKey)))
      return true;
    if (pKey->key() != Qt::Key_F1 || pKey->modifiers() != Qt::NoModifier) return false;
    for (CFrameMode* pMode : std::vector(pFrame->GetModes())) pMode->OnCommandKey();
    pFrame->SendMessage(WM_COMMAND, ID_HELP, 0);
    return true;
  }
};

}  // namespace

void RegisterFrame(CFrameWnd* pFrame) {
  static FrameInputFilter* pFilter = nullptr;
  if (pFilter == nullptr && qApp != nullptr) {
    pFilter = new FrameInputFilter;
    qApp->installEventFilter(pFilter);
    // A lock key pressed in another program changes the panes too.
    WatchLockKeys([] {
      for (CFrameWnd* pEach : Frames()) pEach->ScheduleIdleUpdate();
    });
  }
  if (!IsFrame(pFrame)) Frames().push_back(pFrame);
}

void UnregisterFrame(CFrameWnd* pFrame) {
  Frames().erase(std::remove(Frames().begin(), Frames().end(), pFrame), Frames().end());
  auto& marks = PassMarks();
  marks.erase(std::remove_if(marks.begin(), marks.end(), [pFrame](const auto& mark) { return mark.first == pFrame; }),
              marks.end());
}

}  // namespace orlix::qt
