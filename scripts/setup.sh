#!/usr/bin/env bash
# Installs the Debian packages that are missing from the lists named:
#   setup.sh run        what building and running the program needs
#   setup.sh run test   that and what the tests add
#   ... clang           and, named too, clang and its sanitizers' libraries
# Says what it installs and shows apt's progress; silent when nothing is
# missing on Debian 12 or 13 (on another release it says so first). Only
# apt runs as root (through sudo when you are not root), so the build
# folders stay yours: run under sudo by another user it refuses.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
say() { echo "setup: $*" >&2; }

if [ "$(id -u)" -eq 0 ] && [ -n "${SUDO_USER:-}" ] && [ "$SUDO_USER" != root ]; then
  say "do not run this under sudo: run it as $SUDO_USER, without sudo; it asks for sudo only to install packages."
  exit 1
fi
[ $# -gt 0 ] || { say "usage: setup.sh run [test] [clang]"; exit 2; }

# The lists are those of Debian 12 and 13; elsewhere they may still do.
os_release=${ORLIX_OS_RELEASE:-/etc/os-release}  # another file, for the tests
release=$( (. "$os_release" && echo "${ID:-}:${VERSION_CODENAME:-}") 2>/dev/null || true)
case $release in
  debian:bookworm | debian:trixie) ;;
  *)
    name=$( (. "$os_release" && echo "${PRETTY_NAME:-}") 2>/dev/null || true)
    say "this is ${name:-a system that $os_release does not name}, not Debian 12 or 13, which the package lists are for: going on"
    ;;
esac

wanted=()
for list in "$@"; do
  file="$here/packages-$list.txt"
  [ -f "$file" ] || { say "no package list $file"; exit 2; }
  mapfile -t -O "${#wanted[@]}" wanted < <(grep -vE '^\s*(#|$)' "$file")
done
missing=()
for pkg in "${wanted[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$pkg" 2>/dev/null || true)
  [ "$status" = installed ] || missing+=("$pkg")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null; then
    say "${#missing[@]} packages are missing and there is no sudo: as root, run" \
        "apt-get install --no-install-recommends ${missing[*]}"
    exit 1
  fi
  sudo=(sudo)
fi
apt=("${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300)

say "updating apt's package lists to install ${#missing[@]} missing packages"
if ! "${apt[@]}" update; then
  say "apt-get update failed (see above: no network, or no right to use sudo?); still missing: ${missing[*]}"
  exit 1
fi
unknown=()
for pkg in "${missing[@]}"; do
  apt-cache show --no-all-versions "$pkg" >/dev/null 2>&1 || unknown+=("$pkg")
done
if [ ${#unknown[@]} -gt 0 ]; then
  say "apt knows no package ${unknown[*]}: is this Debian 12 or 13 with its main archive in apt's sources?"
  exit 1
fi
say "installing ${missing[*]}"
if ! "${apt[@]}" install -y --no-install-recommends "${missing[@]}"; then
  say "apt-get install failed (see above); still missing: ${missing[*]}"
  exit 1
fi
say "installed ${missing[*]}"
