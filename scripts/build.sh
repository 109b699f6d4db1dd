#!/usr/bin/env bash
# Configures and builds into build/ (shared by run.sh, test.sh and package.sh).
#   build.sh            with the tests when their frameworks are installed
#   build.sh --tests    with the tests
#   build.sh --no-tests without them (no test framework needed)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${QUORVEL_BUILD_DIR:-$root/build}"

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }

tests=OFF
if installed libgtest-dev && installed libgmock-dev; then tests=ON; fi
case "${1:-}" in
  --tests) tests=ON ;;
  --no-tests) tests=OFF ;;
  '') ;;
  *) echo "usage: $0 [--tests | --no-tests]" >&2; exit 2 ;;
esac

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVEL_TESTS="$tests" >/dev/null
cmake --build "$build" --parallel "$(nproc)"
