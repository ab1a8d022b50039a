#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Velkaro developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs the README's two quick-start commands, one after the other, in a fresh
# Debian 12 root made by debootstrap from this machine's Debian archive, and
# says what each downloaded and how long it took, and what the web and package
# sets would add after them (apt asked, nothing installed). The tree is the committed one.
# Usage (as root): tools/fresh-debian.sh ROOT   (ROOT must not exist yet)
# The root is left in place for a look inside; its mounts are undone.
set -euo pipefail
cd "$(dirname "$0")/.."
root=${1:?usage: tools/fresh-debian.sh ROOT}
[ ! -e "$root" ] || { echo "fresh-debian.sh: $root exists" >&2; exit 1; }
bash scripts/setup.sh --list >/dev/null  # the tree's own check of its sets
command -v debootstrap >/dev/null || apt-get install -y -q --no-install-recommends debootstrap

# The archive this machine installs from, in either format of its sources.
mirror=$(sed -n 's/^URIs: *\([^ ]*\).*/\1/p' /etc/apt/sources.list.d/debian.sources 2>/dev/null | head -n 1)
[ -n "$mirror" ] || mirror=$(awk '$1 == "deb" && $3 == "bookworm" { print $2; exit }' /etc/apt/sources.list)

start=$SECONDS
debootstrap bookworm "$root" "$mirror" >"$root.debootstrap.log" 2>&1 ||
  { tail -n 20 "$root.debootstrap.log" >&2; exit 1; }
echo "debootstrap: $((SECONDS - start)) s"
# The same archives as this machine, with its updates and security lines.
rm -f "$root/etc/apt/sources.list"
cp -r /etc/apt/sources.list* "$root/etc/apt/"
cp /etc/resolv.conf "$root/etc/resolv.conf"
mkdir -p "$root/root/velkaro"
git archive HEAD | tar -x -C "$root/root/velkaro"

mounts=(proc sys dev dev/pts)
mount -t proc proc "$root/proc"
mount -t sysfs sys "$root/sys"
mount --bind /dev "$root/dev"
mount --bind /dev/pts "$root/dev/pts"
undo_mounts() {
  for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do umount "$root/${mounts[i]}" || true; done
}
trap undo_mounts EXIT

for command in run.sh test.sh; do
  log=$root.$command.log
  start=$SECONDS
  status=0
  chroot "$root" env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin \
    bash -c "cd /root/velkaro && bash scripts/$command" >"$log" 2>&1 || status=$?
  seconds=$((SECONDS - start))
  # apt's own figures: what it fetched and what the packages take once installed.
  fetched=$(sed -n "s/^Fetched \(.*\) (.*/\1/p" "$log" | tail -n 1)
  disk=$(sed -n 's/^After this operation, \(.*\) of additional disk space.*/\1/p' "$log" | tail -n 1)
  packages=$(sed -n 's/^\([0-9]*\) upgraded, \([0-9]*\) newly installed.*/\2 installed, \1 updated/p' "$log" | tail -n 1)
  tests=$(sed -n 's/^\(.*tests passed.*\)/; \1/p; s/^Total Test time (real) = *\(.*\)/ in \1/p' "$log" | tr -d '\n')
  echo "scripts/$command: exit status $status, ${seconds} s in all${tests};" \
    "packages: ${packages:-none}, ${fetched:-nothing} fetched, ${disk:-nothing} on disk (log: $log)"
  ((status == 0)) || { tail -n 30 "$log" >&2; exit 1; }
done
for set in web package; do
  mapfile -t packages < <(bash scripts/setup.sh --list "$set")
  report=$(chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin \
    apt-get install --no-install-recommends --assume-no "${packages[@]}" 2>&1 || true)
  echo "setup.sh $set would add:" \
    "$(sed -n 's/.* \([0-9]*\) newly installed.*/\1/p' <<<"$report") packages," \
    "$(sed -n 's/^Need to get \(.*\) of archives.*/\1/p' <<<"$report") to fetch," \
    "$(sed -n 's/^After this operation, \(.*\) of additional.*/\1/p' <<<"$report") on disk"
done
