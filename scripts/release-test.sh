#!/usr/bin/env bash
# Runs the README's test command on a fresh minimal system of a Debian
# release, the way a new user of it would:
#   release-test.sh RELEASE      (a codename: bookworm, trixie)
# As root: debootstraps a minimal system (minbase) from the Debian mirror
# that this machine's apt sources name into build-release/RELEASE/root,
# copies the checkout's files (tracked and new ones, as they are in the
# working tree) into the home of an ordinary user there, installs the
# packages of the run and test lists as root (the user has no sudo), then
# runs scripts/test.sh as that user with Debian's default PATH and no LANG.
# The packages debootstrap fetches are kept in build-release/RELEASE-base.tgz
# for a week; the system itself is made anew on every run. Each stage says
# how long it took; a failing one says which it was.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
top=$(cd "$here/.." && pwd)
say() { echo "release-test: $*" >&2; }

[ $# -eq 1 ] && [[ $1 =~ ^[a-z]+$ ]] || { say "usage: release-test.sh RELEASE (a codename, such as trixie)"; exit 2; }
release=$1
[ "$(id -u)" -eq 0 ] || { say "debootstrap and chroot need root: run it as root (sudo $0 $release)"; exit 1; }
# Mounts made for the chroot stay in a mount namespace of its own, so none
# can reach the machine's own /dev, and all go when the run ends.
if [ -z "${ORLIX_RELEASE_TEST_NS:-}" ]; then
  exec unshare --mount --propagation private env ORLIX_RELEASE_TEST_NS=1 bash "$0" "$@"
fi

stage=setup
began=$SECONDS
stage() {
  say "stage '$stage' took $((SECONDS - began)) s"
  stage=$1
  began=$SECONDS
  say "stage '$stage'"
}

# The first Debian archive (not the security one) of apt's sources.
mirror() {
  local files=() uri
  [ -f /etc/apt/sources.list ] && files+=(/etc/apt/sources.list)
  shopt -s nullglob
  files+=(/etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources)
  shopt -u nullglob
  [ ${#files[@]} -gt 0 ] || return 0
  for uri in $(sed -nE 's/^\s*URIs:\s*//p; s/^\s*deb\s+(\[[^]]*\]\s+)?(\S+).*/\2/p' "${files[@]}"); do
    [[ $uri == *security* ]] || { echo "${uri%/}"; return 0; }
  done
}
mirror=$(mirror)
[ -n "$mirror" ] || { say "apt's sources (/etc/apt/sources.list, /etc/apt/sources.list.d) name no Debian mirror"; exit 1; }

work="$top/build-release"
root="$work/$release/root"
base="$work/$release-base.tgz"
user=tester
home=/home/$user
mounted=()
leave_system=yes

# Ends every process whose root is the chroot, by its id, then unmounts.
leave() {
  local status=$? pid left try
  for try in 1 2 3 4 5 6 7 8 9 10; do
    left=()
    for pid in $(ls /proc | grep -E '^[0-9]+$'); do
      [ "$(readlink "/proc/$pid/root" 2>/dev/null)" = "$root" ] && left+=("$pid")
    done
    [ ${#left[@]} -eq 0 ] && break
    [ "$try" -eq 1 ] && say "ending processes left in the chroot: ${left[*]}"
    kill -KILL "${left[@]}" 2>/dev/null || true
    sleep 0.5
  done
  local i
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
    umount "${mounted[i]}" 2>/dev/null || umount -l "${mounted[i]}" || say "could not unmount ${mounted[i]}"
  done
  if [ "$status" -ne 0 ]; then
    say "stage '$stage' failed (status $status); the system is left in $root"
  else
    # Never through a mount that is still there.
    if [ "$leave_system" = no ] && ! grep -qF " $root/" /proc/self/mountinfo; then
      rm -rf --one-file-system "$root"
    fi
    stage done
  fi
  exit "$status"
}
trap leave EXIT
trap 'exit 130' INT
trap 'exit 143' TERM HUP

stage packages
"$here/setup.sh" release

stage debootstrap
mkdir -p "$work/$release"
work=$(realpath "$work")
root="$work/$release/root"
base="$work/$release-base.tgz"
if [ -f "$base" ] && [ -z "$(find "$base" -mtime +7)" ]; then
  say "using the packages of $base"
else
  say "fetching the packages of a minimal $release from $mirror"
  rm -f "$base"
  debootstrap --variant=minbase --make-tarball="$base.part" "$release" "$work/$release/fetch" "$mirror"
  rm -rf "$work/$release/fetch"
  mv "$base.part" "$base"
fi
rm -rf --one-file-system "$root"
debootstrap --variant=minbase --unpack-tarball="$base" "$release" "$root" "$mirror"
# Services that packages would start stay stopped: the tests start their own.
printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
chmod +x "$root/usr/sbin/policy-rc.d"
# Settings of this machine's apt that its mirror needs (stale Release files).
grep -lE 'Check-(Valid-Until|Date)' /etc/apt/apt.conf.d/* 2>/dev/null | xargs -r cp -t "$root/etc/apt/apt.conf.d/"

stage mount
mnt() {  # mnt <target in the chroot> <mount arguments...>
  mkdir -p "$root$1"
  mount "${@:2}" "$root$1"
  mounted+=("$root$1")
}
mnt /proc -t proc proc
mnt /sys -t sysfs sysfs
mnt /dev --bind /dev
mnt /dev/pts --bind /dev/pts
mnt /dev/shm -t tmpfs -o mode=1777 tmpfs
mnt /tmp -t tmpfs -o mode=1777 tmpfs
cp /etc/resolv.conf "$root/etc/resolv.conf"

stage checkout
# In the group "users" besides its own, as adduser makes a user on Debian.
chroot "$root" useradd --create-home --shell /bin/bash --groups users "$user"
mkdir -p "$root$home/orlix"
(cd "$top" && git ls-files -z --cached --others --exclude-standard |
  while IFS= read -r -d '' f; do [ -e "$f" ] && printf '%s\0' "$f"; done |
  tar --null -T - -cf -) | tar -xf - -C "$root$home/orlix"
chroot "$root" chown -R "$user:$user" "$home/orlix"

inside() {  # inside <user> <command>: a login-like environment, no LANG
  local who=$1 dir=/root
  [ "$who" = root ] || dir=$home
  chroot --userspec="$who:$who" "$root" /usr/bin/env -i HOME="$dir" USER="$who" LOGNAME="$who" \
    SHELL=/bin/bash PATH=/usr/local/bin:/usr/bin:/bin:/usr/games /bin/bash -c "cd && $2" </dev/null
}

# The system's size in MB, less the checkout, apt's package lists and the
# packages it downloaded.
size() {
  du -smx --exclude="$root$home" --exclude="$root/var/lib/apt/lists" --exclude="$root/var/cache/apt/archives" \
    "$root" | cut -f1
}
install() {  # install <lists...>, as root
  inside root "PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin $home/orlix/scripts/setup.sh $*"
}

stage install-run
bare=$(size)
install run
with_run=$(size)
say "the minimal system takes $bare MB; the run list adds $((with_run - bare)) MB"

stage install-test
install run test
say "the test list adds $(($(size) - with_run)) MB more"
say "apt keeps $(du -sm "$root/var/cache/apt/archives" | cut -f1) MB of downloaded packages" \
  "and $(du -sm "$root/var/lib/apt/lists" | cut -f1) MB of package lists"

stage test
inside "$user" "cd orlix && scripts/test.sh"
du -sm "$root$home/orlix"/build* | awk '{ sub(".*/", "", $2); print "release-test: " $2 "/ takes " $1 " MB" }' >&2
# A failed run leaves its system to look into; the next run replaces it.
stage clean
leave_system=no
