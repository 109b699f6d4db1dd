#!/usr/bin/env bash
# Installs the build into a staging folder and checks what a desktop reads:
# the menu entry, the AppStream data, the manual pages, the icons, the
# copyright file, and that the installed program answers --version.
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
for key in 'Name[zh_CN]' 'GenericName[zh_CN]' 'Comment[zh_CN]'; do
  grep -qF "$key=" "$desktop" || fail "the desktop file has no $key"
done

metainfo="$usr/share/metainfo/org.example.quorvel.metainfo.xml"
[ -f "$metainfo" ] || fail "no AppStream metainfo"
appstreamcli validate --no-net "$metainfo" >"$stage/appstream.log" 2>&1 || { cat "$stage/appstream.log" >&2; fail "appstreamcli validate"; }
for tag in '<name xml:lang="zh-CN">' '<summary xml:lang="zh-CN">'; do
  grep -qF "$tag" "$metainfo" || fail "the metainfo has no $tag"
done
# An address there must lead somewhere: no placeholder domains.
if grep -nE '(://|@)([a-z0-9-]+\.)*example\.(org|com|net)' "$metainfo"; then
  fail "the metainfo gives a placeholder address (above)"
fi

# mentions PAGE WORD...: fails unless the manual page has every word, with
# its hyphens written as \- or not.
mentions() {
  local page="$1" word
  shift
  for word in "$@"; do
    grep -qF -- "$(printf '%s' "$word" | sed 's/-/\\-/g')" "$page" || grep -qF -- "$word" "$page" \
      || fail "the manual page $(basename "$page") does not mention $word"
  done
}
for page in quorvel.1 quorvel-gauge-sim.1; do
  [ -f "$usr/share/man/man1/$page" ] || fail "no manual page $page"
  warnings="$(MANWIDTH=80 man --warnings -E UTF-8 -l "$usr/share/man/man1/$page" 2>&1 >/dev/null)" \
    || fail "man $page: $warnings"
  [ -z "$warnings" ] || fail "man --warnings $page: $warnings"
done
manpage="$usr/share/man/man1/quorvel.1"
mentions "$manpage" --data-folder --database --init-database QUORVEL_DATABASE XDG_DATA_HOME Qr.mdb APRO.LOG "EXIT STATUS"
# How to switch the log on for a bug report.
mentions "$manpage" QT_LOGGING_RULES "quorvel.*.debug=true"
# Attaching a gauge, the permission to use its port, a demonstration without one.
mentions "$manpage" "ATTACHING A GAUGE" "2400 baud" "8 data bits" /dev/ttyUSB0 \
  "SERIAL PORT PERMISSION" dialout "usermod -aG" udev \
  "scripts/run.sh --demo" quorvel-gauge-sim
simpage="$usr/share/man/man1/quorvel-gauge-sim.1"
mentions "$simpage" --link --exit-with-pid --help "scripts/run.sh --demo" "EXIT STATUS"
# Every option the simulator's page names is one the simulator has.
sim_help="$("$usr/bin/quorvel-gauge-sim" --help)" || fail "quorvel-gauge-sim --help failed"
for option in $(sed 's/\\-/-/g' "$simpage" | grep -oE -- '--[a-z][a-z-]*' | sort -u); do
  case "$option" in --port | --demo) continue ;; esac   # the program's and run.sh's
  grep -qF -- "$option" <<<"$sim_help" || fail "quorvel-gauge-sim.1 names $option, which the simulator lacks"
done

# Debian's machine-readable copyright file: the format, the files, and a
# text for every licence it names.
copyright="$usr/share/doc/quorvel/copyright"
[ -f "$copyright" ] || fail "no $copyright"
head -n 1 "$copyright" | grep -qxF 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
  || fail "the copyright file does not begin with the Format 1.0 line"
grep -qxF 'Files: *' "$copyright" || fail "the copyright file has no 'Files: *' paragraph"
for licence in $(awk '/^Files:/ { files = 1 } /^$/ { files = 0 } files && /^License:/ { print $2 }' "$copyright" | sort -u); do
  awk -v l="$licence" 'BEGIN { p = 1 } /^$/ { p = 1; next } p && $0 == "License: " l { found = 1 } { p = 0 }
       END { exit !found }' "$copyright" || fail "the copyright file has no text for the licence $licence"
done

version="$("$usr/bin/quorvel" --version)" || fail "the installed program did not answer --version"
echo "$version" | grep -q '^quorvel ' || fail "unexpected --version answer: $version"
echo "check-install: all good in $stage"
