#!/usr/bin/env bash
# Installs the Debian packages the build, the tests (appstreamcli checks the metainfo) and the
# screenshots need; with --fuzz, also the compiler of the fuzzers (only `make fuzz` needs it);
# with --package, also what CPack's Debian generator runs (only `make package` needs it); with
# --lintian, that and lintian, which checks the package (CI). --list prints the list and
# installs nothing (scripts/check-deps.sh reads it).
# Idempotent: packages already present are not touched, and the package lists are refreshed at
# most once.
set -euo pipefail

packages=(
  g++ cmake make pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-charts-dev libqt6opengl6-dev qt6-translations-l10n
  libsqlcipher-dev libssl-dev libsodium-dev
  libpq-dev postgresql-15
  fonts-dejavu-core fonts-liberation2 xvfb xauth poppler-utils
  appstream
  qt6-l10n-tools qt6-tools-dev
)
fuzz_packages=(clang libclang-rt-14-dev)
# dpkg-shlibdeps (the package's library dependencies) and file (which files are programs).
package_packages=(dpkg-dev file)
# The checker of the package (.ci/run).
lintian_packages=(lintian)
# The validators of the installed desktop files (scripts/check-install.sh).
check_install_packages=(desktop-file-utils man-db file)

case "${1:-}" in
  --list) printf '%s\n' "${packages[@]}"; exit 0 ;;
  --fuzz) packages+=("${fuzz_packages[@]}") ;;
  --package) packages+=("${package_packages[@]}") ;;
  --lintian) packages+=("${package_packages[@]}" "${lintian_packages[@]}") ;;
  --check-install) packages+=("${check_install_packages[@]}") ;;
  "") ;;
  *) echo "usage: install-deps.sh [--fuzz|--package|--lintian|--check-install|--list]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo=""
  [[ $(id -u) -eq 0 ]] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
