#!/usr/bin/env python3
"""Turns the conversion tables of data/ into C++ fragments.

    gen_convtools.py fonts <font_names.tsv> <out.inc>

Each input is tab-separated, one row per line; blank lines and lines
starting with '#' are ignored.
"""
import os
import sys


def rows(path, columns):
    result = []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            cells = line.split("\t")
            if len(cells) != columns:
                sys.exit(f"{path}:{number}: expected {columns} columns, got {len(cells)}")
            result.append((number, cells))
    return result


def literal(text, prefix=""):
    out = []
    for ch in text:
        if ch in '"\\':
            out.append("\\" + ch)
        elif 0x20 <= ord(ch) < 0x7F:
            out.append(ch)
        else:
            out.append("\\U%08x" % ord(ch))
    return prefix + '"' + "".join(out) + '"'


def write(path, text):
    os.makedirs(os.path.dirname(path) or ".", exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def unique(path, table, column, what):
    seen = {}
    for number, cells in table:
        key = cells[column]
        if key in seen:
            sys.exit(f"{path}:{number}: {what} {key!r} repeats line {seen[key]}")
        seen[key] = number


def fonts(source, target):
    table = rows(source, 2)
    if len(table) != 148:
        sys.exit(f"{source}: expected 148 font pairs, got {len(table)}")
    unique(source, table, 0, "dialog font name")
    unique(source, table, 1, "job-ticket font name")
    lines = [f"{{{literal(psd, 'L')}, {literal(nimbic, 'L')}}}," for _, (psd, nimbic) in table]
    write(target, "// Generated from " + os.path.basename(source) + ".\n"
                     + "\n".join(lines) + "\n")


def main(argv):
    commands = {"fonts": (fonts, 2)}
    if len(argv) < 2 or argv[1] not in commands or len(argv) != 2 + commands[argv[1]][1]:
        sys.exit(__doc__)
    function, _ = commands[argv[1]]
    function(*argv[2:])


if __name__ == "__main__":
    main(sys.argv)
