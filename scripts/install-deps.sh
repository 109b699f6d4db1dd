#!/usr/bin/env bash
# Installs the Debian packages Quorvel needs. Skips what is already there;
# needs root (or sudo) only when something is missing.
#   install-deps.sh             building and running (scripts/run.sh)
#   install-deps.sh --package   also making the Debian package (scripts/package.sh)
#   install-deps.sh --tests     also building and running the tests (scripts/test.sh)
set -euo pipefail

# Building and running.
packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-serialport-dev
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  libqt6sql6-sqlite libqt6sql6-psql libsqlite3-dev libgl1-mesa-dev
  mdbtools-dev
  fonts-wqy-microhei fonts-dejavu-core
)
# Making the package: dpkg-shlibdeps computes its Depends.
package_tools=(dpkg-dev file)
# The tests alone: frameworks, a display for screenshots, a PDF reader, a
# PostgreSQL server, clang for the fuzzer, the checkers of the install, and
# the tools that read back the old records files the tests write.
test_tools=(
  libgtest-dev libgmock-dev libbenchmark-dev
  mdbtools
  xvfb xauth poppler-utils postgresql
  clang libclang-rt-dev
  desktop-file-utils appstream man-db
  "${package_tools[@]}"
)

for arg in "$@"; do
  case "$arg" in
    --tests) packages+=("${test_tools[@]}") ;;
    --package) packages+=("${package_tools[@]}") ;;
    *) echo "usage: $0 [--tests] [--package]" >&2; exit 2 ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
