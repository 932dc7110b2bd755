#!/usr/bin/env bash
# The catalogue of the program's English texts (translations/saldiro_en.ts); docs/translations.md.
#   translations.sh update            brings the catalogue in line with the sources (lupdate):
#                                     new texts arrive unfinished, texts gone are dropped
#   translations.sh check [FILE|DIR]  fails when a text the program shows has no finished English
#                                     translation; the catalogue itself is left untouched. Extra
#                                     sources are read as well (the check's own test plants one).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
catalogue=$root/translations/saldiro_en.ts
lupdate=$(command -v lupdate 2>/dev/null || true)
[[ -n "$lupdate" ]] || lupdate=/usr/lib/qt6/bin/lupdate
[[ -x "$lupdate" ]] || { echo "translations.sh: lupdate not found (scripts/install-deps.sh installs qt6-l10n-tools)" >&2; exit 2; }

# Every folder whose code shows texts; tests, benchmarks and fuzzers show none.
sources=()
for folder in analytics app backups books budget charts data importing journal operations plans reports service shell tools ui; do
  sources+=("$root/$folder")
done

run_lupdate() {  # catalogue, extra sources...
  local ts=$1; shift
  "$lupdate" -silent -no-obsolete -locations none -source-language ru_RU -target-language en_GB \
    -extensions cpp,h "${sources[@]}" "$@" -ts "$ts"
}

case "${1:-}" in
  update)
    run_lupdate "$catalogue"
    echo "translations.sh: $catalogue updated; translate every message marked unfinished"
    ;;
  check)
    shift
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    cp "$catalogue" "$work/saldiro_en.ts"
    run_lupdate "$work/saldiro_en.ts" "$@"
    python3 - "$work/saldiro_en.ts" "$root/resources/reports" <<'PY'
import glob
import json
import re
import sys
import xml.etree.ElementTree as ET

missing = []
translated = {}  # (context, source) -> translation
for context in ET.parse(sys.argv[1]).getroot().iter('context'):
    name = context.findtext('name')
    for message in context.iter('message'):
        source_text = ''.join(message.find('source').itertext())
        if message.find('translation') is not None:
            translated[(name, source_text)] = ''.join(message.find('translation').itertext())
        translation = message.find('translation')
        forms = translation.findall('numerusform') if translation is not None else []
        texts = [''.join(f.itertext()) for f in forms] if forms else [''.join(translation.itertext()) if translation is not None else None]
        if translation is None or translation.get('type') in ('unfinished', 'vanished', 'obsolete') \
                or not all(t and t.strip() for t in texts):
            missing.append((name, ''.join(message.find('source').itertext()).replace('\n', ' ')))
# The report layouts' texts are listed in reports/LayoutTexts.h; a field's column is translated
# as the analytics tables name it, or the field would find no column.
layout_problems = []
def walk(node, path):
    if isinstance(node, dict):
        for key, value in node.items():
            if key in ('text', 'title', 'column') and isinstance(value, str) and re.search('[\u0400-\u04FF]', value):
                if ('ReportLayout', value) not in translated:
                    layout_problems.append('%s: "%s" is not listed in reports/LayoutTexts.h' % (path, value))
                elif key == 'column' and ('FigureTables', value) in translated \
                        and translated[('ReportLayout', value)] != translated[('FigureTables', value)]:
                    layout_problems.append('%s: the column "%s" is translated otherwise than in FigureTables' % (path, value))
            walk(value, path)
    elif isinstance(node, list):
        for item in node:
            walk(item, path)
for layout in sorted(glob.glob(sys.argv[2] + '/*.json')):
    walk(json.load(open(layout, encoding='utf-8')), layout)
for problem in layout_problems:
    print('translations.sh: ' + problem)

if missing:
    print('translations.sh: %d text(s) shown by the program have no finished English translation:' % len(missing))
    for name, source in missing:
        print('  [%s] %s' % (name, source))
    print('To add them: run `scripts/translations.sh update` (or `cmake --build build --target update_translations`),\n'
          'then in translations/saldiro_en.ts write the English of each message marked type="unfinished" into its\n'
          '<translation> and remove the type attribute (or use Qt Linguist: linguist translations/saldiro_en.ts);\n'
          'commit the catalogue with the code. See docs/translations.md.')
    sys.exit(1)
if layout_problems:
    sys.exit(1)
print('translations.sh: every shown text has its English translation')
PY
    ;;
  *) echo "usage: translations.sh update | check [FILE|DIR...]" >&2; exit 2 ;;
esac
