// A measured program: started with its own environment, ended by its process
// id, and reaped with wait4 so its peak memory comes from the kernel.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace bench {

class Child {
public:
  // Starts argv with exactly env; output goes to logPath. pid() is -1 when
  // the program could not be started.
  Child(const std::vector<std::string>& argv, const std::vector<std::string>& env, const std::string& logPath);
  ~Child();
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  pid_t pid() const { return m_pid; }
  bool running();
  // SIGTERM, SIGKILL after a grace period; returns the peak resident set
  // (KiB) the kernel recorded for the child, or -1.
  long stop();

private:
  pid_t m_pid = -1;
  bool m_bReaped = false;
  long m_peakKiB = -1;
};

}  // namespace bench
