#!/usr/bin/env python3
"""Turns the conversion tables of data/ into C++ fragments.

    gen_convtools.py fonts <font_names.tsv> <out.inc>
    gen_convtools.py catalog <keys.tsv> <values.tsv> <ranges.tsv> <keys.inc> <tables.inc>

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


NIMBIC = "varnholt_driver::nimbic::"
CONVERTER = "MediaCatalogValueConverter::"
GROUPS = {"kept": "Group::Kept", "range": "Group::Range",
          "pickone": "Group::PickOne", "pickone2": "Group::PickOne2"}


def catalog_text(text):
    """A wide catalog text: a NIMBIC constant (@item::member) or a literal."""
    if text.startswith("@"):
        return NIMBIC + text[1:]
    return literal(text, "L")


def catalog(keys_path, values_path, ranges_path, keys_target, tables_target):
    keys = rows(keys_path, 3)
    if len(keys) != 43:
        sys.exit(f"{keys_path}: expected 43 attributes, got {len(keys)}")
    unique(keys_path, keys, 0, "attribute")
    unique(keys_path, keys, 1, "catalog key")
    ranges = rows(ranges_path, 4)
    unique(ranges_path, ranges, 0, "attribute")
    range_names = {cells[0] for _, cells in ranges}

    key_lines = []
    for number, (attribute, key, conversion) in keys:
        group, _, converter = conversion.partition(":")
        if group not in GROUPS or bool(converter) != group.startswith("pickone"):
            sys.exit(f"{keys_path}:{number}: bad conversion {conversion!r}")
        if (group == "range") != (attribute in range_names):
            sys.exit(f"{keys_path}:{number}: {attribute} and the range table disagree")
        key_text = f"nullptr, &{NIMBIC}{key[1:]}" if key.startswith("@") \
            else f"{literal(key, 'L')}, nullptr"
        function = f"&{CONVERTER}{converter}" if converter else "nullptr"
        key_lines.append(f"{{{literal(attribute)}, {key_text}, {GROUPS[group]}, {function}}},")

    values = rows(values_path, 5)
    tables = {}
    for number, (table, kind, attribute, value, result) in values:
        if kind not in ("text", "code"):
            sys.exit(f"{values_path}:{number}: bad kind {kind!r}")
        if kind == "code":
            try:
                code = int(value)
            except ValueError:
                sys.exit(f"{values_path}:{number}: code {value!r} is no integer")
            if not -2**31 <= code < 2**31:
                sys.exit(f"{values_path}:{number}: code {value} is outside 32 bits")
            ppd = str(code)
        else:
            ppd = literal(value)
        entry = tables.setdefault(table, {"kind": kind, "rows": [], "values": set()})
        if entry["kind"] != kind:
            sys.exit(f"{values_path}:{number}: {table} mixes kinds")
        if value in entry["values"]:
            sys.exit(f"{values_path}:{number}: {table} repeats the value {value!r}")
        entry["values"].add(value)
        entry["rows"].append(f"    {{{literal(attribute)}, {ppd}, {catalog_text(result)}}},")

    table_lines = []
    for table, entry in tables.items():
        row_type = "CodeRow" if entry["kind"] == "code" else "TextRow"
        table_lines.append(f"const {row_type} {table}[] = {{")
        table_lines.extend(entry["rows"])
        table_lines.append("};")
    table_lines.append("const RangeRow RangeItemMappingList[] = {")
    for number, (attribute, source, target, factor) in ranges:
        if not factor.isdigit():
            sys.exit(f"{ranges_path}:{number}: factor {factor!r} is no integer")
        table_lines.append(f"    {{{literal(attribute)}, {literal(source)}, {literal(target)}, "
                           f"{factor}}},")
    table_lines.append("};")

    header = "// Generated from {}.\n"
    write(keys_target, header.format(os.path.basename(keys_path)) + "\n".join(key_lines) + "\n")
    write(tables_target, header.format(os.path.basename(values_path) + " and "
                                       + os.path.basename(ranges_path))
          + "\n".join(table_lines) + "\n")


def main(argv):
    commands = {"fonts": (fonts, 2), "catalog": (catalog, 5)}
    if len(argv) < 2 or argv[1] not in commands or len(argv) != 2 + commands[argv[1]][1]:
        sys.exit(__doc__)
    function, _ = commands[argv[1]]
    function(*argv[2:])


if __name__ == "__main__":
    main(sys.argv)
