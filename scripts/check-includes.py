#!/usr/bin/env python3
"""Checks every #include "..." of the sources against the layers of docs/architecture.md.

The table between the include-rules markers of that page is the only statement of the rules:
a row names a folder and the folders it may include ("*": any). A folder always includes its
own files; a file belongs to the longest folder of the table that holds it (books/statements/
before books/). A source folder the table does not name fails too, so a new folder is placed
in the layers before it builds.

    check-includes.py [ROOT]      ROOT: the source tree, by default the one this script is in
"""

import os
import re
import sys

RULES_PAGE = os.path.join("docs", "architecture.md")
BEGIN = "<!-- include rules -->"
END = "<!-- end of include rules -->"
SOURCE_SUFFIXES = (".cpp", ".h", ".hpp", ".cc", ".c")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
FOLDER = re.compile(r"`([^`]+)`")


def folder_name(text):
    return text.strip().strip("/")


def read_rules(root):
    """{folder: set of folders it may include, or None for any}."""
    path = os.path.join(root, RULES_PAGE)
    with open(path, encoding="utf-8") as page:
        text = page.read()
    if BEGIN not in text or END not in text:
        sys.exit(f"{RULES_PAGE}: the include rules' markers are missing")
    rules = {}
    for line in text.split(BEGIN, 1)[1].split(END, 1)[0].splitlines():
        cells = [cell.strip() for cell in line.strip().strip("|").split("|")]
        if len(cells) != 2 or not cells[0].startswith("`"):
            continue
        allowed = None if "*" in FOLDER.findall(cells[1]) else {folder_name(f) for f in FOLDER.findall(cells[1])}
        for folder in FOLDER.findall(cells[0]):
            rules[folder_name(folder)] = allowed
    if not rules:
        sys.exit(f"{RULES_PAGE}: the include rules' table is empty")
    return rules


def layer_of(relative, rules):
    """The longest folder of the table that holds `relative` (a path from the root)."""
    parts = relative.split("/")[:-1]
    for length in range(len(parts), 0, -1):
        candidate = "/".join(parts[:length])
        if candidate in rules:
            return candidate
    return None


def is_build_tree(path):
    return os.path.exists(os.path.join(path, "CMakeCache.txt"))


def source_files(root):
    for directory, subdirectories, files in os.walk(root):
        subdirectories[:] = sorted(d for d in subdirectories
                                   if not d.startswith(".") and not is_build_tree(os.path.join(directory, d)))
        for name in sorted(files):
            if name.endswith(SOURCE_SUFFIXES):
                yield os.path.relpath(os.path.join(directory, name), root).replace(os.sep, "/")


def resolve(root, relative, included):
    """The included file as a path from the root, as a quoted include finds it: beside the
    including file first, then from the root. None when it lies outside the tree."""
    beside = os.path.normpath(os.path.join(os.path.dirname(relative), included)).replace(os.sep, "/")
    if os.path.exists(os.path.join(root, beside)):
        resolved = beside
    else:
        resolved = os.path.normpath(included).replace(os.sep, "/")
    return None if resolved.startswith("../") or resolved == ".." else resolved


def check(root):
    rules = read_rules(root)
    faults = []
    for relative in source_files(root):
        if "/" not in relative:
            continue  # nothing at the top of the tree is built
        layer = layer_of(relative, rules)
        if layer is None:
            faults.append(f"{relative}: the folder {relative.split('/')[0]}/ has no row in {RULES_PAGE}")
            continue
        allowed = rules[layer]
        if allowed is None:
            continue
        with open(os.path.join(root, relative), encoding="utf-8", errors="replace") as source:
            for number, line in enumerate(source, 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                included = match.group(1)
                resolved = resolve(root, relative, included)
                if resolved is None:
                    faults.append(f"{relative}:{number}: \"{included}\" lies outside the source tree")
                    continue
                target = layer_of(resolved, rules)
                if target is None:
                    if "/" in resolved and os.path.exists(os.path.join(root, resolved)):
                        faults.append(f"{relative}:{number}: \"{included}\" is in a folder with no row in {RULES_PAGE}")
                    continue  # a header the build generates (moc, ui)
                if target != layer and target not in allowed:
                    faults.append(f"{relative}:{number}: {layer}/ may not include \"{included}\" ({target}/)")
    return faults


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
    faults = check(root)
    for fault in faults:
        print(fault, file=sys.stderr)
    if faults:
        print(f"{len(faults)} include(s) against the layers of {RULES_PAGE}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
