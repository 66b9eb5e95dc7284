#!/usr/bin/env python3
"""Turn data/constants.tsv into the Constants class.

Each data line is NAME, a tab and the text. A text of the form ${OTHER}rest is
built from the earlier constant OTHER followed by rest, so the generated
definitions keep the data's order (one unit: the order of construction).
Writes Constants.h (public) and Constants.cpp; any fault in the data stops
the build with a message naming the line.
"""

import argparse
import os
import re
import sys

from gen_common import c_string, write_if_changed

REF = re.compile(r"^\$\{([A-Za-z_][A-Za-z0-9_]*)\}(.*)$")
NAME = re.compile(r"^[A-Za-z_][A-Za-z0-9_]*$")



def read(path):
    rows = []
    seen = set()
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            fields = line.split("\t")
            if len(fields) != 2 or not NAME.match(fields[0]):
                sys.exit(f"{path}:{number}: expected NAME<TAB>text")
            name, text = fields
            if name in seen:
                sys.exit(f"{path}:{number}: {name} given twice")
            ref = REF.match(text)
            if ref and ref.group(1) not in seen:
                sys.exit(f"{path}:{number}: {ref.group(1)} is not defined before {name}")
            seen.add(name)
            rows.append((name, text, ref))
    return rows




def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--data", required=True)
    parser.add_argument("--header", required=True)
    parser.add_argument("--source", required=True)
    args = parser.parse_args()
    rows = read(args.data)

    h = ["// Constants.h - the named texts of libferrix (generated from",
         "// data/constants.tsv; edit the data, not this file).",
         "#ifndef FERRIX_CONSTANTS_H", "#define FERRIX_CONSTANTS_H", "",
         "#include \"ferrix_export.h\"", "", "#include <string>", "",
         "class FERRIX_API Constants {", "  public:"]
    h += [f"    static const std::string {name};" for name, _, _ in rows]
    h += ["};", "", "#endif // FERRIX_CONSTANTS_H", ""]

    c = ["// Constants.cpp - generated from data/constants.tsv.", "#include \"Constants.h\"", ""]
    for name, text, ref in rows:
        if ref:
            value = f"Constants::{ref.group(1)} + {c_string(ref.group(2))}"
        else:
            value = c_string(text)
        c.append(f"const std::string Constants::{name} = {value};")
    c.append("")

    write_if_changed(args.header, "\n".join(h))
    write_if_changed(args.source, "\n".join(c))


if __name__ == "__main__":
    main()
