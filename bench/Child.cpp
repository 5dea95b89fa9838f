/*
 * Runs one program as a child process and collects its peak memory when it ends. The constructor
 * forks and executes it; running polls without blocking, stop ends it, and whichever reaps the
 * child stores the figure. m_bReaped then keeps further signals and waits from the process id,
 * which the kernel may give to another process.
 */
#include "bench/Child.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace bench {

namespace {

// The pointers lead into the given strings, which must outlive them unchanged; exec finds the end
// of the list by the closing null.
std::vector<char*> Pointers(const std::vector<std::string>& strings) {
  std::vector<char*> result;
  for (const std::string& s : strings) result.push_back(const_cast<char*>(s.c_str()));
  result.push_back(nullptr);
  return result;
}

}  // namespace

Child::Child(const std::vector<std::string>& argv, const std::vector<std::string>& env, const std::string& logPath) {
  // Both lists are built before the fork, so the child need not allocate memory before exec.
  std::vector<char*> args = Pointers(argv), vars = Pointers(env);
  const int log = ::open(logPath.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  if (log < 0) return;
  m_pid = ::fork();
  if (m_pid == 0) {
    ::dup2(log, STDOUT_FILENO);
    ::dup2(log, STDERR_FILENO);
    const int null = ::open("/dev/null", O_RDONLY);
    if (null >= 0) ::dup2(null, STDIN_FILENO);
    ::execvpe(args[0], args.data(), vars.data());
    ::_exit(127);
  }
  ::close(log);
}

Child::~Child() { stop(); }

bool Child::running() {
  if (m_pid <= 0 || m_bReaped) return false;
  int status = 0;
  rusage usage{};
  if (::wait4(m_pid, &status, WNOHANG, &usage) != m_pid) return true;
  m_bReaped = true;
  m_peakKiB = usage.ru_maxrss;
  return false;
}

long Child::stop() {
  if (m_pid <= 0 || m_bReaped) return m_peakKiB;
  ::kill(m_pid, SIGTERM);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (running()) {
    if (std::chrono::steady_clock::now() >= deadline) {
      ::kill(m_pid, SIGKILL);
      int status = 0;
      rusage usage{};
      if (::wait4(m_pid, &status, 0, &usage) == m_pid) m_peakKiB = usage.ru_maxrss;
      m_bReaped = true;
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return m_peakKiB;
}

}  // namespace bench
