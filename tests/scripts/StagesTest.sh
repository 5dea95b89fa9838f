#!/usr/bin/env bash
# scripts/stages.sh: stages run in order; the first that fails ends the run
# at its failing command, with its status, naming it and the stages not run.
#   StagesTest.sh <source folder>
set -euo pipefail
export LC_ALL=C.UTF-8
top=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/orlix-stages-test.XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# run <label> <expected status> <stage names...>: stage "bad" fails with
# status 3 part way, every other one succeeds; each says that it ran.
run() {
  local label=$1 expected=$2 status=0
  shift 2
  bash -c 'set -euo pipefail
    source "$1/scripts/stages.sh"
    shift
    stage_one() { echo "one ran"; }
    stage_two() { echo "two ran"; }
    stage_bad() { echo "bad began"; (exit 3); echo "bad went on"; }
    run_stages demo "$@"
    echo "after the stages"' demo "$top" "$@" >"$work/out" 2>"$work/err" || status=$?
  [ "$status" -eq "$expected" ] || fail "$label: exit status $status, not $expected: $(cat "$work/err")"
}
ran() { [ "$(cat "$work/out")" = "$2" ] || fail "$1: ran '$(tr '\n' ' ' <"$work/out")', not '$(tr '\n' ' ' <<<"$2")'"; }
said() { grep -qF -- "$2" "$work/err" || fail "$1: did not say '$2': $(cat "$work/err")"; }

run "all pass" 0 one two
ran "all pass" $'one ran\ntwo ran\nafter the stages'
said "all pass" "all stages passed: one two"

run "middle fails" 3 one bad two
ran "middle fails" $'one ran\nbad began'
said "middle fails" "stage bad failed (status 3); not run: two"

run "last fails" 3 one bad
said "last fails" "stage bad failed (status 3); not run: none"

[ "$failures" -eq 0 ] || { echo "$failures check(s) failed" >&2; exit 1; }
echo "all checks passed"
