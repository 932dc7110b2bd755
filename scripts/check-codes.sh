#!/usr/bin/env bash
# Fails when a window reads a code back out of a list's text (`codeOf(list->currentText())`):
# a code travels as the entry's data (ui::chosenCode) and the text is only what the list shows.
# Names every file and line that does.
#     check-codes.sh [ROOT]      ROOT: the source tree, by default the one this script is in
set -euo pipefail
root=${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}

folders=()
for folder in operations service analytics charts reports journal importing backups plans budget shell; do
  [[ -d $root/$folder ]] && folders+=("$root/$folder")
done
((${#folders[@]})) || { echo "check-codes: no window folder under $root" >&2; exit 2; }

pattern='\b(codeOf|codePart)[[:space:]]*\([^;]*\b(currentText|itemText)[[:space:]]*\('
if grep -rnE --include='*.cpp' --include='*.h' "$pattern" "${folders[@]}"; then
  echo "check-codes: a window reads a code out of a list's text; keep it as the entry's data" \
       "(ui::fillChooser, ui::chosenCode)" >&2
  exit 1
fi
