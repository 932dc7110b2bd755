#!/usr/bin/env python3
"""Finds Russian texts in the program's sources that do not go through Qt's translation functions.

    untranslated-texts.py [--report-only PATH ...] [--allowlist FILE] [SOURCE ...]

Reads every .cpp and .h of the program's folders (or the SOURCE files and folders given) and lists
each string literal holding a Cyrillic letter that is not an argument of tr(),
QCoreApplication::translate(), QT_TRANSLATE_NOOP() or QT_TR_NOOP(). Comments, the text of SQL
statements and the `#include` lines are not read. The deliberate ones are in the allowlist
(scripts/untranslated-texts.allow), each with its reason. Texts under a --report-only path (a
folder, a file name's beginning such as ui/ServerForm, or FILE:TEXT for one text) are listed but do not fail the check.
Exits 1 when a text outside the report-only paths is found, or when a line of the allowlist
lacks its reason or no longer matches anything; see docs/translations.md.
"""

import argparse
import os
import re
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
FOLDERS = ['analytics', 'app', 'backups', 'books', 'budget', 'charts', 'data', 'importing',
           'journal', 'operations', 'plans', 'reports', 'service', 'shell', 'tools', 'ui']
TRANSLATING = {'tr', 'translate', 'QT_TRANSLATE_NOOP', 'QT_TR_NOOP', 'QT_TRANSLATE_NOOP3',
               'QT_TR_N_NOOP', 'QT_TRANSLATE_N_NOOP'}
CYRILLIC = re.compile('[\u0400-\u04FF]')
SQL = re.compile(r'^\s*(SELECT|INSERT|UPDATE|DELETE|WITH|CREATE|ALTER|DROP|REPLACE|PRAGMA)\b'
                 r'|\b(FROM|WHERE|VALUES|SET)\b.*\b\w+\s*(=|IN\b|LIKE\b)', re.IGNORECASE)
LITERAL_START = re.compile(r'(?:u8|u|U|L)?R?"')


def literals(code):
    """Yields (offset, end, text) of each string literal of `code`, comments skipped; a run of
    adjacent literals ("a" "b") is one text."""
    i, n = 0, len(code)
    run = None  # [start, end, text]
    while i < n:
        c = code[i]
        if code.startswith('//', i):
            i = code.find('\n', i)
            i = n if i < 0 else i
            continue
        if code.startswith('/*', i):
            j = code.find('*/', i + 2)
            i = n if j < 0 else j + 2
            continue
        if c == '#' and code[code.rfind('\n', 0, i) + 1:i].strip() == '':
            # A preprocessor line (an #include's file name is no text); continued lines too.
            j = i
            while True:
                j = code.find('\n', j)
                if j < 0 or code[j - 1] != '\\':
                    break
                j += 1
            i = n if j < 0 else j
            continue
        if c == "'" and not (i > 0 and (code[i - 1].isalnum() or code[i - 1] == '_')):
            j = i + 1
            while j < n and code[j] != "'":
                j += 2 if code[j] == '\\' else 1
            i = j + 1
            continue
        m = LITERAL_START.match(code, i)
        if m and not (i > 0 and (code[i - 1].isalnum() or code[i - 1] == '_')):
            start = i
            if 'R' in m.group(0):
                open_paren = code.find('(', m.end())
                delimiter = code[m.end():open_paren]
                close = code.find(')' + delimiter + '"', open_paren)
                text = code[open_paren + 1:close]
                i = close + len(delimiter) + 2
            else:
                j = m.end()
                parts = []
                while j < n and code[j] != '"':
                    if code[j] == '\\':
                        parts.append(code[j:j + 2])
                        j += 2
                    else:
                        parts.append(code[j])
                        j += 1
                text = ''.join(parts)
                i = j + 1
            between = code[run[1]:start] if run else None
            if run and between.strip() == '':
                run[1], run[2] = i, run[2] + text
            else:
                if run:
                    yield tuple(run)
                run = [start, i, text]
            continue
        if run and not c.isspace():
            yield tuple(run)
            run = None
        i += 1
    if run:
        yield tuple(run)


def enclosing_call(code, offset):
    """The name of the function whose parentheses hold `offset` most closely, or ''."""
    depth = 0
    i = offset - 1
    while i >= 0:
        c = code[i]
        if c == ')':
            depth += 1
        elif c == '(':
            if depth == 0:
                m = re.search(r'([A-Za-z_][A-Za-z_0-9]*)\s*$', code[:i])
                return m.group(1) if m else ''
            depth -= 1
        elif c in ';{}' and depth == 0:
            return ''
        i -= 1
    return ''


