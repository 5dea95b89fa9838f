// Measures programs on one private Xvfb, from outside, through the server's
// damage reports:
//   orlix_frame_probe runs RUNS KEYS LABEL PROGRAM [LABEL PROGRAM ...]
//     start-up (exec to the end of the first frame drawn whole), key press to
//     the end of the drawing it causes, and peak memory (ru_maxrss at exit),
//     RUNS alternating runs of each program;
//   orlix_frame_probe callgrind KEYS LABEL PROGRAM [LABEL PROGRAM ...]
//     instructions and blocking X replies up to the first frame (settled)
//     and per key press and release, counted by callgrind over KEYS keys;
//   orlix_frame_probe preview RUNS LABEL PROGRAM [LABEL PROGRAM ...]
//     opening the print preview from the menu's keys (Alt+F, V) to the end of
//     the drawing it causes, the first time and again after Esc closed it.
// Ratios are each program's to the last one's.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "bench/Child.h"
#include "bench/DamageWatch.h"
#include "bench/Stats.h"
#include "tests/e2e/harness/AppUnderTest.h"
#include "tests/e2e/harness/Picture.h"
#include "tests/e2e/harness/ScreenReader.h"
#include "tests/e2e/harness/XServer.h"
#include "tests/support/TempDir.h"

namespace {

using bench::Clock;
using std::chrono::milliseconds;

// Two keys that move the eye left and right again, so every run ends where
// it began and shows the starting picture.
constexpr const char* kKeys[] = {"a", "d"};

struct Subject {
  std::string label, program;
  std::vector<double> startMs, keyMs, peakKiB;
  std::vector<double> firstPreviewMs, againPreviewMs;
};

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

std::vector<std::string> Environment(const std::string& display, const std::string& dir) {
  return e2e::AppUnderTest::isolatedEnvironment(display, dir).entries();
}

bool ShowsStartingPicture(const std::string& display, const bench::WindowArea& w) {
  e2e::ScreenReader reader(display);
  const e2e::Image image = reader.grab({w.x, w.y, w.width, w.height});
  auto view = e2e::findView(image);
  return view && e2e::matchPicture(image, *view, e2e::expectedSegments(e2e::Eye{}, view->width, view->height)).ok;
}

bool Fail(const Subject& s, const std::string& log, const char* what) {
  std::fprintf(stderr, "%s: %s; its output:\n%s\n", s.label.c_str(), what, TempDir::read(log).c_str());
  return false;
}

// One start, KEYS key presses, one end.
bool MeasureRun(Subject& s, bench::DamageWatch& watch, const std::string& display, const TempDir& dir, int run,
                int keys) {
  const std::string home = dir.file(s.label + std::to_string(run)), log = home + ".log";
  const std::vector<std::string> env = Environment(display, home);
  watch.reset();
  const auto start = Clock::now();
  bench::Child child({s.program}, env, log);
  if (child.pid() < 0) return Fail(s, log, "cannot start");
  const auto first = watch.waitForFirstFrame(start + milliseconds(30000));
  if (!first) return Fail(s, log, "no window drawn whole within 30 s");
  watch.settle(milliseconds(300), Clock::now() + milliseconds(10000));
  std::vector<double> keyMs;
  for (int i = 0; i < keys; ++i) {
    const auto press = watch.sendKey(kKeys[i % 2], true, milliseconds(40));
    watch.sendKey(kKeys[i % 2], false, milliseconds(40));
    if (!press.lastDrawn) return Fail(s, log, "a key press drew nothing");
    keyMs.push_back(Ms(*press.lastDrawn - press.sent));
  }
  if (!ShowsStartingPicture(display, watch.window())) return Fail(s, log, "the window does not show the picture");
  const long peak = child.stop();
  s.startMs.push_back(Ms(*first - start));
  s.keyMs.push_back(bench::Summarize(keyMs).median);
  s.peakKiB.push_back(double(peak));
  std::printf("  %-6s run %2d: start-up %7.1f ms  key %6.3f ms  peak %7ld KiB\n", s.label.c_str(), run,
              s.startMs.back(), s.keyMs.back(), peak);
  std::fflush(stdout);
  return true;
}

std::vector<double> Ratios(const std::vector<double>& a, const std::vector<double>& b) {
  std::vector<double> r;
  for (size_t i = 0; i < a.size() && i < b.size(); ++i) r.push_back(a[i] / b[i]);
  return r;
}

void PrintRow(const char* what, const char* unit, const Subject& s, const std::vector<double>& mine,
              const std::vector<double>& base, bool bDifference) {
  const bench::Summary m = bench::Summarize(mine);
  std::printf("%-8s %-9s %9.3f %s  [%9.3f .. %9.3f]", s.label.c_str(), what, m.median, unit, m.low, m.high);
  if (&mine != &base) {
    const std::vector<double> ratios = Ratios(mine, base);
    const bench::Summary r = bench::MedianInterval(ratios);
    if (ratios.size() < 6)  // fewer runs bound no median at 95 %
      std::printf("   ratio %.3f  (too few runs for an interval)", r.median);
    else
      std::printf("   ratio %.3f  (95%%: %.3f .. %.3f)", r.median, r.low, r.high);
    if (bDifference) std::printf("   +%.2f MiB", (m.median - bench::Summarize(base).median) / 1024.0);
  }
  std::printf("\n");
}

// What the rows of PrintRow below it mean.
void PrintHeading(int runs, const Subject& base) {
  std::printf("\nmedian [min .. max] over %d runs; ratio: median of the runs' ratios to %s, with a 95%% interval\n",
              runs, base.label.c_str());
}

int Runs(std::vector<Subject>& subjects, bench::DamageWatch& watch, const std::string& display, int runs, int keys) {
  TempDir dir;
  // One unmeasured start each warms the file cache.
  for (Subject& s : subjects) {
    Subject warm = s;
    std::printf("warm-up %s\n", s.label.c_str());
    if (!MeasureRun(warm, watch, display, dir, 0, 2)) return 1;
  }
  for (int run = 1; run <= runs; ++run)
    for (Subject& s : subjects)
      if (!MeasureRun(s, watch, display, dir, run, keys)) return 1;

  const Subject& base = subjects.back();
  PrintHeading(runs, base);
  for (const Subject& s : subjects) {
    PrintRow("start-up", "ms ", s, s.startMs, base.startMs, false);
    PrintRow("key", "ms ", s, s.keyMs, base.keyMs, false);
    PrintRow("peak", "KiB", s, s.peakKiB, base.peakKiB, true);
  }
  return 0;
}

// ---- callgrind --------------------------------------------------------------

struct Counts {
  double instructions = 0, replies = 0;
};

// The total instructions of a callgrind dump, and the calls into the
// functions that block until the X server answers.
Counts ReadDump(const std::string& path) {
  std::ifstream in(path);
  std::map<std::string, std::string> names;  // "(12)" -> name
  Counts counts;
  std::string line, callee;
  const auto name = [&](const std::string& field) {
    const size_t close = field.find(')');
    if (field.empty() || field[0] != '(' || close == std::string::npos) return field;
    const std::string id = field.substr(0, close + 1);
    if (close + 1 < field.size()) names[id] = field.substr(close + 2);
    return names[id];
  };
  while (std::getline(in, line)) {
    if (line.rfind("fn=", 0) == 0) {
      name(line.substr(3));
    } else if (line.rfind("cfn=", 0) == 0) {
      callee = name(line.substr(4));
    } else if (line.rfind("calls=", 0) == 0) {
      if (callee == "xcb_wait_for_reply" || callee == "xcb_wait_for_reply64" || callee == "xcb_request_check")
        counts.replies += std::atof(line.c_str() + 6);
    } else if (line.rfind("totals:", 0) == 0 || line.rfind("summary:", 0) == 0) {
      counts.instructions = std::atof(line.c_str() + line.find(':') + 1);
    }
  }
  return counts;
}

bool Control(const std::string& option, pid_t pid) {
  const auto result = e2e::runCommand({"callgrind_control", option, std::to_string(pid)}, e2e::Environment::inherited(),
                                      milliseconds(120000));
  return result.finished && result.status == 0;
}

bool CountKeys(const Subject& s, bench::DamageWatch& watch, const std::string& display, const TempDir& dir, int keys,
               Counts& startup, Counts& keyCounts) {
  const std::string home = dir.file(s.label), log = home + ".log";
  const char* dumps = std::getenv("ORLIX_BENCH_DUMPS");  // a folder to keep the dumps in
  const std::string out = (dumps != nullptr && *dumps != '\0' ? std::string(dumps) + "/" + s.label : home) + ".cg";
  watch.reset();
  bench::Child child({"valgrind", "--tool=callgrind", "--callgrind-out-file=" + out, s.program},
                     Environment(display, home), log);
  if (child.pid() < 0) return Fail(s, log, "cannot start valgrind");
  if (!watch.waitForFirstFrame(Clock::now() + milliseconds(300000)))
    return Fail(s, log, "no window drawn whole within 300 s");
  watch.settle(milliseconds(2000), Clock::now() + milliseconds(60000));
  // The first dump holds start-up, the second the keys.
  if (!Control("--dump", child.pid())) return Fail(s, log, "callgrind_control --dump failed");
  for (int i = 0; i < keys; ++i) {
    const auto press = watch.sendKey(kKeys[i % 2], true, milliseconds(1000));
    watch.sendKey(kKeys[i % 2], false, milliseconds(1000));
    if (!press.lastDrawn) return Fail(s, log, "a key press drew nothing");
  }
  watch.settle(milliseconds(2000), Clock::now() + milliseconds(60000));
  if (!Control("--dump", child.pid())) return Fail(s, log, "callgrind_control --dump failed");
  child.stop();
  startup = ReadDump(out + ".1");
  keyCounts = ReadDump(out + ".2");
  if (startup.instructions == 0 || keyCounts.instructions == 0) return Fail(s, log, "no callgrind dumps");
  return true;
}

int Callgrind(std::vector<Subject>& subjects, bench::DamageWatch& watch, const std::string& display, int keys) {
  TempDir dir;
  std::vector<Counts> startups, perKey;
  for (const Subject& s : subjects) {
    Counts startup, counts;
    std::printf("callgrind %s\n", s.label.c_str());
    std::fflush(stdout);
    if (!CountKeys(s, watch, display, dir, keys, startup, counts)) return 1;
    startups.push_back(startup);
    perKey.push_back(counts);
  }
  std::printf("\n%-8s %36s %36s\n", "", "start-up to the first frame, settled", "per key (press and release)");
  std::printf("%-8s %14s %7s %13s %14s %7s %13s\n", "program", "instructions", "ratio", "X replies", "instructions",
              "ratio", "X replies");
  for (size_t i = 0; i < subjects.size(); ++i)
    std::printf("%-8s %14.0f %7.3f %13.0f %14.0f %7.3f %13.2f\n", subjects[i].label.c_str(), startups[i].instructions,
                startups[i].instructions / startups.back().instructions, startups[i].replies,
                perKey[i].instructions / keys, perKey[i].instructions / perKey.back().instructions,
                perKey[i].replies / keys);
  return 0;
}

// ---- print preview ----------------------------------------------------------

// Opens the preview from the File menu's keys, Alt+F then V, and returns how
// long the V press took to the end of the last drawing it caused.
std::optional<double> OpenPreview(bench::DamageWatch& watch) {
  watch.sendKey("Alt_L", true, milliseconds(40));
  watch.sendKey("f", true, milliseconds(200));  // the menu is drawn before V
  watch.sendKey("f", false, milliseconds(40));
  watch.sendKey("Alt_L", false, milliseconds(40));
  // The preview lays out and renders its page in one go, but a quiet
  // period this long also covers loading its code on first use.
  const auto press = watch.sendKey("v", true, milliseconds(300));
  watch.sendKey("v", false, milliseconds(40));
  if (!press.lastDrawn) return std::nullopt;
  return Ms(*press.lastDrawn - press.sent);
}

bool ClosePreview(bench::DamageWatch& watch) {
  const auto press = watch.sendKey("Escape", true, milliseconds(300));
  watch.sendKey("Escape", false, milliseconds(40));
  watch.settle(milliseconds(300), Clock::now() + milliseconds(10000));
  return press.lastDrawn.has_value();
}

// One start, the preview opened and closed twice, one end.
bool MeasurePreviewRun(Subject& s, bench::DamageWatch& watch, const std::string& display, const TempDir& dir, int run) {
  const std::string home = dir.file(s.label + "-preview" + std::to_string(run)), log = home + ".log";
  watch.reset();
  bench::Child child({s.program}, Environment(display, home), log);
  if (child.pid() < 0) return Fail(s, log, "cannot start");
  if (!watch.waitForFirstFrame(Clock::now() + milliseconds(30000)))
    return Fail(s, log, "no window drawn whole within 30 s");
  watch.settle(milliseconds(300), Clock::now() + milliseconds(10000));
  const std::optional<double> first = OpenPreview(watch);
  if (!first) return Fail(s, log, "Alt+F, V drew nothing");
  // Once per run, outside the timed part: the preview took the picture's place.
  if (ShowsStartingPicture(display, watch.window())) return Fail(s, log, "Alt+F, V left the picture in place");
  if (!ClosePreview(watch)) return Fail(s, log, "Esc in the preview drew nothing");
  const std::optional<double> again = OpenPreview(watch);
  if (!again) return Fail(s, log, "Alt+F, V drew nothing the second time");
  if (!ClosePreview(watch)) return Fail(s, log, "Esc in the preview drew nothing the second time");
  if (!ShowsStartingPicture(display, watch.window())) return Fail(s, log, "Esc did not bring the picture back");
  child.stop();
  s.firstPreviewMs.push_back(*first);
  s.againPreviewMs.push_back(*again);
  std::printf("  %-6s run %2d: preview first %7.2f ms  again %7.2f ms\n", s.label.c_str(), run, *first, *again);
  std::fflush(stdout);
  return true;
}

int Previews(std::vector<Subject>& subjects, bench::DamageWatch& watch, const std::string& display, int runs) {
  TempDir dir;
  for (Subject& s : subjects) {
    Subject warm = s;
    std::printf("warm-up %s\n", s.label.c_str());
    if (!MeasurePreviewRun(warm, watch, display, dir, 0)) return 1;
  }
  for (int run = 1; run <= runs; ++run)
    for (Subject& s : subjects)
      if (!MeasurePreviewRun(s, watch, display, dir, run)) return 1;

  const Subject& base = subjects.back();
  PrintHeading(runs, base);
  for (const Subject& s : subjects) {
    PrintRow("preview", "ms ", s, s.firstPreviewMs, base.firstPreviewMs, false);
    PrintRow("again", "ms ", s, s.againPreviewMs, base.againPreviewMs, false);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  const int first = mode == "runs" ? 4 : 3;
  if ((mode != "runs" && mode != "callgrind" && mode != "preview") || argc < first + 2 || (argc - first) % 2 != 0) {
    std::fprintf(stderr,
                 "usage: %s runs RUNS KEYS LABEL PROGRAM [LABEL PROGRAM ...]\n"
                 "       %s callgrind KEYS LABEL PROGRAM [LABEL PROGRAM ...]\n"
                 "       %s preview RUNS LABEL PROGRAM [LABEL PROGRAM ...]\n",
                 argv[0], argv[0], argv[0]);
    return 2;
  }
  std::vector<Subject> subjects;
  for (int i = first; i + 1 < argc; i += 2) subjects.push_back({argv[i], argv[i + 1], {}, {}, {}, {}, {}});

  TempDir dir;
  std::string error;
  auto server = e2e::XServer::start(dir.file("xvfb.log"), e2e::AppUnderTest::kScreenWidth,
                                    e2e::AppUnderTest::kScreenHeight, error);
  if (!server) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  bench::DamageWatch watch;
  if (!watch.open(server->display(), error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  if (mode == "preview") return Previews(subjects, watch, server->display(), std::max(1, std::atoi(argv[2])));
  if (mode == "callgrind") return Callgrind(subjects, watch, server->display(), std::max(1, std::atoi(argv[2])));
  return Runs(subjects, watch, server->display(), std::max(1, std::atoi(argv[2])), std::max(2, std::atoi(argv[3])));
}
