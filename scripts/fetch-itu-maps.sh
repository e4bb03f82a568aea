#!/usr/bin/env bash
# Puts the ITU-R digital maps the program reads into data/ when they are missing.
#
# The ITU does not allow the maps to be redistributed, so they are taken from
# the official archive of Recommendation ITU-R P.2001-4 (or a local copy):
#   ./scripts/fetch-itu-maps.sh [ARCHIVE.zip | FOLDER]
#   ORVENA_ITU_SOURCE=ARCHIVE.zip|FOLDER ./scripts/fetch-itu-maps.sh
# Without a local source the archive is downloaded. The seven files are found
# by name in any letter case, in any folder and inside nested zip archives.
# When nothing can be fetched it says what is missing and exits 0, so that the
# program can still start.
set -uo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
data="$root/data"
url='https://www.itu.int/dms_pubrec/itu-r/rec/p/R-REC-P.2001-4-202109-S!!ZIP-E.zip'
source_path="${1:-${ORVENA_ITU_SOURCE:-}}"
reason=""

# Name in the archive (lower case) -> name the program opens.
declare -A target=(
  [dn_median.txt]=DN_Median.txt
  [dn_supslope.txt]=DN_SupSlope.txt
  [dn_subslope.txt]=DN_SubSlope.txt
  [esarain_mt_v5.txt]=ESARAIN_MT_v5.txt
  [esarain_beta_v5.txt]=ESARAIN_BETA_v5.txt
  [esarain_pr6_v5.txt]=ESARAIN_PR6_v5.txt
  [tropoclim.txt]=TropoClim.txt
)

missing_files() {
  local name
  for name in "${target[@]}"; do
    [ -s "$data/$name" ] || echo "$name"
  done | sort
}

missing="$(missing_files)"
[ -z "$missing" ] && exit 0

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
found="$work/found"
mkdir "$found"

# Takes a file called $2 (any folder, any case) found at $1 if it is one of the maps.
take_if_map() {
  local base="${2##*/}"
  local name="${target[${base,,}]:-}"
  [ -n "$name" ] && [ ! -s "$found/$name" ] && cp -- "$1" "$found/$name"
  return 0
}

# Looks through a zip archive; entries are extracted by name to files named
# here, never to paths taken from the archive. Nested archives up to depth 3.
scan_zip() {
  local archive="$1" depth="$2" entry base lower listing
  listing="$(unzip -Z1 -- "$archive" 2>/dev/null)" || { echo "Not a readable zip archive: $archive" >&2; return 1; }
  while IFS= read -r entry; do
    case "$entry" in */ | '') continue ;; esac
    base="${entry##*/}"
    lower="${base,,}"
    if [ -z "${target[$lower]:-}" ] && [[ "$lower" != *.zip ]]; then continue; fi
    # unzip reads entry names as patterns: skip any that are not plain names.
    if [[ "$entry" == *..* || "$entry" == *[][*?\\]* ]]; then
      echo "Skipping archive entry with an unsafe name: $entry" >&2
      continue
    fi
    local out
    out="$(mktemp "$work/entry.XXXXXX")"
    unzip -p -- "$archive" "$entry" >"$out" 2>/dev/null || { rm -f "$out"; continue; }
    if [[ "$lower" == *.zip ]]; then
      ((depth < 3)) && scan_zip "$out" $((depth + 1))
    else
      take_if_map "$out" "$base"
    fi
    rm -f "$out"
  done <<<"$listing"
  return 0
}

scan_folder() {
  local file
  while IFS= read -r -d '' file; do
    case "${file,,}" in
      *.zip) scan_zip "$file" 1 ;;
      *) take_if_map "$file" "$file" ;;
    esac
  done < <(find -L "$1" -type f -print0 2>/dev/null)
}

if [ -n "$source_path" ]; then
  if [ -d "$source_path" ]; then
    scan_folder "$source_path"
  elif [ -f "$source_path" ]; then
    scan_zip "$source_path" 1
  else
    echo "ITU-R maps: the source \"$source_path\" is neither a folder nor a file." >&2
    exit 1
  fi
  origin="$source_path"
else
  echo "ITU-R maps: downloading the archive of Recommendation ITU-R P.2001-4 ..."
  if ! command -v curl >/dev/null; then
    reason="curl is not installed"
  elif curl -fsSL --connect-timeout 15 --speed-limit 1024 --speed-time 30 -o "$work/archive.zip" "$url" 2>"$work/curl.log"; then
    scan_zip "$work/archive.zip" 1
  else
    reason="$(tail -n 1 "$work/curl.log")"
  fi
  origin="$url"
fi

mkdir -p "$data"
while IFS= read -r name; do
  if [ -s "$found/$name" ]; then
    cp -- "$found/$name" "$data/.$name.part" && mv -f -- "$data/.$name.part" "$data/$name"
  fi
done <<<"$missing"

still_missing="$(missing_files)"
if [ -z "$still_missing" ]; then
  echo "ITU-R maps: installed into $data from $origin"
  exit 0
fi

cat <<EOF
ITU-R maps: these files are missing from $data and could not be fetched from $origin${reason:+ ($reason)}:
$(sed 's/^/  /' <<<"$still_missing")
The program starts without them, but every link calculation stops with an error
until they are there. To get them, download the archive of Recommendation
ITU-R P.2001-4 (R-REC-P.2001-4-202109, the ZIP-E package) from
  $url
and run
  ./scripts/fetch-itu-maps.sh /path/to/the/archive.zip
(or give a folder holding the files, or set ORVENA_ITU_SOURCE to either).
EOF
exit 0
