#!/usr/bin/env bash
# Makes the Debian package from the build, checks its Depends and contents
# and, as root, installs it, starts the program (--version) and removes it.
#   check-package.sh BUILD_DIR PACKAGE_DIR
# The package is made in PACKAGE_DIR, so the build folder's own files are
# not touched.
set -euo pipefail
build="$1"
out="$2"

fail() { echo "check-package: $*" >&2; exit 1; }

rm -rf "$out"
mkdir -p "$out"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 \
  || { cat "$out/cpack.log" >&2; fail "cpack failed"; }
deb="$(ls "$out"/quorvel_*.deb 2>/dev/null | head -n 1)"
[ -n "$deb" ] || fail "no package in $out"

depends="$(dpkg-deb -f "$deb" Depends)"
echo "Depends: $depends"
names="$(echo "$depends" | tr ',' '\n' | sed 's/^ *//; s/ .*//')"
for lib in libqt6widgets6 libqt6serialport6 libqt6sql6 libqt6sql6-sqlite libstdc++6; do
  echo "$names" | grep -qxF "$lib" || fail "Depends lacks $lib"
done
# A build that reads old Access files links libmdb, which the package must pull in.
if ldd "$build/app/quorvel" | grep -q 'libmdb\.so'; then
  echo "$names" | grep -qxF libmdb3 || fail "Depends lacks libmdb3, which the program links"
fi
if echo "$depends" | grep -qE 'gtest|gmock|benchmark|cmake|ninja|-dev'; then
  fail "Depends names a test or build tool: $depends"
fi
twice="$(echo "$names" | sort | uniq -d)"
[ -z "$twice" ] || fail "Depends names $(echo $twice) more than once: $depends"
homepage="$(dpkg-deb -f "$deb" Homepage)"
if echo "$homepage" | grep -qE '([a-z0-9-]+\.)*example\.(org|com|net)'; then
  fail "the Homepage is a placeholder: $homepage"
fi

dpkg-deb -c "$deb" | awk '{print $NF}' | sed 's|^\./|/|' | grep -v '/$' | sort >"$out/contents.txt"
expected=(
  /usr/bin/quorvel
  /usr/bin/quorvel-gauge-sim
  /usr/share/applications/quorvel.desktop
  /usr/share/metainfo/org.example.quorvel.metainfo.xml
  /usr/share/man/man1/quorvel.1
  /usr/share/man/man1/quorvel-gauge-sim.1
  /usr/share/doc/quorvel/copyright
  /usr/share/icons/hicolor/scalable/apps/quorvel.svg
)
for size in 16 32 48 64 128 256; do
  expected+=("/usr/share/icons/hicolor/${size}x${size}/apps/quorvel.png")
done
printf '%s\n' "${expected[@]}" | sort >"$out/expected.txt"
if ! diff -u "$out/expected.txt" "$out/contents.txt"; then
  fail "the package holds other files than the program's (above: - missing, + not expected)"
fi
echo "check-package: contents as expected ($(wc -l <"$out/contents.txt") files)"

if [ "$(id -u)" -ne 0 ]; then
  echo "check-package: not root, so the package is not installed"
  exit 0
fi
if dpkg-query -W -f='${Status}' quorvel 2>/dev/null | grep -q "install ok installed"; then
  echo "check-package: quorvel is installed already; left alone, so not installed again"
  exit 0
fi

# Another dpkg run may hold the lock for a while.
dpkg_retry() {
  local i
  for i in $(seq 60); do
    if "$@" >"$out/dpkg.log" 2>&1; then return 0; fi
    grep -q "lock" "$out/dpkg.log" || { cat "$out/dpkg.log" >&2; return 1; }
    sleep 2
  done
  cat "$out/dpkg.log" >&2
  return 1
}

dpkg_retry dpkg -i "$deb" || fail "dpkg -i failed"
status=0
version="$(/usr/bin/quorvel --version 2>&1)" || status=$?
dpkg_retry dpkg -r quorvel || fail "dpkg -r failed"
[ "$status" -eq 0 ] || fail "the installed program failed: $version"
echo "$version" | grep -q '^quorvel ' || fail "unexpected --version answer: $version"
[ ! -e /usr/bin/quorvel ] || fail "/usr/bin/quorvel is still there after dpkg -r"
echo "check-package: installed, started ($version) and removed"
