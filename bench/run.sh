#!/usr/bin/env bash
# Orlix against a bare Qt 6 main window with the same menus, toolbars, status
# bar and picture (bench/BareFrame.cpp), on a private Xvfb. See bench/README.md.
#
#   bench/run.sh [RUNS] [KEYS] [BUILD_DIR]     (defaults: 21 runs, 20 keys, build)
#   ORLIX_BENCH_CALLGRIND=0 bench/run.sh ...   (skip the callgrind counts)
#   ORLIX_BENCH_PREVIEW_RUNS=N bench/run.sh ... (print preview runs; default 11, 0 skips)
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
runs=${1:-21}
keys=${2:-20}
build=${3:-$top/build}

cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"${ORLIX_BENCH_JOBS:-6}" --target orlix orlix_bare_qt orlix_bare_qt_preview \
  orlix_frame_probe >/dev/null

orlix=$(find "$build/app" -maxdepth 1 -name orlix -type f -perm -u+x | head -n1)
[[ -n $orlix ]] || { echo "no orlix executable in $build/app" >&2; exit 1; }
probe=$build/bench/orlix_frame_probe
bare=$build/bench/orlix_bare_qt
bare_preview=$build/bench/orlix_bare_qt_preview
previews=${ORLIX_BENCH_PREVIEW_RUNS:-11}

"$probe" runs "$runs" "$keys" orlix "$orlix" bare "$bare"
if [[ ${ORLIX_BENCH_CALLGRIND:-1} != 0 ]]; then
  command -v valgrind >/dev/null || { echo "valgrind is not installed (package valgrind)" >&2; exit 1; }
  echo
  "$probe" callgrind "$keys" orlix "$orlix" bare "$bare"
fi
if [[ $previews != 0 ]]; then
  echo
  "$probe" preview "$previews" orlix "$orlix" bare "$bare_preview"
fi
