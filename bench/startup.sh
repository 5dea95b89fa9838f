#!/usr/bin/env bash
# Start-up and memory benchmark: Orlix against a bare Qt 6 main window with the
# same menu, two toolbars, status bar and picture (bench/BareFrame.cpp).
#
#   bench/startup.sh [RUNS] [BUILD_DIR]      (defaults: 7 runs, build)
#
# Builds orlix, orlix_bare_qt and orlix_startup_probe in BUILD_DIR, starts a
# private Xvfb (no display needed) and starts each program RUNS times,
# alternating, after one unmeasured warm-up start each. Start-up is the time
# from starting the program to the first screenshot showing the three house
# outlines; peak memory is VmHWM from /proc just after that paint. Prints
# every run, the medians and Orlix's ratio to the bare program (goal: 1.25 or
# less on both). Needs Xvfb (scripts/setup.sh installs it). Not a test.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
runs=${1:-7}
build=${2:-$top/build}

cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"$(nproc 2>/dev/null || echo 2)" \
  --target orlix orlix_bare_qt orlix_startup_probe >/dev/null

orlix=$(find "$build/app" -maxdepth 1 -name orlix -type f -perm -u+x | head -n1)
[[ -n $orlix ]] || { echo "no orlix executable in $build/app" >&2; exit 1; }

"$build/bench/orlix_startup_probe" "$runs" \
  orlix "$orlix" "Orlix" \
  bare "$build/bench/orlix_bare_qt" "Bare"
