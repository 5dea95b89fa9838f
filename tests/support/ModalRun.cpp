/*
 * Polls with a 10 ms timer that also fires inside a modal window's nested event loop, so the call
 * must come before the exec() that blocks.
 */
#include "tests/support/ModalRun.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

namespace {

bool IsReady(const QWidget* pWindow) {
  const QWidget* pFocus = QApplication::focusWidget();
  return pWindow != nullptr && pWindow->isVisible() && pWindow->isActiveWindow() && pFocus != nullptr &&
         pFocus->window() == pWindow;
}

}  // namespace

void WhenAModalWindowRuns(std::function<void(QWidget*)> act, std::chrono::milliseconds deadline) {
  auto* pTimer = new QTimer(QCoreApplication::instance());
  pTimer->setInterval(10);
  const auto giveUp = std::chrono::steady_clock::now() + deadline;
  QObject::connect(pTimer, &QTimer::timeout, pTimer, [pTimer, act, giveUp, deadline] {
    QWidget* pWindow = QApplication::activeModalWidget();
    const bool bReady = IsReady(pWindow);
    if (!bReady && std::chrono::steady_clock::now() < giveUp) return;
    // Stopped before act runs, because act may spin an event loop in which another tick would call
    // it again. deleteLater is used because this lambda belongs to the timer.
    pTimer->stop();
    pTimer->deleteLater();
    if (bReady)
      act(pWindow);
    else
      ADD_FAILURE() << "no modal window became active with the keyboard focus within " << deadline.count() << " ms";
  });
  pTimer->start();
}
