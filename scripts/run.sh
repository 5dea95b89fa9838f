#!/usr/bin/env bash
# Sets up, builds (the program and the files that installing it needs) and
# starts Orlix. Arguments are passed on to the program, which starts in the
# caller's folder so that relative file names work.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$top/scripts/setup.sh" run
cmake -S "$top" -B "$top/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORLIX_WITH_QT=ON \
  -DORLIX_SANITIZE=OFF >/dev/null
cmake --build "$top/build" -j"$(nproc 2>/dev/null || echo 2)" --target orlix orlix_desktop_files
exec "$top/build/app/orlix" "$@"
