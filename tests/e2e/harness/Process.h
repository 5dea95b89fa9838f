// Child processes for the end-to-end harness: started with a given
// environment, always reaped, and never waited on without a deadline.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace e2e {

using Clock = std::chrono::steady_clock;
using Millis = std::chrono::milliseconds;

// Polls until ready() holds or the timeout passes; whether it held.
template <typename Ready>
bool waitUntil(Ready ready, Millis timeout) {
  const auto deadline = Clock::now() + timeout;
  while (!ready()) {
    if (Clock::now() >= deadline) return false;
    std::this_thread::sleep_for(Millis(20));
  }
  return true;
}

// The current environment with some variables replaced or removed.
class Environment {
public:
  static Environment inherited();
  void set(const std::string& name, const std::string& value) { m_vars[name] = value; }
  void unset(const std::string& name) { m_vars.erase(name); }
  std::vector<std::string> entries() const;

private:
  std::map<std::string, std::string> m_vars;
};

// The program's full path: searched in PATH, then in the system's
// administrative folders (/usr/local/sbin, /usr/sbin, /sbin); an empty
// string when it is in none of them.
std::string findProgram(const std::string& name);

struct CommandResult {
  bool finished = false;  // false: killed at the deadline
  int status = -1;
  std::string output;  // standard output only
};

class Process {
public:
  // Starts argv[0] (a path, or a name findProgram looks up) with every signal
  // at its default action and none blocked, whatever the test runner set.
  // Output goes to logPath (appended), standard error to errorLogPath instead
  // where one is given; extraFd, when not -1, stays open in the child.
  static std::optional<Process> start(const std::vector<std::string>& argv, const Environment& env,
                                      const std::string& logPath, int extraFd = -1,
                                      const std::string& errorLogPath = {});

  Process(Process&& other) noexcept;
  Process& operator=(Process&& other) noexcept;
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process();

  pid_t pid() const { return m_pid; }
  bool running();
  // The exit status (or 128 + signal) once the process has ended in time.
  std::optional<int> waitFor(Millis timeout);
  // The signal that ended the process, or 0 when it exited (or still runs).
  int endingSignal() const { return m_nSignal; }
  // SIGTERM, then SIGKILL after the grace period; reaps the child.
  void stop(Millis grace = Millis(2000));

private:
  explicit Process(pid_t pid) : m_pid(pid) {}
  friend CommandResult runCommand(const std::vector<std::string>&, const Environment&, Millis);
  pid_t m_pid = -1;
  std::optional<int> m_status;
  int m_nSignal = 0;
};

// Runs a short command to its end or to the deadline, capturing its output.
CommandResult runCommand(const std::vector<std::string>& argv, const Environment& env, Millis timeout);

}  // namespace e2e
