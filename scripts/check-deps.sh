#!/usr/bin/env bash
# Fails when the configured build uses a file whose Debian package scripts/install-deps.sh does
# not install: every CMake package configuration and pkg-config module that the configure step
# found must belong to a package in the dependency closure (without recommends) of the script's
# list. A package that happens to be on this machine but not in the list breaks a fresh one.
#   bash scripts/check-deps.sh [BUILD_DIR]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$root/build}
cache=$build/CMakeCache.txt
[[ -f $cache ]] || { echo "check-deps: no $cache (configure first)" >&2; exit 2; }

mapfile -t listed < <(bash "$root/scripts/install-deps.sh" --list)
closure=$(apt-cache depends --recurse --no-recommends --no-suggests --no-conflicts --no-breaks \
            --no-replaces --no-enhances "${listed[@]}" 2>/dev/null | grep -v '^ ' | sort -u)

# The files the configure step found: package configuration files, pkg-config modules and the
# libraries of those modules. (Optional libraries that a find module merely looked for, such as
# GLU beside OpenGL, are not used and are not counted.)
used=()
while IFS= read -r dir; do
  for f in "$dir"/*Config.cmake "$dir"/*-config.cmake; do [[ -f $f ]] && used+=("$f"); done
done < <(sed -n 's/^[A-Za-z0-9_]*_DIR:PATH=\(\/.*\)$/\1/p' "$cache")
while IFS= read -r module; do
  [[ -n $module ]] && used+=("$(pkg-config --path "$module")")
done < <(sed -n 's/^[A-Za-z0-9_]*_MODULE_NAME:INTERNAL=\(.*\)$/\1/p' "$cache")
while IFS= read -r file; do
  [[ -f $file ]] && used+=("$file")
done < <(sed -n 's/^pkgcfg_lib_[^:]*:FILEPATH=\(\/.*\)$/\1/p' "$cache")

owner() {
  local out
  out=$(dpkg -S "$1" 2>/dev/null) || out=$(dpkg -S "$(readlink -f "$1")" 2>/dev/null) || return 1
  # "pkg:arch, other: /path" -> the first package without its architecture
  echo "${out%%: /*}" | tr ',' '\n' | sed 's/^ *//; s/:.*//' | head -n1
}

missing=0
for f in "${used[@]}"; do
  [[ $f == "$build"/* || $f == "$root"/* ]] && continue
  if ! pkg=$(owner "$f"); then
    echo "check-deps: $f belongs to no Debian package" >&2
    missing=1
    continue
  fi
  if ! grep -qx -- "$pkg" <<<"$closure"; then
    echo "check-deps: $f comes from $pkg, which scripts/install-deps.sh does not install" >&2
    missing=1
  fi
done
((missing == 0)) && echo "check-deps: ${#used[@]} files found by the configure step, all from installed packages"
exit $missing
