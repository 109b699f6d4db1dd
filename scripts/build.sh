#!/usr/bin/env bash
# Configures and builds into build/ (shared by run.sh, test.sh and package.sh).
#   build.sh            the program and the gauge simulator only (run.sh, package.sh)
#   build.sh --tests    everything: the program, the tests and the benchmarks (test.sh)
# The build folder remembers whether it has the tests; configuring again is left
# to the build itself (it reruns CMake when a CMakeLists.txt changes), so a second
# run costs only what changed.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${QUORVEL_BUILD_DIR:-$root/build}"

tests=""
case "${1:-}" in
  --tests) tests=ON ;;
  '') ;;
  *) echo "usage: $0 [--tests]" >&2; exit 2 ;;
esac

configured_tests() {
  sed -n 's/^BUILD_TESTING:BOOL=//p' "$build/CMakeCache.txt" 2>/dev/null
}

if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DBUILD_TESTING="${tests:-OFF}" >/dev/null
elif [ -n "$tests" ] && [ "$(configured_tests)" != "$tests" ]; then
  cmake -S "$root" -B "$build" -DBUILD_TESTING="$tests" >/dev/null
fi

if [ "$tests" = ON ]; then
  cmake --build "$build" --parallel "$(nproc)"
else
  cmake --build "$build" --parallel "$(nproc)" --target quorvel gauge-sim
fi
