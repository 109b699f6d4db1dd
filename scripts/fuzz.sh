#!/usr/bin/env bash
# Fuzzes the packet collector and frame codec with libFuzzer (clang, with
# address and undefined-behaviour checks) for a bounded time.
#
#   scripts/fuzz.sh [seconds] [--merge]
#
# Runs on a copy of tests/fuzz/corpus, so the saved corpus only changes with
# --merge, which adds the fewest new inputs that reach new branches (counted
# by edge alone, so the saved corpus stays a few dozen small files). A crashing input is left in the work folder as crash-*;
# copy it into tests/fuzz/corpus once the fault is fixed.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${QUORVEL_FUZZ_BUILD_DIR:-$root/build-fuzz}"
work="${QUORVEL_FUZZ_WORK_DIR:-$build/fuzz-work}"
corpus="$root/tests/fuzz/corpus"

seconds=300
merge=0
for arg in "$@"; do
  case "$arg" in
    --merge) merge=1 ;;
    ''|*[!0-9]*) echo "usage: $0 [seconds] [--merge]" >&2; exit 2 ;;
    *) seconds="$arg" ;;
  esac
done

"$root/scripts/install-deps.sh" --tests

launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
CXX=clang++ CC=clang cmake -S "$root" -B "$build" -G Ninja \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVEL_FUZZ=ON "${launcher[@]}" >/dev/null
cmake --build "$build" --target frame_fuzz

rm -rf "$work/corpus"
mkdir -p "$work/corpus"
cp "$corpus"/* "$work/corpus/"
cd "$work"

set +e
"$build/tests/fuzz/frame_fuzz" -max_total_time="$seconds" -print_final_stats=1 \
  -dict="$root/tests/fuzz/frame.dict" -artifact_prefix="$work/" \
  "$work/corpus" 2>&1 | tee "$work/fuzz.log"
status=${PIPESTATUS[0]}
set -e

grep -E '^stat::number_of_executed_units|^stat::new_units_added' "$work/fuzz.log" || true
echo "corpus after the run: $(ls "$work/corpus" | wc -l) inputs (saved corpus: $(ls "$corpus" | wc -l))"
if [ "$status" -ne 0 ]; then
  echo "the fuzzer stopped on a fault; the input is in $work/crash-* (or leak-*, timeout-*)" >&2
  exit "$status"
fi

if [ "$merge" -eq 1 ]; then
  before=$(ls "$corpus" | wc -l)
  "$build/tests/fuzz/frame_fuzz" -merge=1 -use_counters=0 -use_cmp=0 \
    -use_value_profile=0 "$corpus" "$work/corpus"
  echo "merged $(( $(ls "$corpus" | wc -l) - before )) new inputs into $corpus"
fi
