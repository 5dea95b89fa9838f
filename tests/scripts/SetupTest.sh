#!/usr/bin/env bash
# scripts/setup.sh against stand-ins for id, dpkg-query, apt-get, apt-cache
# and sudo, on a PATH that holds nothing else of the machine's: what it
# installs from which list, what it says, and how it fails.
#   SetupTest.sh <source folder>
set -euo pipefail
export LC_ALL=C.UTF-8
top=$1
setup="$top/scripts/setup.sh"
work=$(mktemp -d "${TMPDIR:-/tmp}/orlix-setup-test.XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

packages() { grep -vE '^\s*(#|$)' "$top/scripts/packages-$1.txt"; }

# The stand-ins read their answers from the environment and log their calls.
bin="$work/bin"
mkdir -p "$bin"
cat >"$bin/id" <<'STUB'
#!/bin/bash
echo "${FAKE_UID:-1000}"
STUB
cat >"$bin/dpkg-query" <<'STUB'
#!/bin/bash
pkg=${!#}
[[ " $FAKE_INSTALLED " == *" $pkg "* ]] && printf installed || printf not-installed
STUB
cat >"$bin/apt-cache" <<'STUB'
#!/bin/bash
[[ " $FAKE_UNKNOWN " != *" ${!#} "* ]]
STUB
cat >"$bin/apt-get" <<'STUB'
#!/bin/bash
echo "apt-get $* (uid ${FAKE_UID:-1000}, frontend $DEBIAN_FRONTEND)" >>"$LOG"
[[ " $* " != *" update "* ]] || [ -z "$FAKE_UPDATE_FAILS" ]
STUB
cat >"$work/sudo" <<'STUB'
#!/bin/bash
echo "sudo $1" >>"$LOG"
FAKE_UID=0 exec "$@"
STUB
# Only the stand-ins: chmod would follow a link to the machine's own program.
chmod +x "$bin/id" "$bin/dpkg-query" "$bin/apt-cache" "$bin/apt-get" "$work/sudo"
for tool in bash grep dirname env cat; do ln -s "$(command -v $tool)" "$bin/$tool"; done

# run <label> <expected status> <environment...> -- <setup arguments...>
run() {
  local label=$1 expected=$2 status=0
  shift 2
  local vars=()
  while [ "$1" != -- ]; do vars+=("$1"); shift; done
  shift
  : >"$work/log"
  env -i PATH="$bin" LOG="$work/log" FAKE_INSTALLED= FAKE_UNKNOWN= FAKE_UPDATE_FAILS= \
    ORLIX_OS_RELEASE="$work/os-release-bookworm" "${vars[@]}" \
    "$bin/bash" "$setup" "$@" >"$work/out" 2>"$work/err" || status=$?
  [ "$status" -eq "$expected" ] || fail "$label: exit status $status, not $expected: $(cat "$work/err")"
  [ ! -s "$work/out" ] || fail "$label: wrote to standard output: $(cat "$work/out")"
}
said() { grep -qF -- "$2" "$work/err" || fail "$1: did not say '$2': $(cat "$work/err")"; }
lines() { [ "$(grep -c . "$work/err" || true)" -eq "$2" ] || fail "$1: said $(grep -c . "$work/err") lines, not $2: $(cat "$work/err")"; }
no_apt() { ! grep -q apt-get "$work/log" || fail "$1: ran apt: $(cat "$work/log")"; }
installed() {  # the packages apt-get install was given
  grep -F ' install ' "$work/log" | sed 's/.*--no-install-recommends //; s/ (uid.*//' | tr ' ' '\n' | sort
}

# The releases' own /etc/os-release, as far as the script reads them.
release() { printf 'PRETTY_NAME="%s"\nID=%s\nVERSION_CODENAME=%s\n' "$@" >"$work/os-release-$3"; }
release "Debian GNU/Linux 12 (bookworm)" debian bookworm
release "Debian GNU/Linux 13 (trixie)" debian trixie
release "Ubuntu 24.04.1 LTS" ubuntu noble
release "Debian GNU/Linux trixie/sid" debian ""
mv "$work/os-release-" "$work/os-release-sid"

run_list=$(packages run | sort)
all=$(packages run; packages test)
everything=$(tr '\n' ' ' <<<"$all")

# A fresh machine: the run list alone, through sudo, non-interactive, and
# never a package that only the tests need.
ln -s "$work/sudo" "$bin/sudo"
run "fresh run" 0 -- run
[ "$(installed)" = "$run_list" ] || fail "fresh run installed: $(installed | tr '\n' ' ')"
grep -qx "sudo env" "$work/log" || fail "fresh run: apt did not go through sudo: $(cat "$work/log")"
! grep -q "uid 1000" "$work/log" || fail "fresh run: apt ran without root: $(cat "$work/log")"
grep -q "frontend noninteractive" "$work/log" || fail "fresh run: apt may ask questions"
said "fresh run" "installing $(packages run | tr '\n' ' ' | sed 's/ $//')"

run "fresh test" 0 -- run test
[ "$(installed)" = "$(sort <<<"$all")" ] || fail "fresh test installed: $(installed | tr '\n' ' ')"

# Only what is missing, and nothing at all (silently) when nothing is.
run "one missing" 0 FAKE_INSTALLED="$(packages run | tail -n +2 | tr '\n' ' ')" -- run
[ "$(installed)" = "$(packages run | head -1)" ] || fail "one missing installed: $(installed | tr '\n' ' ')"
run "nothing missing" 0 FAKE_INSTALLED="$everything" -- run test
no_apt "nothing missing"
[ ! -s "$work/err" ] || fail "nothing missing: said $(cat "$work/err")"

# Debian 12 and 13 go on silently; any other release, or none named, is
# named in one line, and the setup goes on all the same.
for os in bookworm trixie; do
  run "on $os" 0 FAKE_INSTALLED="$everything" ORLIX_OS_RELEASE="$work/os-release-$os" -- run test
  [ ! -s "$work/err" ] || fail "on $os: said $(cat "$work/err")"
done
for os in "noble:Ubuntu 24.04.1 LTS" "sid:Debian GNU/Linux trixie/sid" "none:a system that"; do
  run "on ${os%%:*}" 0 ORLIX_OS_RELEASE="$work/os-release-${os%%:*}" -- run
  [ "$(installed)" = "$run_list" ] || fail "on ${os%%:*} installed: $(installed | tr '\n' ' ')"
  head -1 "$work/err" | grep -q "^setup: this is ${os#*:}.*, not Debian 12 or 13, .*: going on$" ||
    fail "on ${os%%:*}: said $(cat "$work/err")"
done

# Root without sudo installs directly.
rm "$bin/sudo"
run "root" 0 FAKE_UID=0 -- run
! grep -q '^sudo' "$work/log" || fail "root used sudo"
[ "$(installed)" = "$run_list" ] || fail "root installed: $(installed | tr '\n' ' ')"

# Failures: one line that says what to do, a failure status, nothing
# half-done. (apt's own output would come first; the stand-in has none.)
run "under sudo" 1 FAKE_UID=0 SUDO_USER=alice -- run
no_apt "under sudo"; lines "under sudo" 1; said "under sudo" "without sudo"
run "no sudo" 1 -- run
no_apt "no sudo"; lines "no sudo" 1; said "no sudo" "apt-get install --no-install-recommends $(packages run | head -1)"
ln -s "$work/sudo" "$bin/sudo"
run "no network" 1 FAKE_UPDATE_FAILS=1 -- run
! grep -q ' install ' "$work/log" || fail "no network: still ran apt-get install"
said "no network" "apt-get update failed"
run "unknown package" 1 FAKE_UNKNOWN="$(packages test | tail -1)" -- run test
! grep -q ' install ' "$work/log" || fail "unknown package: still ran apt-get install"
said "unknown package" "apt knows no package $(packages test | tail -1)"
run "no list" 2 -- nosuchlist
no_apt "no list"

# The lists name each package once, in one of them.
dups=$( (packages run; packages test; packages clang) | sort | uniq -d)
[ -z "$dups" ] || fail "listed twice: $dups"

[ "$failures" -eq 0 ] || { echo "$failures check(s) failed" >&2; exit 1; }
echo "all checks passed"
