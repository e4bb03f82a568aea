#!/usr/bin/env bash
# Reads a failed CMake configure log on standard input and prints, in one line, the Debian packages
# that hold the CMake or pkg-config packages it could not find (looked up with apt-file).
set -uo pipefail
log="$(tr -s '\n\t' '  ')"
patterns=()
while IFS= read -r f; do patterns+=("/$(basename "$f")\$"); done < <(
  grep -oE 'Expected Config file at "[^"]+"' <<<"$log" | sed -E 's/.*"(.+)"/\1/')
while IFS= read -r n; do patterns+=("/(${n}Config|$(tr 'A-Z' 'a-z' <<<"$n")-config)\.cmake\$"); done < <(
  { grep -oE 'provided by "[^"]+"' <<<"$log"; grep -oE 'dependency [A-Za-z0-9_]+ could not be found' <<<"$log"; } |
  sed -E 's/provided by "([^"]+)"/\1/; s/dependency ([A-Za-z0-9_]+) could not be found/\1/' | sort -u)
while IFS= read -r m; do patterns+=("/${m}\.pc\$"); done < <(
  grep -oE "Package '[^']+', required by '[^']+', not found|None of the required '[^']+' found" <<<"$log" |
  grep -oE "'[^']+'" | tr -d "'" | grep -v virtual | sort -u)
((${#patterns[@]})) || exit 0
command -v apt-file >/dev/null || { echo "CMake could not find: ${patterns[*]} (apt-file is not installed to name the packages)"; exit 0; }
probe="$(apt-file search -x "${patterns[0]}" 2>&1)"
[[ "$probe" == *"cache is empty"* ]] && apt-file update >/dev/null 2>&1
pkgs=()
for p in "${patterns[@]}"; do
  while IFS= read -r o; do
    # A package already installed is not what is missing (CMake names the whole chain).
    [ -n "$o" ] && ! dpkg-query -W -f='${Status}' "$o" 2>/dev/null | grep -q "install ok installed" && pkgs+=("$o")
  done < <(apt-file search -x "$p" 2>/dev/null | cut -d: -f1 | grep -- '-dev$\|-dev-' | sort -u | head -n 3)
done
if ((${#pkgs[@]})); then
  echo "Missing Debian packages: $(printf '%s\n' "${pkgs[@]}" | sort -u | tr '\n' ' ')- add them to scripts/setup.sh"
else
  echo "CMake could not find packages matching: ${patterns[*]}"
fi
