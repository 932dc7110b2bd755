#!/usr/bin/env bash
# The catalogue's check fails on a shown text that has no English translation: one source with a
# new text is planted beside the program's, and the check must name it and fail.
set -euo pipefail
check=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat >"$work/Planted.cpp" <<'CPP'
#include <QCoreApplication>
QString planted() { return QCoreApplication::translate("Planted", "Непереведённый текст"); }
CPP
if out=$(bash "$check" check "$work/Planted.cpp" 2>&1); then
  echo "the check passed a text without translation:"; echo "$out"; exit 1
fi
grep -q '\[Planted\] Непереведённый текст' <<<"$out" || { echo "the check failed without naming the text:"; echo "$out"; exit 1; }
grep -q 'translations.sh update' <<<"$out" || { echo "the check does not say how to add the text:"; echo "$out"; exit 1; }
echo "the check refuses the planted text, as it should"
