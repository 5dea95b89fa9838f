#!/usr/bin/env bash
# The project's C++ sources and headers, one path a line relative to the
# top folder, sorted: those git knows of, tracked or new and not ignored.
#   cxx-files.sh [TOP]        (default: this checkout)
# A copy of the tree made without .git (the ordinary user's stage of CI and
# the release test copy it so, and the release test's system has no git)
# gets the same set from find: every *.cpp and *.h outside the folders
# .gitignore leaves out (/build*/). tests/scripts/CxxFilesTest.sh checks
# that both ways agree.
set -euo pipefail
top=${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}
cd "$top"
export LC_ALL=C
if [ -e .git ] && command -v git >/dev/null; then
  # Tracked files deleted from the working tree are left out.
  git ls-files -z --cached --others --exclude-standard -- '*.cpp' '*.h' |
    while IFS= read -r -d '' f; do if [ -f "$f" ]; then printf '%s\n' "$f"; fi; done
else
  find . \( -path ./.git -o -type d -path './build*' \) -prune -o -type f \( -name '*.cpp' -o -name '*.h' \) -print |
    sed 's|^\./||'
fi | sort -u
