/*
 * Turns a signal into an ordinary call from the event loop. NoteSignal writes to the pipe through
 * g_writeFd, the notifier wakes the loop, and Drain keeps the first number for the callback and
 * for Received. As the handler can reach only file-level state, two objects would overwrite each
 * other's descriptor and saved dispositions.
 */
#include "platform/qt/app/EndSignals.h"

#include <QSocketNotifier>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <iterator>
#include <utility>

namespace orlix::qt {

namespace {

constexpr int kEndSignals[] = {SIGTERM, SIGINT, SIGHUP};
int g_writeFd = -1;
struct sigaction g_previous[sizeof kEndSignals / sizeof kEndSignals[0]];
bool g_installed[sizeof kEndSignals / sizeof kEndSignals[0]];

// Only async-signal-safe calls here. A full pipe already holds a signal that
// ends the program, so a lost byte loses nothing.
void NoteSignal(int nSignal) {
  // The interrupted code may be about to read errno, which write can change.
  const int savedErrno = errno;
  const unsigned char byte = static_cast<unsigned char>(nSignal);
  [[maybe_unused]] ssize_t n = ::write(g_writeFd, &byte, 1);
  errno = savedErrno;
}

}  // namespace

EndSignals::EndSignals(std::function<void(int)> onSignal) : m_onSignal(std::move(onSignal)) {
  int fds[2];
  // Non-blocking at both ends: the handler cannot hang on a full pipe, and Drain stops once it is
  // empty. On failure no handler is installed.
  if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) return;
  m_readFd = fds[0];
  g_writeFd = fds[1];
  m_notifier = std::make_unique<QSocketNotifier>(m_readFd, QSocketNotifier::Read);
  QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] {
    const bool bFirst = m_received == 0;
    Drain();
    if (bFirst && m_received != 0 && m_onSignal) m_onSignal(m_received);
  });

  struct sigaction action = {};
  action.sa_handler = NoteSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;  // a save in progress goes on undisturbed
  for (size_t i = 0; i < std::size(kEndSignals); ++i) {
    g_installed[i] = false;
    if (::sigaction(kEndSignals[i], nullptr, &g_previous[i]) != 0 || g_previous[i].sa_handler == SIG_IGN) continue;
    g_installed[i] = ::sigaction(kEndSignals[i], &action, nullptr) == 0;
  }
}

EndSignals::~EndSignals() {
  // Handlers go first, so none can write to a closed descriptor.
  for (size_t i = 0; i < std::size(kEndSignals); ++i)
    if (g_installed[i]) ::sigaction(kEndSignals[i], &g_previous[i], nullptr);
  m_notifier.reset();
  if (m_readFd >= 0) ::close(m_readFd);
  if (g_writeFd >= 0) ::close(g_writeFd);
  g_writeFd = -1;
}

void EndSignals::Drain() {
  unsigned char bytes[64];
  ssize_t n;
  // Empties the pipe but keeps only the first byte: SIGTERM followed by SIGINT stays SIGTERM.
  while ((n = ::read(m_readFd, bytes, sizeof bytes)) > 0 || (n < 0 && errno == EINTR))
    if (n > 0 && m_received == 0) m_received = bytes[0];
}

int EndSignals::Received() {
  // Catches a signal that arrived after the event loop stopped; the callback is not run for it.
  if (m_readFd >= 0) Drain();
  return m_received;
}

void EndSignals::EndByInterruptIfReceived(int nSignal) {
  if (nSignal != SIGINT) return;
  struct sigaction action = {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  ::sigaction(SIGINT, &action, nullptr);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGINT);
  ::sigprocmask(SIG_UNBLOCK, &set, nullptr);
  ::raise(SIGINT);
}

}  // namespace orlix::qt
