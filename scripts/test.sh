#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite; then builds the whole
# project again with AddressSanitizer and UndefinedBehaviorSanitizer and runs
# the whole suite there too. Leaks are checked with the one suppression file
# tests/sanitizers/lsan.supp (libraries' one-time allocations only); full
# stacks on each allocation let its lines name the functions they mean.
# Last, the Qt-free parts are built and tested on their own. Before any of
# that, every C++ file must be as clang-format lays it out (.clang-format).
# A failed stage ends the run, and it says which stages were not run.
#   test.sh            with the system's compiler (GCC), in build, build-sanitize, build-qtfree
#   test.sh --clang    with clang, in build-clang, build-clang-sanitize, build-clang-qtfree
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$top"
source scripts/stages.sh
jobs=$(nproc 2>/dev/null || echo 2)

# A build folder keeps the compiler it was made with: clang has its own.
lists=(run test) build=build
if [ "${1:-}" = --clang ]; then
  export CC=clang CXX=clang++
  lists+=(clang) build=build-clang
  shift
fi
[ $# -eq 0 ] || { echo "usage: test.sh [--clang]" >&2; exit 2; }
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

stage_setup() { scripts/setup.sh "${lists[@]}"; }

# Every C++ file of the checkout, as git lists them (scripts/cxx-files.sh).
stage_layout() {
  scripts/cxx-files.sh | xargs -r -d '\n' clang-format --dry-run -Werror
}

stage_suite() {
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORLIX_WITH_QT=ON -DORLIX_SANITIZE=OFF -DORLIX_TESTS=ON \
    >/dev/null
  cmake --build "$build" -j"$jobs"
  ctest --test-dir "$build" --output-on-failure -j"$jobs"
}

stage_sanitizers() {
  cmake -S . -B "$build-sanitize" -DCMAKE_BUILD_TYPE=Debug -DORLIX_SANITIZE=ON \
    -DORLIX_WITH_QT=ON -DORLIX_TESTS=ON >/dev/null
  cmake --build "$build-sanitize" -j"$jobs"
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:fast_unwind_on_malloc=0 \
  LSAN_OPTIONS=suppressions="$top/tests/sanitizers/lsan.supp":print_suppressions=0 \
    ctest --test-dir "$build-sanitize" --output-on-failure -j"$jobs"
}

# The parts that must stay free of Qt still build (and pass) without it.
stage_qtfree() {
  cmake -S . -B "$build-qtfree" -DCMAKE_BUILD_TYPE=Debug -DORLIX_WITH_QT=OFF >/dev/null
  cmake --build "$build-qtfree" -j"$jobs"
  ctest --test-dir "$build-qtfree" --output-on-failure -j"$jobs"
}

run_stages test.sh setup layout suite sanitizers qtfree
