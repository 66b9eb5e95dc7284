#!/usr/bin/env python3
"""Turns the media catalog's value tables (a TSV file) into the source of the
cell factory's VH_dict... class operations."""
import argparse
import collections


def cxx(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--data", required=True)
    ap.add_argument("--source", required=True)
    args = ap.parse_args()
    tables = collections.OrderedDict()
    with open(args.data, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            parts = line.split("\t")
            if len(parts) != 3:
                raise SystemExit(f"{args.data}: bad row: {line!r}")
            name, catalog, dialog = parts
            table = tables.setdefault(name, collections.OrderedDict())
            if catalog in table:
                raise SystemExit(f"{args.data}: {name} lists {catalog!r} twice")
            table[catalog] = dialog
    out = ["// Generated from mc_value_tables.tsv; do not edit.",
           '#include "features/MCModel.h"', ""]
    for name, table in tables.items():
        out.append(f"const MCValueTable &QV27T4W8_CLS_MCTableCellFactory::{name}() {{")
        out.append("    static const MCValueTable table{")
        for k, v in table.items():
            out.append(f"        {{{cxx(k)}, {cxx(v)}}},")
        out.append("    };")
        out.append("    return table;")
        out.append("}")
        out.append("")
    with open(args.source, "w", encoding="utf-8") as f:
        f.write("\n".join(out))


if __name__ == "__main__":
    main()
