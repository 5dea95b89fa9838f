#include "platform/qt/TerminationRequest.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QWidget>

#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include "platform/qt/CWinApp.h"
#include "platform/qt/CWnd.h"

namespace orlix::qt {

namespace {

// The handler may only write; the event loop reads the other end.
int g_signalPipe[2] = {-1, -1};
struct sigaction g_previousAction {};

void OnTerminate(int) {
  const int saved = errno;
  const char byte = 1;
  [[maybe_unused]] ssize_t n = ::write(g_signalPipe[1], &byte, 1);
  errno = saved;
}

}  // namespace

TerminationRequest::TerminationRequest(std::function<void()> onRequest) : m_onRequest(std::move(onRequest)) {
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, g_signalPipe) != 0) return;
  m_pNotifier = new QSocketNotifier(g_signalPipe[0], QSocketNotifier::Read, this);
  connect(m_pNotifier, &QSocketNotifier::activated, this, &TerminationRequest::OnSignalled);
  struct sigaction action {};
  action.sa_handler = OnTerminate;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  ::sigaction(SIGTERM, &action, &g_previousAction);
}

TerminationRequest::~TerminationRequest() {
  if (m_pNotifier == nullptr) return;
  ::sigaction(SIGTERM, &g_previousAction, nullptr);
  delete m_pNotifier;
  for (int& fd : g_signalPipe) {
    ::close(fd);
    fd = -1;
  }
}

void TerminationRequest::OnSignalled() {
  char bytes[16];
  bool bSignalled = false;
  while (::read(g_signalPipe[0], bytes, sizeof bytes) > 0) bSignalled = true;
  if (bSignalled && m_onRequest) m_onRequest();
}

void TerminationRequest::CloseTopWindow() {
  // A box that is up blocks its owner, as it does for the close box; it
  // goes first, and the next request closes the window.
  if (QWidget* pModal = QApplication::activeModalWidget()) {
    pModal->close();
    return;
  }
  CWnd* pMainWnd = AfxGetMainWnd();
  if (pMainWnd != nullptr && pMainWnd->m_hWnd != nullptr)
    pMainWnd->m_hWnd->close();
  else
    QCoreApplication::quit();
}

}  // namespace orlix::qt
