#!/usr/bin/env bash
# Runs COMMAND with its scratch files on a real exFAT disk: a fresh 64 MiB image, made with
# mkfs.exfat, on a loop device, mounted through exfat-fuse on a fresh folder; TMPDIR points into
# the mount. Afterwards the disk is unmounted and everything removed, whatever COMMAND did; the
# exit status is COMMAND's.
# Where the disk cannot be had (not root, no /dev/fuse or loop device, the programs missing) it
# prints why and exits with 77, the code a ctest entry counts as skipped.
#
# Usage: on-exfat.sh COMMAND [ARGUMENT...]
set -uo pipefail
(($#)) || { echo "usage: on-exfat.sh COMMAND [ARGUMENT...]" >&2; exit 2; }

skip() {
  echo "Skipped, no exFAT disk here: $*"
  exit 77
}
[ "$(id -u)" -eq 0 ] || skip "a loop device is attached only by root"
[ -c /dev/fuse ] || skip "no /dev/fuse"
[ -c /dev/loop-control ] || skip "no /dev/loop-control"
for program in mkfs.exfat mount.exfat-fuse losetup mountpoint; do
  command -v "$program" >/dev/null || skip "no $program (scripts/setup.sh installs exfat-fuse and exfatprogs)"
done

# A fresh folder each time: a run killed before its clean-up blocks no later run.
work="$(mktemp -d "${TMPDIR:-/tmp}/orvena-exfat.XXXXXX")" || skip "no folder for the image"
disk="$work/disk"
child=""
clean_up() {
  [ -n "$child" ] && kill -TERM "$child" 2>/dev/null && wait "$child"
  # Lazily: a process still inside the disk keeps it until it ends, nothing waits for it.
  mountpoint -q "$disk" && umount -l "$disk"
  rm -rf "$work"
}
trap clean_up EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

mkdir "$disk"
truncate -s 64M "$work/image" || skip "no room for a 64 MiB image in $work"
mkfs.exfat "$work/image" >/dev/null || skip "mkfs.exfat failed"
device="$(losetup -f --show "$work/image" 2>&1)" || skip "no loop device: $device"
if ! why="$(mount.exfat-fuse "$device" "$disk" 2>&1)"; then
  losetup -d "$device"
  skip "exfat-fuse could not mount $device: $why"
fi
# Detached while mounted, the loop device goes by itself once the disk is unmounted.
losetup -d "$device"
mkdir "$disk/tmp"
echo "On exFAT: $device mounted through exfat-fuse on $disk"

TMPDIR="$disk/tmp" "$@" &
child=$!
wait "$child"
status=$?
child=""
exit "$status"
