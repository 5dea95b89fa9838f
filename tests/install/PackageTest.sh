#!/usr/bin/env bash
# cpack -G DEB: the package's name, control fields and contents (the
# installed files under /usr), no lintian error, and a program that runs
# from the unpacked package.
#   PackageTest.sh <build folder> <expected file list>
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/common.sh"
build=$1 expected=$2
need cpack dpkg-deb dpkg-shlibdeps lintian

(cd "$build" && cpack -G DEB --config CPackConfig.cmake -B "$work") >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; exit 1; }
deb="$work/orlix_1.0_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || { cat "$work/cpack.log"; echo "FAIL: no $deb" >&2; exit 1; }

field() { dpkg-deb --field "$deb" "$1"; }
for pair in "Package=orlix" "Version=1.0" "Section=graphics" "Priority=optional" \
            "Architecture=$(dpkg --print-architecture)" "Maintainer=Quorvel <orlix@quorvel.com>"; do
  [ "$(field "${pair%%=*}")" = "${pair#*=}" ] || fail "${pair%%=*} is '$(field "${pair%%=*}")', not '${pair#*=}'"
done
# Found by dpkg-shlibdeps, so versioned and naming Qt's run-time packages
# (libqt6core6t64 since Debian 13, after the move to a 64-bit time_t).
for lib in "libqt6core6(t64)?" libqt6gui6 libqt6widgets6 libqt6printsupport6 libc6; do
  grep -qE "(^|, )$lib \(>= [^)]+\)" <<<"$(field Depends)" || fail "Depends lacks $lib: $(field Depends)"
done
description=$(field Description)
[ "$(wc -l <<<"$description")" -ge 3 ] || fail "the description has no extended part: $description"
grep -q "MIT" <<<"$description" || fail "the description does not name the licence"

dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./usr/||' | LC_ALL=C sort >"$work/files"
LC_ALL=C sort "$expected" | diff -u - "$work/files" || fail "the package's files differ from $expected"
dpkg-deb --contents "$deb" | awk '$2 != "root/root" {print}' | grep . && fail "files not owned by root"

lintian --fail-on error "$deb" >"$work/lintian.log" 2>&1 || fail "lintian: $(grep -v 'root privileges' "$work/lintian.log")"
grep -q '^E:' "$work/lintian.log" && fail "lintian errors: $(grep '^E:' "$work/lintian.log")"

dpkg-deb --extract "$deb" "$work/root"
check_installed_program "$work/root/usr/bin/orlix"
finish
