#!/usr/bin/env python3
"""Turns the attribute-info tables in data/attributes/*.tsv into C++.

Each <table>.tsv describes one object type's data record:
    # struct <record name>          the data record's type name (required)
    @<member declaration>           a field outside the table, appended as is
    <name> <TAB> <value type> <TAB> <has-not-set> <TAB> <not-set default>
One row per attribute, in table order. For every table the generator writes
<table>.h (the record and the table's declaration) and <table>.cpp (the
table itself), so each type's source includes only its own header.
"""
import pathlib
import re
import sys

VALUE_TYPES = {
    "VT_INTEGER": "int32_t",
    "VT_DOUBLE": "double",
}
POINTER_TYPES = {"VT_STRING", "VT_INTEGER_LIST", "VT_OBJECT", "VT_RANGE", "VT_DATE_TIME",
                 "VT_RGB", "VT_TIME_PERIOD", "VT_MODIFIED", "VT_START_PAGE"}


def field_name(attr):
    name = re.sub(r"[^0-9A-Za-z]", "_", attr)
    return "f_" + name


def parse(path):
    struct = None
    extras, rows = [], []
    for lineno, line in enumerate(path.read_text().splitlines(), 1):
        if not line.strip():
            continue
        if line.startswith("# struct "):
            struct = line[len("# struct "):].strip()
            continue
        if line.startswith("#"):
            continue
        if line.startswith("@"):
            extras.append(line[1:].strip())
            continue
        cols = line.split("\t")
        if len(cols) != 4:
            sys.exit(f"{path}:{lineno}: expected 4 tab-separated columns")
        name, vtype, has_not_set, default = cols
        if vtype not in VALUE_TYPES and vtype not in POINTER_TYPES:
            sys.exit(f"{path}:{lineno}: unknown value type {vtype}")
        rows.append((name, vtype, int(has_not_set), float(default)))
    if not struct:
        sys.exit(f"{path}: missing '# struct <name>' line")
    names = [r[0] for r in rows]
    if len(set(names)) != len(names):
        sys.exit(f"{path}: duplicate attribute names")
    return struct, extras, rows


def emit(path, outdir):
    table = path.stem
    struct, extras, rows = parse(path)
    guard = f"SHEAF_GEN_{table.upper()}_H"
    members = []
    for name, vtype, _, _ in rows:
        ctype = VALUE_TYPES.get(vtype, "void **")
        sep = "" if ctype.endswith("*") else " "
        members.append(f"    {ctype}{sep}{field_name(name)}; /* {name} */")
    members += [f"    {e}" for e in extras]
    header = "\n".join([
        f"/* Generated from {path.name}; do not edit. */",
        f"#ifndef {guard}",
        f"#define {guard}",
        "",
        '#include "sheaf_internal.h"',
        "",
        f"struct {struct} {{",
        *members,
        "};",
        "",
        f"extern const sheaf_attr_info_s {table}[];",
        f"/* Rows including the terminator row. */",
        f"constexpr int {table}Rows = {len(rows) + 1};",
        "",
        f"#endif /* {guard} */",
        "",
    ])
    lines = [
        f"/* Generated from {path.name}; do not edit. */",
        f'#include "{table}.h"',
        "",
        "#include <cstddef>",
        "",
        f"const sheaf_attr_info_s {table}[] = {{",
    ]
    for name, vtype, has_not_set, default in rows:
        lines.append(f'    {{"{name}", offsetof({struct}, {field_name(name)}), {vtype}, '
                     f"{has_not_set}, {default!r}}},")
    lines += ["    {nullptr, 0, nullptr, 0, 0.0},", "};", ""]
    write_if_changed(outdir / f"{table}.h", header)
    write_if_changed(outdir / f"{table}.cpp", "\n".join(lines))


def write_if_changed(path, text):
    if not path.exists() or path.read_text() != text:
        path.write_text(text)


def main():
    outdir = pathlib.Path(sys.argv[1])
    outdir.mkdir(parents=True, exist_ok=True)
    for arg in sys.argv[2:]:
        emit(pathlib.Path(arg), outdir)


if __name__ == "__main__":
    main()
