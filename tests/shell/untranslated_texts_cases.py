#!/usr/bin/env python3
"""The check of untranslated texts on planted sources: each case is one source file, whether the
check must find a text in it, and in which mode; untranslated_texts_cases.py CHECK."""

import os
import subprocess
import sys
import tempfile

CHECK = sys.argv[1]

# name, source, the text the check must name (None: the check passes), extra arguments
CASES = [
    ('a bare literal', 'QString t() { return QStringLiteral("Сумма"); }', 'Сумма', []),
    ('a literal beside a wrapped one', 'QString t() { return tr("Да") + QString::fromUtf8("Нет"); }', 'Нет', []),
    ('a char array', 'const char* t = "Итого";', 'Итого', []),
    ('a raw literal', 'const char* t = R"(Текст)";', 'Текст', []),
    ('adjacent literals are one text', 'QString t() { return QStringLiteral("Один " "два"); }', 'Один два', []),
    ('after a parenthesis inside a text', 'QString t() { return tr("(а)") + QStringLiteral("Б"); }', 'Б', []),
    ('tr', 'QString t() { return tr("Сумма"); }', None, []),
    ('translate', 'QString t() { return QCoreApplication::translate("T", "Сумма").arg(1); }', None, []),
    ('translate over lines', 'QString t() { return QCoreApplication::translate("T", "Одна "\n  "строка"); }', None, []),
    ('a table of texts', 'const char* names[] = {QT_TRANSLATE_NOOP("T", "Январь")};', None, []),
    ('comments', '// "Сумма"\n/* QStringLiteral("Итого") */\nint x;', None, []),
    ('SQL text', 'auto q = "SELECT F0 FROM Bank WHERE F3 = \'Зарплата\'";', None, []),
    ('an include line', '#include "Кошелек.h"\nint x;', None, []),
    ('a report-only folder lists and passes', 'QString t() { return QStringLiteral("Сумма"); }', None, ['--report-only', '{dir}']),
    ('one report-only text', 'QString t() { return QStringLiteral("Сумма"); }', None, ['--report-only', '{file}:Сумма']),
    ('another text of the file still fails', 'QString t() { return QStringLiteral("Сумма") + QStringLiteral("Итого"); }',
     'Итого', ['--report-only', '{file}:Сумма']),
]


def main():
    failures = []
    for name, source, expected, extra in CASES:
        with tempfile.TemporaryDirectory() as work:
            path = os.path.join(work, 'Planted.cpp')
            with open(path, 'w', encoding='utf-8') as f:
                f.write(source + '\n')
            allow = os.path.join(work, 'empty.allow')
            open(allow, 'w').close()
            relative = os.path.relpath(path, os.path.join(os.path.dirname(os.path.abspath(CHECK)), '..'))
            args = [a.format(dir=os.path.dirname(relative), file=relative) for a in extra]
            run = subprocess.run([sys.executable, CHECK, '--allowlist', allow] + args + [path],
                                 capture_output=True, text=True)
            named = expected is not None and ('"%s"' % expected) in run.stdout
            if expected is None and run.returncode != 0:
                failures.append('%s: the check failed:\n%s' % (name, run.stdout))
            elif expected is not None and (run.returncode != 1 or not named):
                failures.append('%s: the check did not fail naming "%s":\n%s' % (name, expected, run.stdout))
            elif expected is None and extra and 'reported' not in run.stdout:
                failures.append('%s: the report-only text is not listed:\n%s' % (name, run.stdout))
    for failure in failures:
        print('FAIL ' + failure)
    print('%d of %d cases right' % (len(CASES) - len(failures), len(CASES)))
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
