/*
 * Starts child programs with posix_spawn and collects them by polling waitpid without blocking, so
 * a stuck child cannot hang the caller. Long-lived programs go through Process::start, which sends
 * their output to files; short ones go through runCommand, which collects standard output from a
 * pipe. Both share one spawn helper, and a Process owns the resulting pid. Once a child is reaped,
 * its decoded status is kept and the pid is not signalled again, because the system may reuse it.
 * Destroying or overwriting a Process stops the child it owns.
 */
#include "tests/e2e/harness/Process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <thread>

extern char** environ;

namespace e2e {

namespace {
constexpr const char* kAdminFolders = "/usr/local/sbin:/usr/sbin:/sbin";
}  // namespace

Environment Environment::inherited() {
  Environment env;
  for (char** e = environ; *e != nullptr; ++e) {
    const char* eq = std::strchr(*e, '=');
    // The split is at the first '=', so "A=b=c" gives the name "A" and the value "b=c"; an entry
    // without '=' is dropped.
    if (eq != nullptr) env.m_vars[std::string(static_cast<const char*>(*e), eq)] = std::string(eq + 1);
  }
  return env;
}

std::vector<std::string> Environment::entries() const {
  std::vector<std::string> out;
  for (const auto& [name, value] : m_vars) out.push_back(name + "=" + value);
  return out;
}

std::string findProgram(const std::string& name) {
  // A name with a slash is taken as a path and not searched for, so a relative one depends on the
  // current directory.
  if (name.find('/') != std::string::npos) return ::access(name.c_str(), X_OK) == 0 ? name : "";
  const char* path = std::getenv("PATH");
  // The administrative folders last: Debian leaves them out of an ordinary
  // user's PATH, yet some of their programs (lpadmin) serve anyone.
  std::string dirs = std::string(path != nullptr ? path : "/usr/local/bin:/usr/bin:/bin") + ":" + kAdminFolders;
  size_t start = 0;
  while (start <= dirs.size()) {
    size_t end = dirs.find(':', start);
    if (end == std::string::npos) end = dirs.size();
    std::string candidate = dirs.substr(start, end - start) + "/" + name;
    // Empty entries are skipped: "/a::/b" tries /a and /b, not the current directory.
    if (end > start && ::access(candidate.c_str(), X_OK) == 0) return candidate;
    start = end + 1;
  }
  return "";
}

namespace {

// The pointers lead into the strings' own buffers, so the vector passed in must stay alive and
// unchanged while they are in use. The closing null marks the end for posix_spawn.
std::vector<char*> pointers(std::vector<std::string>& strings) {
  std::vector<char*> out;
  for (auto& s : strings) out.push_back(s.data());
  out.push_back(nullptr);
  return out;
}

// Exit code 3 gives 3, and death by SIGKILL (9) gives 137, as a shell reports it.
int decodeStatus(int status) {
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return -1;
}

// Spawns with stdin from /dev/null and stdout/stderr on the given descriptors.
pid_t spawn(const std::vector<std::string>& argv, const Environment& env, int outFd, int errFd, int keepFd) {
  // The search uses this process's PATH, not the one in env. An empty argv throws here.
  std::string program = findProgram(argv.at(0));
  if (program.empty()) return -1;
  // Copies, because the argument and environment arrays need writable strings; both must outlive
  // the posix_spawn call.
  std::vector<std::string> args = argv;
  std::vector<std::string> vars = env.entries();
  auto argp = pointers(args);
  auto envp = pointers(vars);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, outFd, 1);
  posix_spawn_file_actions_adddup2(&actions, errFd, 2);
  if (keepFd >= 0) posix_spawn_file_actions_adddup2(&actions, keepFd, keepFd);  // clears close-on-exec
  // A runner started in the background ignores SIGINT, and children would
  // inherit that.
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  sigset_t all, none;
  sigfillset(&all);
  sigemptyset(&none);
  posix_spawnattr_setsigdefault(&attr, &all);
  posix_spawnattr_setsigmask(&attr, &none);
  // Without these flags the two signal sets above would have no effect.
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
  pid_t pid = -1;
  int rc = posix_spawn(&pid, program.c_str(), &actions, &attr, argp.data(), envp.data());
  posix_spawnattr_destroy(&attr);
  posix_spawn_file_actions_destroy(&actions);
  return rc == 0 ? pid : -1;
}

}  // namespace

