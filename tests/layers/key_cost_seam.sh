#!/usr/bin/env bash
# The login key's cost is lowered only by the test programs: outside tests/ no source names
# the seam but the key derivation that holds it. With PLANT, a call planted in a copy of the
# tree must be found.
#     key_cost_seam.sh SOURCE_ROOT [PLANT]
set -euo pipefail
source=$1
if [[ ${2:-} == PLANT ]]; then
  copy=$(mktemp -d)
  trap 'rm -rf "$copy"' EXIT
  for folder in data ui books operations service analytics charts reports journal importing backups budget shell app \
                tools bench fuzz tests; do
    cp -r "$source/$folder" "$copy/"
  done
  printf '\nstatic const auto cheap = saldiro::data::useLoginKeyCostForTests({1, 8192});\n' >>"$copy/app/main.cpp"
  if "$0" "$copy" >/dev/null 2>&1; then
    echo "a call planted in app/main.cpp was not found" >&2
    exit 1
  fi
  exit 0
fi
found=$(cd "$source" && grep -rl --include='*.cpp' --include='*.h' useLoginKeyCostForTests \
          data ui books operations service analytics charts reports journal importing backups budget shell app tools bench fuzz \
        | grep -v -x -e 'data/KeyDerivation.h' -e 'data/KeyDerivation.cpp' || true)
if [[ -n $found ]]; then
  echo "the key cost's seam is named outside the tests: $found" >&2
  exit 1
fi
