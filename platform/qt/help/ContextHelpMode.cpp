/*
 * While the mode is active, an event filter on the whole application turns the next click, or
 * Return on a highlighted menu item, into a topic number found by the injected finder. eventFilter
 * sorts the events: a lost focus or a modal window ends the mode, and keys and mouse input go to
 * OnKey and OnMouse. Both end in Choose when the finder names a topic; when it names none the
 * event passes on and the mode stays. m_bActive pairs Enter with Leave or the destructor, so that
 * filter and cursor are undone exactly once.
 */
#include "platform/qt/help/ContextHelpMode.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QToolButton>
#include <QWidget>

namespace orlix::qt {

ContextHelpMode::ContextHelpMode(TopicFinder findTopic, QObject* parent)
    : QObject(parent), m_findTopic(std::move(findTopic)) {}

ContextHelpMode::~ContextHelpMode() {
  if (m_bActive) {
    // No signals from a half-destroyed object; just undo what Enter did.
    qApp->removeEventFilter(this);
    QApplication::restoreOverrideCursor();
  }
}

void ContextHelpMode::Enter() {
  if (m_bActive) return;
  m_bActive = true;
  m_bSwallowRelease = false;
  // Qt stacks override cursors, so each push needs one restore; the early return above keeps a
  // second Enter from pushing again.
  QApplication::setOverrideCursor(QCursor(Qt::WhatsThisCursor));
  qApp->installEventFilter(this);
  emit Entered();
}

void ContextHelpMode::Leave() {
  if (!m_bActive) return;
  // Cleared before Left is emitted, so a slot that calls Leave again returns at once.
  m_bActive = false;
  qApp->removeEventFilter(this);
  QApplication::restoreOverrideCursor();
  emit Left();
}

void CloseOpenMenus() {
  // Bounded, in case a popup refuses to close.
  for (int nLeft = 16; nLeft > 0; --nLeft) {
    QWidget* pPopup = QApplication::activePopupWidget();
    if (pPopup == nullptr || !pPopup->close()) return;
  }
}

void ContextHelpMode::Choose(UINT nID) {
  CloseOpenMenus();
  // Left is emitted in here and TopicChosen after it, so a handler of Left must not delete this
  // object directly; deleteLater is fine.
  Leave();
  emit TopicChosen(nID);
}

std::optional<UINT> ContextHelpMode::ActionCommandAt(QWidget* pWidget, const QPoint& globalPos,
                                                     const std::function<UINT(const QAction*)>& commandOf) {
  if (auto* pMenu = qobject_cast<QMenu*>(pWidget)) {
    QAction* pAction = pMenu->actionAt(pMenu->mapFromGlobal(globalPos));
    // A submenu's title counts as no command, so that the click can still open the submenu.
    if (pAction == nullptr || pAction->isSeparator() || pAction->menu() != nullptr) return std::nullopt;
    const UINT nID = commandOf(pAction);
    return nID != 0 ? std::optional<UINT>(nID) : std::nullopt;
  }
  if (auto* pButton = qobject_cast<QToolButton*>(pWidget)) {
    if (QAction* pAction = pButton->defaultAction()) {
      const UINT nID = commandOf(pAction);
      if (nID != 0) return nID;
    }
  }
  return std::nullopt;
}

bool ContextHelpMode::eventFilter(QObject* pWatched, QEvent* pEvent) {
  switch (pEvent->type()) {
    case QEvent::ApplicationDeactivate:
    case QEvent::WindowBlocked:  // a modal window came up
      Leave();
      return false;
    case QEvent::ShortcutOverride:
      // Esc is the mode's, not a shortcut's (the print preview's Close).
      if (static_cast<QKeyEvent*>(pEvent)->key() != Qt::Key_Escape || QApplication::activeModalWidget() != nullptr ||
          QApplication::activePopupWidget() != nullptr)
        return false;
      // Qt sends an accepted override again as an ordinary KeyPress, and that one reaches OnKey,
      // which ends the mode.
      pEvent->accept();
      return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
      // The filter sees input for the native window object before the widget gets it; passing that
      // by avoids handling it twice and keeps the casts below valid.
      if (!pWatched->isWidgetType()) return false;
      // The input is a modal window's: the mode ends and lets it through.
      if (QApplication::activeModalWidget() != nullptr) {
        Leave();
        return false;
      }
      if (pEvent->type() == QEvent::KeyPress) return OnKey(static_cast<QWidget*>(pWatched), pEvent);
      return OnMouse(static_cast<QWidget*>(pWatched), pEvent);
    default: return false;
  }
}

bool ContextHelpMode::OnMouse(QWidget* pWidget, QEvent* pEvent) {
  auto* pMouse = static_cast<QMouseEvent*>(pEvent);
  const QPoint globalPos = pMouse->globalPosition().toPoint();

  if (pEvent->type() == QEvent::MouseButtonRelease && m_bSwallowRelease) {
    m_bSwallowRelease = false;
    return true;
  }
  // Menu bar titles open their menus as usual: the click is for an item.
  if (qobject_cast<QMenuBar*>(pWidget)) return false;

  if (auto* pMenu = qobject_cast<QMenu*>(pWidget)) {
    // An open popup also receives clicks made outside it, hence the test of the position.
    if (!pMenu->rect().contains(pMenu->mapFromGlobal(globalPos))) return false;  // closes the menu
    const std::optional<UINT> nID = m_findTopic(pWidget, globalPos);
    if (!nID) return false;
    // A menu item acts on release, so the topic is chosen there too.
    if (pEvent->type() == QEvent::MouseButtonRelease) Choose(*nID);
    // Press and release are both consumed, so the menu never sees the click and cannot trigger the
    // item.
    return true;
  }

  if (pEvent->type() == QEvent::MouseButtonRelease) return false;
  const std::optional<UINT> nID = m_findTopic(pWidget, globalPos);
  if (!nID) return false;
  m_bSwallowRelease = true;
  Choose(*nID);
  return true;
}

bool ContextHelpMode::OnKey(QWidget* pWidget, QEvent* pEvent) {
  auto* pKey = static_cast<QKeyEvent*>(pEvent);
  auto* pMenu = qobject_cast<QMenu*>(pWidget);
  if (pKey->key() == Qt::Key_Escape) {
    // With a menu open, the first Esc closes it and a later one ends the mode.
    if (pMenu != nullptr || QApplication::activePopupWidget() != nullptr) return false;  // closes the menu first
    Leave();
    return true;
  }
  if (pMenu != nullptr && (pKey->key() == Qt::Key_Return || pKey->key() == Qt::Key_Enter)) {
    if (QAction* pAction = pMenu->activeAction()) {
      // The item's centre stands in for a click, so keyboard and mouse share one finder. For a
      // submenu the finder gives nothing and the key opens it as usual.
      const std::optional<UINT> nID = m_findTopic(pWidget, pMenu->mapToGlobal(pMenu->actionGeometry(pAction).center()));
      if (nID) {
        Choose(*nID);
        return true;
      }
    }
  }
  return false;
}

}  // namespace orlix::qt
