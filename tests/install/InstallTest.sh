#!/usr/bin/env bash
# cmake --install into a fresh prefix: exactly the listed files, each passing
# its own Debian validator, and a program that works from that prefix.
#   InstallTest.sh <build folder> <expected file list>
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/common.sh"
build=$1 expected=$2
need cmake desktop-file-validate appstreamcli man

prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >"$work/install.log" || { cat "$work/install.log"; exit 1; }

(cd "$prefix" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort) >"$work/files"
LC_ALL=C sort "$expected" | diff -u - "$work/files" || fail "installed files differ from $expected"

id=com.quorvel.orlix
desktop="$prefix/share/applications/$id.desktop"
out=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate failed"
[ -z "$out" ] || fail "desktop-file-validate: $out"
# StartupWMClass is the window class the program sets (its application name).
for line in "Name=Orlix" "Exec=orlix %f" "Icon=$id" "StartupWMClass=Orlix" "Type=Application"; do
  grep -qFx "$line" "$desktop" || fail "$desktop has no line '$line'"
done
grep -qE '^Categories=(.*;)?Graphics;' "$desktop" || fail "$desktop is not in the Graphics category"

# validate-tree also checks that the metadata's launchable names the
# installed desktop entry. Two messages are expected, and only these: the
# project has no homepage yet (AppStream 1.0 warns, and fails the
# validation for it), and AppStream 0.16 does not know the <developer>
# element that 1.0 asks for in place of <developer_name>.
accepted='^\s*(W: [^ ]+ url-homepage-missing|I: [^ ]+ unknown-tag developer)$'
for cmd in "validate --no-net --pedantic $prefix/share/metainfo/$id.metainfo.xml" \
           "validate-tree --no-net --pedantic $prefix"; do
  status=0
  out=$(appstreamcli $cmd 2>&1) || status=$?
  grep -E '^\s*[EWIP]:' <<<"$out" | grep -vE "$accepted" && fail "appstreamcli $cmd reported issues"
  [ "$status" -eq 0 ] || grep -qE '^\s*W: [^ ]+ url-homepage-missing$' <<<"$out" ||
    fail "appstreamcli $cmd failed (status $status): $out"
done

page="$prefix/share/man/man1/orlix.1.gz"
text=$(MANWIDTH=80 man --warnings -l "$page" 2>"$work/man.err") || fail "man cannot show $page"
[ ! -s "$work/man.err" ] || fail "man warns about $page: $(cat "$work/man.err")"
for word in /p /pt --help --version /dde /automation /embedding /unregister XDG_CONFIG_HOME \
            "EXIT STATUS" KEYS FILES; do
  grep -qF -- "$word" <<<"$text" || fail "the manual page does not mention $word"
done

# PNG width and height are the 4-byte numbers at offsets 16 and 20.
for size in 16 32 48 64 128 256; do
  png="$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
  [ -f "$png" ] || { fail "no $png"; continue; }
  read -r w h < <(od -An -tu1 -j16 -N8 "$png" | awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
  [ "$w x $h" = "$size x $size" ] || fail "$png is $w x $h pixels"
done

check_installed_program "$prefix/bin/orlix"
finish
