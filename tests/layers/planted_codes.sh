#!/usr/bin/env bash
# Plants one line at a time in a window folder of an empty tree and runs the code check on it:
# a code read out of a list's text must fail it, naming the file; a code read from the entry's
# data must pass.
#     planted_codes.sh CHECK_SCRIPT
set -euo pipefail
check=$1

copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
failures=0
# folder | planted line | pass or fail
cases=(
  "journal|    filter.account = data::codeOf(JournalAccount->currentText());|fail"
  "importing|    const auto code = data::codeOf( PurseCombo->itemText(i) ).value_or(0);|fail"
  "service|    const QString part = data::codePart(Combo1B->currentText());|fail"
  "journal|    filter.account = ui::chosenCode(JournalAccount);|pass"
  "importing|    const QString shown = PurseCombo->currentText();|pass"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r folder line expected <<<"$entry"
  rm -rf "${copy:?}"/*
  mkdir -p "$copy/$folder"
  printf '%s\n' "$line" >"$copy/$folder/Planted.cpp"
  if output=$(bash "$check" "$copy" 2>&1); then got=pass; else got=fail; fi
  if [[ $got != "$expected" ]]; then
    echo "planted in $folder: \"$line\": expected $expected, got $got" >&2
    failures=$((failures + 1))
  elif [[ $got == fail && $output != *"$folder/Planted.cpp:1:"* ]]; then
    echo "planted in $folder: the failure does not name the file and line: $output" >&2
    failures=$((failures + 1))
  fi
done
exit $((failures > 0))
