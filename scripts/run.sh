#!/usr/bin/env bash
# Sets up, builds (the program and the files that installing it needs) and
# starts Orlix. Arguments are passed on to the program, which starts in the
# caller's folder so that relative file names work.
#   run.sh [ARGUMENT...]            built with the system's compiler (GCC), in build
#   run.sh --clang [ARGUMENT...]    built with clang, in build-clang
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# A build folder keeps the compiler it was made with: clang has its own.
lists=(run) build="$top/build"
if [ "${1:-}" = --clang ]; then
  export CC=clang CXX=clang++
  lists+=(clang) build="$top/build-clang"
  shift
fi
"$top/scripts/setup.sh" "${lists[@]}"
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORLIX_WITH_QT=ON \
  -DORLIX_SANITIZE=OFF >/dev/null
cmake --build "$build" -j"$(nproc 2>/dev/null || echo 2)" --target orlix orlix_desktop_files
exec "$build/app/orlix" "$@"
