#!/usr/bin/env bash
# Configures and builds Orvena into build/: the TARGETs named, or everything (program, tests, benchmarks).
#   ./scripts/build.sh [TARGET...]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
log="$(mktemp)"
trap 'rm -f "$log"' EXIT
if ! cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >"$log" 2>&1; then
  echo "The configure step failed (full output: cmake -S $root -B $root/build)." >&2
  "$root/scripts/missing-debian-packages.sh" <"$log" >&2
  exit 1
fi
if (($#)); then
  cmake --build "$root/build" -j "$(nproc)" --target "$@"
else
  cmake --build "$root/build" -j "$(nproc)"
fi
