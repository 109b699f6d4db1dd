#!/usr/bin/env bash
# Builds Quorvel and makes its Debian package in build/package/:
#   sudo apt install ./build/package/quorvel_*.deb
# The package holds the program, quorvel-gauge-sim, the menu entry, the icons,
# the AppStream data and the manual page; its Depends comes from the shared
# libraries they use.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${QUORVEL_BUILD_DIR:-$root/build}"
out="$build/package"

"$root/scripts/install-deps.sh" --package
"$root/scripts/build.sh"

rm -rf "$out"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out"
rm -rf "$out/_CPack_Packages"
ls "$out"/quorvel_*.deb
