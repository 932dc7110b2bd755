#!/usr/bin/env bash
# Plants one include at a time in a copy of the source tree and runs the layer check on it:
# each include against the layers must fail it, naming the file and line; each allowed one
# must pass.
#     planted_includes.sh PYTHON CHECK_SCRIPT SOURCE_ROOT
set -euo pipefail
python=$1 check=$2 source=$3

copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
mkdir -p "$copy/docs"
cp "$source/docs/architecture.md" "$copy/docs/"
for folder in data ui books operations service analytics charts reports journal importing backups budget shell app \
              tools bench fuzz tests; do
  cp -r "$source/$folder" "$copy/"
done

failures=0
# file | planted include | pass or fail
cases=(
  "books/Sums.cpp|operations/OperationsWindow.h|fail"
  "books/Lists.h|ui/Controls.h|fail"
  "ui/Controls.cpp|books/Lists.h|fail"
  "data/Values.cpp|ui/DialogService.h|fail"
  "operations/Registers.cpp|service/ServiceWindow.h|fail"
  "charts/ChartData.cpp|analytics/AnalyticsWindow.h|fail"
  "books/Lists.cpp|books/statements/Presets.h|fail"
  "books/Lists.cpp|../shell/MainFrame.h|fail"
  "books/statements/Presets.cpp|../../ui/Controls.h|fail"
  "journal/JournalModel.cpp|shell/MainFrame.h|fail"
  "shell/MainFrame.cpp|../../outside.h|fail"
  "analytics/FigureTables.cpp|reports/ReportPages.h|pass"
  "importing/ImportWindow.cpp|books/statements/Presets.h|pass"
  "books/statements/Presets.cpp|books/Lists.h|pass"
  "shell/MainFrame.cpp|journal/JournalWindow.h|pass"
  "operations/Registers.cpp|OperationsTexts.h|pass"
  "tests/books/tst_money_rules.cpp|shell/MainFrame.h|pass"
  "tools/make_data_file.cpp|shell/MainFrame.h|pass"
)

run_check() { "$python" "$check" "$copy" 2>"$copy/.out"; }

if ! run_check; then
  echo "the unchanged copy fails the check:"; cat "$copy/.out"; exit 1
fi

for entry in "${cases[@]}"; do
  IFS='|' read -r file include expected <<<"$entry"
  target="$copy/$file"
  cp "$target" "$copy/.kept"
  line=$(($(wc -l <"$target") + 1))
  printf '#include "%s"\n' "$include" >>"$target"
  if run_check; then got=pass; else got=fail; fi
  if [[ $got != "$expected" ]]; then
    echo "FAIL: $include in $file: the check says $got, expected $expected"; cat "$copy/.out"; failures=$((failures + 1))
  elif [[ $expected == fail ]] && ! grep -qF "$file:$line:" "$copy/.out"; then
    echo "FAIL: $include in $file: the message does not name $file:$line"; cat "$copy/.out"; failures=$((failures + 1))
  fi
  cp "$copy/.kept" "$target"
done

# A source folder the table does not place fails the check.
mkdir -p "$copy/plugins"
printf '#include "data/Values.h"\n' >"$copy/plugins/Plugin.cpp"
if run_check || ! grep -q 'plugins/Plugin.cpp: the folder plugins/ has no row' "$copy/.out"; then
  echo "FAIL: a folder without a row passes the check"; cat "$copy/.out"; failures=$((failures + 1))
fi
rm -r "$copy/plugins"

# The rules are read from the page: without the table nothing passes.
sed -i '/<!-- include rules -->/d' "$copy/docs/architecture.md"
if run_check; then
  echo "FAIL: the check passes without its table"; failures=$((failures + 1))
fi

exit $((failures > 0))
