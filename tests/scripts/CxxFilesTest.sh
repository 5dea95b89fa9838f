#!/usr/bin/env bash
# scripts/cxx-files.sh: the same C++ files from git in a checkout and from
# find in a copy without .git, on a small repository with the project's own
# .gitignore.
#   CxxFilesTest.sh <source folder>
set -euo pipefail
export LC_ALL=C.UTF-8
top=$1
command -v git >/dev/null || { echo "FAIL: git is not installed (package git)" >&2; exit 1; }
work=$(mktemp -d "${TMPDIR:-/tmp}/orlix-cxx-files-test.XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

repo=$work/repo
mkdir -p "$repo"
cp "$top/.gitignore" "$repo/"
cd "$repo"
git init -q
for f in main.cpp app/View.h app/View.cpp "odd name/Space.cpp" tests/build/Kept.cpp gone.cpp notes.txt app/View.hpp \
  build/Built.cpp build-clang/Built.h; do
  mkdir -p "$(dirname "$f")"
  echo "// $f" >"$f"
done
git add -A
git -c user.name=test -c user.email=test@example.invalid commit -q -m fixture
rm gone.cpp
echo "// new" >app/New.cpp
expected=$'app/New.cpp\napp/View.cpp\napp/View.h\nmain.cpp\nodd name/Space.cpp\ntests/build/Kept.cpp'

# check <label> <folder>
check() {
  local got
  got=$(bash "$top/scripts/cxx-files.sh" "$2") || { fail "$1: cxx-files.sh failed"; return; }
  [ "$got" = "$expected" ] || fail "$1: listed '$(tr '\n' ' ' <<<"$got")', not '$(tr '\n' ' ' <<<"$expected")'"
}
check "from git" "$repo"

copy=$work/copy
mkdir "$copy"
tar -C "$repo" --exclude=./.git -cf - . | tar -C "$copy" -xf -
check "from find" "$copy"

[ "$failures" -eq 0 ] || { echo "$failures check(s) failed" >&2; exit 1; }
echo "all checks passed"
