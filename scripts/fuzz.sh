#!/usr/bin/env bash
# Fuzzes every file reader: builds the fuzz targets (clang, libFuzzer, ASan + UBSan)
# into build-fuzz/ and runs each for SECONDS (default 60), or only the TARGETs named.
# Stops at the first crash, leak or undefined behaviour; the input that caused it
# is kept as build-fuzz/crashes/<target>/crash-<hash> (or leak-, timeout-, oom-).
# New inputs found grow build-fuzz/corpus/<target>/; the seeds and regression
# inputs in tests/fuzz/corpus/<target>/ are read, never written.
# SECONDS 0 runs each target once over its corpus only.
# Runs of one target started side by side share its corpus folder and so each other's finds.
set -euo pipefail
# Read whole before it runs, so that editing this file during a long run cannot disturb it.
{
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-60}"
shift || true
build="$root/build-fuzz"
"$root/scripts/setup.sh"

# Several runs may start at once (one target each): one builds while the others wait.
mkdir -p "$build"
exec 9>"$build/.build-lock"
flock 9
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DORVENA_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$(nproc)"
# Seeds too large to keep in the repository (whole maps) are written afresh.
"$build/tests/fuzz/fuzz_make_seeds" "$build/seeds"
flock -u 9

IFS=';' read -r -a all <"$build/fuzz-targets.txt" || true  # one line without a line end
targets=("${@:-${all[@]}}")

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
for t in "${targets[@]}"; do
  bin="$build/tests/fuzz/fuzz_$t"
  [ -x "$bin" ] || { echo "No fuzz target \"$t\" (targets: ${all[*]})" >&2; exit 2; }
  corpus="$build/corpus/$t" crashes="$build/crashes/$t"
  mkdir -p "$corpus" "$crashes"
  echo "== $t: ${seconds} s"
  if [ "$seconds" -eq 0 ]; then
    run=(-runs=0)
  else
    run=(-max_total_time="$seconds")
  fi
  if ! "$bin" "${run[@]}" -timeout=30 -print_final_stats=1 -artifact_prefix="$crashes/" \
      "$corpus" "$root/tests/fuzz/corpus/$t" "$build/seeds/$t"; then
    echo "FUZZ FAILURE in $t; reproducer:" >&2
    ls -t "$crashes" | head -1 | sed "s|^|  $crashes/|" >&2
    echo "replay: $bin $crashes/<file>" >&2
    exit 1
  fi
done
exit 0
}
