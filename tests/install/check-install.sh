#!/usr/bin/env bash
# Installs the build into a staging folder and checks what a desktop reads:
# the menu entry, the AppStream data, the manual page, the icons, and that
# the installed program answers --version.
#   check-install.sh BUILD_DIR STAGE_DIR
set -euo pipefail
build="$1"
stage="$2"

fail() { echo "check-install: $*" >&2; exit 1; }
for tool in desktop-file-validate appstreamcli man; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps.sh --tests installs it)"
done

rm -rf "$stage"
cmake --install "$build" --prefix "$stage/usr" >/dev/null
usr="$stage/usr"

for f in bin/quorvel bin/quorvel-gauge-sim; do
  [ -x "$usr/$f" ] || fail "$f is not installed"
done
for size in 16 32 48 64 128 256; do
  [ -f "$usr/share/icons/hicolor/${size}x${size}/apps/quorvel.png" ] || fail "no ${size}x${size} icon"
done
[ -f "$usr/share/icons/hicolor/scalable/apps/quorvel.svg" ] || fail "no scalable icon"

desktop="$usr/share/applications/quorvel.desktop"
[ -f "$desktop" ] || fail "no desktop file"
out="$(desktop-file-validate "$desktop" 2>&1)" || fail "desktop-file-validate: $out"
[ -z "$out" ] || fail "desktop-file-validate: $out"
exec_line="$(sed -n 's/^Exec=//p' "$desktop")"
[ -x "$usr/bin/${exec_line%% *}" ] || fail "the desktop file starts '${exec_line%% *}', which is not installed"

metainfo="$usr/share/metainfo/org.example.quorvel.metainfo.xml"
[ -f "$metainfo" ] || fail "no AppStream metainfo"
appstreamcli validate --no-net "$metainfo" >"$stage/appstream.log" 2>&1 || { cat "$stage/appstream.log" >&2; fail "appstreamcli validate"; }
grep -q '<screenshot' "$metainfo" || fail "the metainfo has no screenshot"

manpage="$usr/share/man/man1/quorvel.1"
[ -f "$manpage" ] || fail "no manual page"
warnings="$(MANWIDTH=80 man --warnings -E UTF-8 -l "$manpage" 2>&1 >/dev/null)" || fail "man: $warnings"
[ -z "$warnings" ] || fail "man --warnings: $warnings"
for word in --data-folder --database --init-database QUORVEL_DATABASE XDG_DATA_HOME Qr.mdb APRO.LOG "EXIT STATUS"; do
  grep -qF -- "$(printf '%s' "$word" | sed 's/-/\\-/g')" "$manpage" || grep -qF -- "$word" "$manpage" \
    || fail "the manual page does not mention $word"
done

version="$("$usr/bin/quorvel" --version)" || fail "the installed program did not answer --version"
echo "$version" | grep -q '^quorvel ' || fail "unexpected --version answer: $version"
echo "check-install: all good in $stage"