std::optional<Process> Process::start(const std::vector<std::string>& argv, const Environment& env,
                                      const std::string& logPath, int extraFd, const std::string& errorLogPath) {
  int log = ::open(logPath.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (log < 0) return std::nullopt;
  int errors =
      errorLogPath.empty() ? log : ::open(errorLogPath.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (errors < 0) {
    ::close(log);
    return std::nullopt;
  }
  pid_t pid = spawn(argv, env, log, errors, extraFd);
  // The child has its own duplicates by now. Where both streams share one descriptor, it must be
  // closed just once.
  if (errors != log) ::close(errors);
  ::close(log);
  if (pid < 0) return std::nullopt;
  return Process(pid);
}

Process::Process(Process&& other) noexcept : m_pid(other.m_pid), m_status(other.m_status), m_nSignal(other.m_nSignal) {
  // The moved-from object gives up the pid, so its destructor does not stop the child.
  other.m_pid = -1;
}

Process& Process::operator=(Process&& other) noexcept {
  if (this != &other) {
    // The child owned so far has to end before its pid is overwritten, or nothing would reap it.
    stop();
    m_pid = other.m_pid;
    m_status = other.m_status;
    m_nSignal = other.m_nSignal;
    other.m_pid = -1;
  }
  return *this;
}

Process::~Process() { stop(); }

// A zero timeout makes one waitpid call, so asking also reaps a child that has ended and stores
// its status.
bool Process::running() { return m_pid > 0 && !waitFor(Millis(0)).has_value(); }

std::optional<int> Process::waitFor(Millis timeout) {
  // A child can be reaped once; later calls get the stored status.
  if (m_status) return m_status;
  if (m_pid <= 0) return std::nullopt;
  const auto deadline = Clock::now() + timeout;
  for (;;) {
    int status = 0;
    pid_t r = ::waitpid(m_pid, &status, WNOHANG);
    if (r == m_pid) {
      m_status = decodeStatus(status);
      if (WIFSIGNALED(status)) m_nSignal = WTERMSIG(status);
      return m_status;
    }
    if (r < 0 && errno != EINTR) return std::nullopt;
    // The deadline is checked after waitpid, so even a zero timeout notices a child that has
    // already ended.
    if (Clock::now() >= deadline) return std::nullopt;
    std::this_thread::sleep_for(Millis(5));
  }
}

void Process::stop(Millis grace) {
  // A stored status means the pid is already released, and a signal could reach an unrelated
  // process.
  if (m_pid <= 0 || m_status) return;
  ::kill(m_pid, SIGTERM);
  if (!waitFor(grace)) {
    ::kill(m_pid, SIGKILL);
    waitFor(Millis(5000));
  }
}

CommandResult runCommand(const std::vector<std::string>& argv, const Environment& env, Millis timeout) {
  CommandResult result;
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) return result;
  int devnull = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  // The write end must be closed here after the spawn: while this process holds it open, reading
  // would not see the end of the output.
  pid_t pid = spawn(argv, env, fds[1], devnull, -1);
  ::close(fds[1]);
  ::close(devnull);
  if (pid < 0) {
    ::close(fds[0]);
    return result;
  }
  Process child(pid);
  const auto deadline = Clock::now() + timeout;
  char buf[4096];
  for (;;) {
    auto left = std::chrono::duration_cast<Millis>(deadline - Clock::now()).count();
    if (left <= 0) break;
    pollfd p{fds[0], POLLIN, 0};
    int n = ::poll(&p, 1, static_cast<int>(left));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    ssize_t got = ::read(fds[0], buf, sizeof buf);
    // Zero bytes means that every writer has closed the pipe, usually because the child ended.
    if (got <= 0) break;
    result.output.append(buf, static_cast<size_t>(got));
  }
  ::close(fds[0]);
  // The output can end before the child does, so the rest of the same deadline goes to waiting for
  // its exit. A negative rest becomes zero, which still checks once.
  auto left = std::chrono::duration_cast<Millis>(deadline - Clock::now());
  auto status = child.waitFor(std::max(left, Millis(0)));
  if (status) {
    result.finished = true;
    result.status = *status;
  }
  return result;  // an unfinished child is killed by its destructor
}

}  // namespace e2e
