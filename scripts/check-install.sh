#!/usr/bin/env bash
# Installs a configured and built tree into a temporary prefix and checks what a desktop needs:
# the desktop file (desktop-file-validate), the AppStream metainfo (appstreamcli validate), the
# man pages (man's warnings), the icon at every size, the copyright file, and `saldiro --version`
# with no display.
# Needs desktop-file-utils, man-db and file (not in the build's install list) and appstream.
#   bash scripts/check-install.sh [BUILD_DIR]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$root/build}
[[ -f $build/CMakeCache.txt ]] || { echo "check-install: no $build/CMakeCache.txt (configure and build first)" >&2; exit 2; }
for tool in desktop-file-validate appstreamcli man file; do
  command -v "$tool" >/dev/null || { echo "check-install: $tool is missing (apt-get install desktop-file-utils appstream man-db file)" >&2; exit 2; }
done

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

id=example.saldiro.Saldiro
failed=0
check() {  # check WHAT COMMAND...
  local what=$1; shift
  if out=$("$@" 2>&1); then
    echo "check-install: $what: ok"
  else
    echo "check-install: $what: FAILED"; echo "$out" | sed 's/^/  /'; failed=1
  fi
}
check "desktop file" desktop-file-validate "$prefix/share/applications/$id.desktop"
check "metainfo" appstreamcli validate --pedantic --no-net "$prefix/share/metainfo/$id.metainfo.xml"
for page in saldiro saldiro-datafile; do
  check "man page $page.1.gz" bash -c '[[ -z $(LC_ALL=C.UTF-8 MANROFFSEQ="" man --warnings -l "$1" 2>&1 >/dev/null) ]]' _ \
    "$prefix/share/man/man1/$page.1.gz"
done
for size in 16 32 48 64 128 256; do
  check "icon ${size}x${size}" bash -c 'file "$1" | grep -q "PNG image data, $2 x $2"' _ \
    "$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png" "$size"
done
for file in bin/saldiro bin/saldiro-datafile share/saldiro/sr.mdb share/saldiro/saldiro.hlp share/saldiro/saldiro_en.hlp share/doc/saldiro/copyright; do
  check "$file" test -s "$prefix/$file"
done
check "saldiro --version with no display" \
  env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$prefix/bin/saldiro" --version
exit $failed
