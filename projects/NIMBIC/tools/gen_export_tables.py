#!/usr/bin/env python3
"""Turns the value tables of the job-ticket export into a C++ fragment.

    gen_export_tables.py <tables.tsv> <out.inc>

A line "@table <name> <field>:<kind> ..." starts a table, each further line
is one row of tab-separated cells in field order (missing trailing cells are
empty). Kinds: w wide text, s narrow text (empty: null), i integer,
d double. Blank lines and lines starting with '#' are ignored. For table
kName the fragment defines the row type NameRow and the array kName; it is
meant to be included inside a namespace of the source that uses it.
"""
import os
import sys

TYPES = {"w": "const wchar_t *", "s": "const char *", "i": "int ", "d": "double "}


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


def cell(kind, text, where):
    if kind == "w":
        return literal(text, "L")
    if kind == "s":
        return literal(text) if text else "nullptr"
    try:
        if kind == "i":
            return str(int(text))
        return repr(float(text))
    except ValueError:
        sys.exit(f"{where}: '{text}' is no number")


def parse(path):
    tables = []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            where = f"{path}:{number}"
            if not line.strip() or line.startswith("#"):
                continue
            if line.startswith("@table"):
                parts = line.split("\t")
                head = parts[0].split()
                if len(head) != 2 or len(parts) < 2:
                    sys.exit(f"{where}: expected '@table <name>' and fields")
                fields = []
                for spec in parts[1:]:
                    name, _, kind = spec.partition(":")
                    if kind not in TYPES:
                        sys.exit(f"{where}: unknown kind in '{spec}'")
                    fields.append((name, kind))
                tables.append((head[1], fields, []))
                continue
            if not tables:
                sys.exit(f"{where}: row before the first @table")
            name, fields, rows = tables[-1]
            cells = line.split("\t")
            if len(cells) > len(fields):
                sys.exit(f"{where}: {len(cells)} cells for {len(fields)} fields")
            cells += [""] * (len(fields) - len(cells))
            rows.append([cell(k, c, where) for (_, k), c in zip(fields, cells)])
    return tables


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    tables = parse(sys.argv[1])
    out = ["// Generated from " + os.path.basename(sys.argv[1]) + " by gen_export_tables.py.", ""]
    for name, fields, rows in tables:
        row_type = name[1:] + "Row" if name.startswith("k") else name + "Row"
        out.append(f"struct {row_type} {{")
        for field, kind in fields:
            out.append(f"    {TYPES[kind]}{field};")
        out.append("};")
        out.append(f"const {row_type} {name}[] = {{")
        for row in rows:
            out.append("    {" + ", ".join(row) + "},")
        out.append("};")
        out.append("")
    text = "\n".join(out)
    os.makedirs(os.path.dirname(sys.argv[2]) or ".", exist_ok=True)
    try:
        with open(sys.argv[2], encoding="utf-8") as f:
            if f.read() == text:
                return
    except OSError:
        pass
    with open(sys.argv[2], "w", encoding="utf-8") as f:
        f.write(text)


if __name__ == "__main__":
    main()
