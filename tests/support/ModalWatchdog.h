// Keeps a window test from hanging on a modal window or popup menu that
// nothing closes: once one has been open longer than the limit, the running
// test fails, saying which window it was, and the window is closed so that
// its event loop returns.
#pragma once

#include <QHash>
#include <QObject>
#include <QTimer>

#include <chrono>

class ModalWatchdog : public QObject {
public:
  static constexpr std::chrono::milliseconds kDefaultLimit{10000};

  // Starts watching; call once the application object exists. Idempotent.
  static ModalWatchdog& Install();
  void SetLimit(std::chrono::milliseconds limit) { m_limit = limit; }

protected:
  bool eventFilter(QObject* pObject, QEvent* pEvent) override;

private:
  ModalWatchdog();
  void Check();

  QTimer m_timer;
  QHash<QObject*, std::chrono::steady_clock::time_point> m_shownAt;
  std::chrono::milliseconds m_limit = kDefaultLimit;
};
