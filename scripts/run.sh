#!/usr/bin/env bash
# Set-up, build of the program alone, then start Orvena in its working folder data/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
"$root/scripts/fetch-itu-maps.sh" "$@" || true
echo "Building Orvena: the first build takes a few minutes, later starts are quick."
"$root/scripts/build.sh" orvena
mkdir -p "$root/data/tmp"
cd "$root/data"
exec "$root/build/app/orvena"