def blank_literals(code):
    """`code` with every literal's text replaced by spaces, so that a parenthesis in a text
    does not count as code."""
    out = list(code)
    for start, end, _ in literals(code):
        for k in range(start, end):
            if out[k] not in '\n':
                out[k] = ' '
    return ''.join(out)


def findings(path):
    with open(path, encoding='utf-8') as f:
        code = f.read()
    plain = blank_literals(code)
    for start, _, text in literals(code):
        if not CYRILLIC.search(text) or SQL.search(text):
            continue
        if enclosing_call(plain, start) in TRANSLATING:
            continue
        yield code.count('\n', 0, start) + 1, text


def read_allowlist(path):
    entries, problems = [], []
    with open(path, encoding='utf-8') as f:
        for number, line in enumerate(f, 1):
            if not line.strip() or line.lstrip().startswith('#'):
                continue
            fields = line.rstrip('\n').split('\t')
            fields = [x for x in fields if x != '']
            if len(fields) != 3 or not fields[2].strip():
                problems.append('%s:%d: a line is FILE<tab>TEXT (or *)<tab>REASON' % (path, number))
                continue
            entries.append({'file': fields[0], 'text': fields[1], 'reason': fields[2], 'line': number, 'used': False})
    return entries, problems


def allowed(entries, relative, text):
    for entry in entries:
        if entry['file'] == relative and entry['text'] in ('*', text):
            entry['used'] = True
            return True
    return False


def under(relative, path):
    """Whether the source `relative` is under the folder `path`, or `path` is the beginning of
    its name (ui/ServerForm holds ui/ServerForm.cpp and ui/ServerForm.h)."""
    path = path.rstrip('/')
    if relative == path or relative.startswith(path + '/'):
        return True
    return os.path.dirname(relative) == os.path.dirname(path) \
        and os.path.basename(relative).startswith(os.path.basename(path))


def sources_of(paths):
    for path in paths:
        if os.path.isfile(path):
            yield path
            continue
        for folder, _, files in os.walk(path):
            for name in sorted(files):
                if name.endswith(('.cpp', '.h')):
                    yield os.path.join(folder, name)


def main():
    parser = argparse.ArgumentParser(description='Russian texts of the program not going through the translation functions.')
    parser.add_argument('--report-only', action='append', default=[], metavar='PATH',
                        help='a folder, a file name\'s beginning, or FILE:TEXT, whose texts are listed but do not fail the check')
    parser.add_argument('--allowlist', default=os.path.join(ROOT, 'scripts', 'untranslated-texts.allow'))
    parser.add_argument('sources', nargs='*')
    args = parser.parse_args()

    entries, problems = read_allowlist(args.allowlist) if os.path.exists(args.allowlist) else ([], [])
    paths = args.sources or [os.path.join(ROOT, folder) for folder in FOLDERS]
    failing, reported = [], []
    for path in sorted(set(sources_of(paths))):
        relative = os.path.relpath(path, ROOT)
        folder_reported = any(under(relative, p) for p in args.report_only if ':' not in p)
        for line, text in findings(path):
            if allowed(entries, relative, text):
                continue
            report_only = folder_reported or (relative + ':' + text) in args.report_only
            (reported if report_only else failing).append('%s:%d: "%s"' % (relative, line, text.replace('\n', ' ')))
    if not args.sources:
        for entry in entries:
            if not entry['used']:
                problems.append('%s:%d: matches nothing any more: %s  "%s"' % (args.allowlist, entry['line'], entry['file'], entry['text']))

    if reported:
        print('untranslated-texts: %d text(s) in folders being wrapped now (reported, not failing):' % len(reported))
        for finding in reported:
            print('  ' + finding)
    for problem in problems:
        print('untranslated-texts: ' + problem)
    if failing:
        print('untranslated-texts: %d Russian text(s) shown without a translation function:' % len(failing))
        for finding in failing:
            print('  ' + finding)
        print('Wrap each in tr() (a Q_OBJECT class) or QCoreApplication::translate("FileName", "...") and run\n'
              '`scripts/translations.sh update`; a text that must stay Russian goes into\n'
              'scripts/untranslated-texts.allow with its reason. See docs/translations.md.')
    if failing or problems:
        return 1
    print('untranslated-texts: every Russian text outside the report-only folders goes through a translation function')
    return 0


if __name__ == '__main__':
    sys.exit(main())
