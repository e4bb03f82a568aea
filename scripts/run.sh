#!/usr/bin/env bash
# Set-up, build, then start Orvena in its working folder data/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
"$root/scripts/fetch-itu-maps.sh" "$@" || true
"$root/scripts/build.sh"
mkdir -p "$root/data/tmp"
cd "$root/data"
exec "$root/build/app/orvena"
