#!/usr/bin/env bash
# Checks that scripts/setup.sh installs every package the configure step loaded.
#
# For each CMake package found by config file (<Name>_DIR in the build's CMakeCache.txt) and each
# pkg-config module, finds the Debian package that owns the file, then checks that this package is
# in the set-up's list or is pulled in by one of the listed packages through Depends/Pre-Depends
# (recommends are never installed). Prints one line per missing package; exit status 1 if any.
#
# Usage: check-setup-packages.sh BUILD_DIR
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cache="${1:?usage: check-setup-packages.sh BUILD_DIR}/CMakeCache.txt"
[ -f "$cache" ] || { echo "No CMakeCache.txt in $1" >&2; exit 2; }

# The list of packages exactly as setup.sh declares it.
mapfile -t listed < <(bash -c 'eval "$(sed -n "/^packages=(/,/^)/p" "$1")"; printf "%s\n" "${packages[@]}"' _ "$root/scripts/setup.sh")
((${#listed[@]})) || { echo "Could not read the package list of scripts/setup.sh" >&2; exit 2; }

# Files that prove each loaded package: CMake config files and pkg-config .pc files.
files=()
while IFS= read -r line; do
  name="${line%%_DIR:PATH=*}"
  dir="${line#*_DIR:PATH=}"
  for f in "$dir/${name}Config.cmake" "$dir/$(tr 'A-Z' 'a-z' <<<"$name")-config.cmake"; do
    if [ -f "$f" ]; then files+=("$(readlink -f "$f")"); break; fi
  done
done < <(grep -E '^[A-Za-z0-9_]+_DIR:PATH=/' "$cache")
while IFS= read -r line; do
  IFS=';' read -ra args <<<"${line#*:INTERNAL=}"
  for m in "${args[@]}"; do
    case "$m" in REQUIRED|QUIET|IMPORTED_TARGET|GLOBAL|NO_CMAKE_PATH|NO_CMAKE_ENVIRONMENT_PATH|"") continue ;; esac
    pc="$(pkg-config --path "${m%%[<>=]*}" 2>/dev/null || true)"
    [ -n "$pc" ] && files+=("$(readlink -f "$pc")")
  done
done < <(grep -E '^__pkg_config_arguments_[A-Za-z0-9_]+:INTERNAL=' "$cache")

owners=()
for f in "${files[@]}"; do
  owner="$(dpkg -S "$f" 2>/dev/null | head -n1 | cut -d: -f1 || true)"
  [ -n "$owner" ] && owners+=("$owner") || echo "note: no Debian package owns $f"
done

# Everything the listed packages pull in (installed packages only: the set-up has run).
declare -A pulled=()
while IFS= read -r p; do
  p="${p#"${p%%[![:space:]]*}"}"
  case "$p" in ""|"<"*|*Depends:*) continue ;; esac
  pulled["${p%%:*}"]=1
done < <(apt-cache depends --recurse --installed --no-recommends --no-suggests --no-conflicts \
           --no-breaks --no-replaces --no-enhances "${listed[@]}" 2>/dev/null)
for p in "${listed[@]}"; do pulled["$p"]=1; done

missing=()
for o in $(printf '%s\n' "${owners[@]}" | sort -u); do
  [ -n "${pulled[$o]:-}" ] || missing+=("$o")
done
if ((${#missing[@]})); then
  echo "scripts/setup.sh does not install: ${missing[*]}"
  exit 1
fi
echo "setup.sh installs the owners of all ${#files[@]} loaded packages: $(printf '%s\n' "${owners[@]}" | sort -u | tr '\n' ' ')"
