// Times each program from its start to the first screenshot that shows the
// three house outlines, and reads its peak resident memory just after, on one
// private Xvfb. Usage:
//   orlix_startup_probe RUNS LABEL PROGRAM TITLE [LABEL PROGRAM TITLE ...]
// Runs alternate between the programs; the ratios are of each program's
// median to the last program's.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/e2e/harness/AppUnderTest.h"
#include "tests/e2e/harness/Picture.h"
#include "tests/e2e/harness/ScreenReader.h"
#include "tests/e2e/harness/XServer.h"
#include "tests/support/TempDir.h"

namespace {

using namespace e2e;

struct Subject {
  std::string label, program, title;
  std::vector<double> startMs, peakKiB;
};

long peakResidentKiB(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  return -1;
}

bool showsPicture(const Image& image) {
  auto view = findView(image);
  return view && matchPicture(image, *view, expectedSegments(Eye{}, view->width, view->height)).ok;
}

// One start: returns false (and says why) when the picture never shows.
bool measure(Subject& s, const std::string& display, const TempDir& dir, int run) {
  const std::string home = dir.file("run" + std::to_string(run));
  const Environment env = AppUnderTest::isolatedEnvironment(display, home);
  ScreenReader reader(display);
  const auto start = Clock::now();
  auto process = Process::start({s.program}, env, dir.file(s.label + ".log"));
  if (!process) {
    std::fprintf(stderr, "%s: cannot start %s\n", s.label.c_str(), s.program.c_str());
    return false;
  }
  const auto deadline = start + Millis(30000);
  while (Clock::now() < deadline && process->running()) {
    const unsigned long window = reader.findWindow(s.title);
    auto rect = window != 0 ? reader.windowRect(window) : std::nullopt;
    if (rect && showsPicture(reader.grab(*rect))) {
      const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
      std::this_thread::sleep_for(Millis(300));  // let start-up work after the paint count too
      const long kib = peakResidentKiB(process->pid());
      process->stop();
      s.startMs.push_back(ms);
      s.peakKiB.push_back(double(kib));
      std::printf("  %-6s run %d: %7.1f ms  %7ld KiB\n", s.label.c_str(), run, ms, kib);
      return true;
    }
    std::this_thread::sleep_for(Millis(2));
  }
  std::fprintf(stderr, "%s: no picture within 30 s; output:\n%s\n", s.label.c_str(),
               TempDir::read(dir.file(s.label + ".log")).c_str());
  return false;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n == 0 ? 0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5 || (argc - 2) % 3 != 0) {
    std::fprintf(stderr, "usage: %s RUNS LABEL PROGRAM TITLE [LABEL PROGRAM TITLE ...]\n", argv[0]);
    return 2;
  }
  const int runs = std::max(1, std::atoi(argv[1]));
  std::vector<Subject> subjects;
  for (int i = 2; i + 2 < argc; i += 3) subjects.push_back({argv[i], argv[i + 1], argv[i + 2], {}, {}});

  TempDir dir;
  std::string error;
  auto server = XServer::start(dir.file("xvfb.log"), AppUnderTest::kScreenWidth, AppUnderTest::kScreenHeight, error);
  if (!server) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  // One unmeasured start each warms the file cache.
  for (Subject& s : subjects) {
    Subject warm = s;
    std::printf("warm-up %s\n", s.label.c_str());
    if (!measure(warm, server->display(), dir, 0)) return 1;
  }
  for (int run = 1; run <= runs; ++run)
    for (Subject& s : subjects)
      if (!measure(s, server->display(), dir, run)) return 1;

  const Subject& base = subjects.back();
  std::printf("\n%-8s %16s %16s %21s\n", "program", "start-up median", "peak RSS median",
              ("ratio to " + base.label).c_str());
  std::printf("%-8s %16s %16s %10s %10s\n", "", "(ms)", "(KiB)", "time", "memory");
  for (const Subject& s : subjects)
    std::printf("%-8s %16.1f %16.0f %10.2f %10.2f\n", s.label.c_str(), median(s.startMs), median(s.peakKiB),
                median(s.startMs) / median(base.startMs), median(s.peakKiB) / median(base.peakKiB));
  return 0;
}
