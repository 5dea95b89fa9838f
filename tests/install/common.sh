# Shared by the installation tests: failing with a reason, required tools,
# a private work folder, and running the installed program on its own.
set -euo pipefail
export LC_ALL=C.UTF-8

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
finish() {
  [ "$failures" -eq 0 ] || { echo "$failures check(s) failed" >&2; exit 1; }
  echo "all checks passed"
}

need() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (scripts/test.sh installs it)" >&2; exit 1; }
  done
}

work=$(mktemp -d "${TMPDIR:-/tmp}/orlix-install-test.XXXXXX")
trap 'rm -rf "$work"' EXIT
# The tools' own temporary files (lintian leaves some) go with the test's.
mkdir "$work/tmp"
export TMPDIR="$work/tmp"

# The installed program with nothing of the caller's: no display, its own
# home and settings folders; the settings folder must stay empty.
check_installed_program() {
  local program=$1 out status
  mkdir -p "$work/home/config"
  for args in "--version" "--help" "-h"; do
    status=0
    out=$(env -i HOME="$work/home" XDG_CONFIG_HOME="$work/home/config" PATH=/usr/bin:/bin \
          "$program" $args 2>"$work/stderr") || status=$?
    [ "$status" -eq 0 ] || fail "$program $args: exit status $status"
    [ ! -s "$work/stderr" ] || fail "$program $args wrote to standard error: $(cat "$work/stderr")"
    case $args in
      --version) [ "$out" = "Orlix 1.0" ] || fail "$program --version printed '$out'" ;;
      *) grep -q '^Usage: orlix' <<<"$out" || fail "$program $args printed no usage: $out" ;;
    esac
  done
  [ -z "$(ls -A "$work/home/config")" ] || fail "$program touched the settings: $(ls -RA "$work/home/config")"
}
