// SIGTERM, SIGINT and SIGHUP (logout, Ctrl+C, a closed terminal) end the
// program through its normal exit. The handlers only write the signal's
// number to a pipe; the event loop reads it and calls the given function,
// where anything may be done. A signal that was ignored when the program
// started (nohup) stays ignored.
#pragma once

#include <functional>
#include <memory>

class QSocketNotifier;

namespace orlix::qt {

class EndSignals {
public:
  // Needs the Qt application to exist; one object at a time.
  explicit EndSignals(std::function<void(int)> onSignal);
  ~EndSignals();  // puts back the dispositions it found
  EndSignals(const EndSignals&) = delete;
  EndSignals& operator=(const EndSignals&) = delete;

  // The first end signal received, or 0.
  int Received();

  // For the very end of the program, after its exit is done: a program that
  // SIGINT interrupted ends by that signal with its default action, so that
  // its caller (a shell's loop) sees it was interrupted. Otherwise returns.
  static void EndByInterruptIfReceived(int nSignal);

private:
  void Drain();

  std::function<void(int)> m_onSignal;
  int m_readFd = -1;
  int m_received = 0;
  std::unique_ptr<QSocketNotifier> m_notifier;
};

}  // namespace orlix::qt
