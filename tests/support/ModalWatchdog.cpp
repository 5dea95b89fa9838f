#include "tests/support/ModalWatchdog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QWidget>

using Clock = std::chrono::steady_clock;

ModalWatchdog& ModalWatchdog::Install() {
  static ModalWatchdog* pWatchdog = new ModalWatchdog();  // lives as long as the application
  return *pWatchdog;
}

ModalWatchdog::ModalWatchdog() : QObject(QCoreApplication::instance()) {
  qApp->installEventFilter(this);
  m_timer.setInterval(100);
  connect(&m_timer, &QTimer::timeout, this, &ModalWatchdog::Check);
  m_timer.start();
}

bool ModalWatchdog::eventFilter(QObject* pObject, QEvent* pEvent) {
  // A window shown again (a dialog run a second time) starts a new count.
  if (pEvent->type() == QEvent::Show && pObject->isWidgetType() && static_cast<QWidget*>(pObject)->isWindow())
    m_shownAt.insert(pObject, Clock::now());
  else if (pEvent->type() == QEvent::Hide || pEvent->type() == QEvent::Destroy)
    m_shownAt.remove(pObject);
  return false;
}

void ModalWatchdog::Check() {
  QWidget* pWindow = QApplication::activePopupWidget();
  if (pWindow == nullptr) pWindow = QApplication::activeModalWidget();
  if (pWindow == nullptr) return;
  auto shown = m_shownAt.find(pWindow);
  if (shown == m_shownAt.end()) shown = m_shownAt.insert(pWindow, Clock::now());
  if (Clock::now() - *shown < m_limit) return;
  m_shownAt.erase(shown);
  ADD_FAILURE() << "the " << pWindow->metaObject()->className() << " \"" << pWindow->windowTitle().toStdString()
                << "\" stayed open for more than " << m_limit.count() << " ms; the watchdog closes it";
  // Past the window's own handlers (reject, closeEvent): a fault there must
  // not keep it open.
  if (auto* pDialog = qobject_cast<QDialog*>(pWindow))
    pDialog->QDialog::done(QDialog::Rejected);
  else
    pWindow->hide();
}
