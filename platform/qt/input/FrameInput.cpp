#include "platform/qt/input/FrameInput.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "platform/core/StandardIds.h"
#include "platform/qt/bars/LockKeys.h"
#include "platform/qt/help/HelpWindow.h"
#include "platform/qt/input/VirtualKeys.h"
#include "platform/qt/windows/CFrameWnd.h"
#include "platform/qt/windows/CMenu.h"
#include "platform/qt/windows/FrameMode.h"
#include "platform/qt/windows/MenuCommands.h"

namespace orlix::qt {
namespace {

std::vector<CFrameWnd*>& Frames() {
  static std::vector<CFrameWnd*> frames;
  return frames;
}

bool IsFrame(CFrameWnd* pFrame) { return std::find(Frames().begin(), Frames().end(), pFrame) != Frames().end(); }

class FrameInputFilter : public QObject {
public:
  bool eventFilter(QObject* pWatched, QEvent* pEvent) override {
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
    QPointer<QWidget> pOwnerWindow = pOwner != nullptr && IsFrame(pOwner) ? pOwner->m_hWnd : nullptr;
    QTimer::singleShot(0, qApp, [pOwnerWindow] {
      if (QApplication::activeModalWidget() != nullptr || QApplication::activePopupWidget() != nullptr) return;
      const QWidget* pActive = QApplication::activeWindow();
      if (pActive != nullptr && pActive->isVisible()) return;
      QWidget* pWindow = pOwnerWindow;
      for (auto it = Frames().begin(); pWindow == nullptr && it != Frames().end(); ++it)
        if ((*it)->m_hWnd != nullptr && (*it)->m_hWnd->isVisible()) pWindow = (*it)->m_hWnd;
      if (pWindow != nullptr && pWindow->isVisible()) pWindow->activateWindow();
    });
  }

  static bool TranslateKey(QObject* pWatched, QKeyEvent* pKey) {
    // The accelerators are the frame's, not a modal dialog's or an open menu's.
    if (QApplication::activeModalWidget() != nullptr) return false;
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
    auto* pBar = pMenu != nullptr ? qobject_cast<QMenuBar*>(pMenu->m_hMenu) : nullptr;
    if (pBar == nullptr || bCtrl) return false;
    if (pWatched != pBar && (mods & ~Qt::KeypadModifier) != Qt::AltModifier) return false;
    return SendAsLatinLetter(pBar, *pKey, nVirtKey);
  }

  // Menus find their items by the character a key types, so on a layout of
  // another script no menu would answer Alt+F, or F in an open menu. Such a
  // key goes to the menu again as the Latin letter of its code.
  static bool SendAsLatinLetter(QWidget* pMenu, const QKeyEvent& key, UINT nVirtKey) {
    if (nVirtKey < 'A' || nVirtKey > 'Z') return false;
    const QString letter(QChar(static_cast<char16_t>(nVirtKey - 'A' + 'a')));
    if (key.text().compare(letter, Qt::CaseInsensitive) == 0) return false;
    QKeyEvent latin(QEvent::KeyPress, Qt::Key_A + static_cast<int>(nVirtKey - 'A'), key.modifiers(), letter,
                    key.isAutoRepeat());
    QCoreApplication::sendEvent(pMenu, &latin);
    return latin.isAccepted();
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
    for (FrameMode* pMode : std::vector(pFrame->GetModes())) pMode->OnCommandKey();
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
}

}  // namespace orlix::qt
