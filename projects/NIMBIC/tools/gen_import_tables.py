#!/usr/bin/env python3
"""Turns the lookup tables of the import into C++ rows.

    gen_import_tables.py lookups TSV OUT   rows {table, key, value}
    gen_import_tables.py sizes TSV OUT     rows {value, width, height}

Lines starting with '#' and empty lines are skipped. A row with the wrong
number of fields, a size that is no number, or a key listed twice in one
table stops the build with the file name and line.
"""

import sys

TABLES = {"color": int, "coat": int, "catalog_type": str, "manual_type": str,
          "input_tray": str, "output_job": str, "output_binding": str,
          "output_folding": str, "output_trimming": str, "no_dimensions": str}


def rows(path, width):
    with open(path, encoding="utf-8") as source:
        for number, line in enumerate(source, 1):
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            fields = line.split("\t")
            if len(fields) != width:
                sys.exit(f"{path}:{number}: {width} fields expected")
            yield number, fields


def quoted(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def lookups(path):
    seen = set()
    out = []
    for number, (table, key, value) in rows(path, 3):
        if table not in TABLES:
            sys.exit(f"{path}:{number}: unknown table {table}")
        try:
            TABLES[table](key)
        except ValueError:
            sys.exit(f"{path}:{number}: the key of {table} is a number")
        if (table, key) in seen:
            sys.exit(f"{path}:{number}: {table} lists {key} twice")
        seen.add((table, key))
        out.append(f"    {{{quoted(table)}, {quoted(key)}, L{quoted(value)}}},")
    return out


def sizes(path):
    out = []
    for number, (value, width, height) in rows(path, 3):
        try:
            float(width), float(height)
        except ValueError:
            sys.exit(f"{path}:{number}: sizes are numbers of points")
        out.append(f"    {{L{quoted(value)}, {width}, {height}}},")
    return out


def main():
    if len(sys.argv) != 4 or sys.argv[1] not in ("lookups", "sizes"):
        sys.exit(__doc__)
    lines = lookups(sys.argv[2]) if sys.argv[1] == "lookups" else sizes(sys.argv[2])
    with open(sys.argv[3], "w", encoding="utf-8") as target:
        target.write("// Generated from " + sys.argv[2].split("/")[-1] + "; do not edit.\n")
        target.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
