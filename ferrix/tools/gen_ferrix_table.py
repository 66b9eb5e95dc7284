#!/usr/bin/env python3
"""Turn data/ferrix_attributes.tsv into the FERRIX attribute table text.

Writes ferrix_table.cpp defining FERRIX_XML1 (from the start up to and with
the class JmfJobEntry), FERRIX_XML2 (the rest) and FERRIX_XML (both joined),
all constant character arrays, so no unit's load order matters. The layout
is one class element per class behind a tab, its rows behind two tabs. Any
fault in the data stops the build.
"""

import argparse
import os
import re
import sys

from gen_common import c_string, write_if_changed

TYPES = ("String", "Integer", "Double", "Boolean", "JtTimePeriod", "Enumeration", "Object")
NAME = re.compile(r"^[A-Za-z_][A-Za-z0-9_]*$")
SPLIT_AFTER = "JmfJobEntry"


def read(path):
    classes = []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            where = f"{path}:{number}"
            fields = line.split("\t")
            if len(fields) == 1:
                if not NAME.match(fields[0]):
                    sys.exit(f"{where}: bad class name")
                classes.append((fields[0], []))
                continue
            if len(fields) != 6:
                sys.exit(f"{where}: expected six fields")
            cls, row, kind, xpath, enum, maxchars = fields
            if cls:
                if not NAME.match(cls) or any(c == cls for c, _ in classes):
                    sys.exit(f"{where}: bad or repeated class {cls}")
                classes.append((cls, []))
            elif not classes:
                sys.exit(f"{where}: row before any class")
            if not NAME.match(row) or kind not in TYPES:
                sys.exit(f"{where}: bad row name or Type")
            if (kind == "Enumeration") != bool(enum):
                sys.exit(f"{where}: EnumName belongs to Enumeration rows only")
            if maxchars and (kind != "String" or not maxchars.isdigit()):
                sys.exit(f"{where}: NrMaxChar belongs to String rows only")
            if kind != "Object" and not xpath:
                sys.exit(f"{where}: a value row needs an XPath")
            classes[-1][1].append((row, kind, xpath, enum, maxchars))
    if not any(c == SPLIT_AFTER for c, _ in classes):
        sys.exit(f"{path}: no class {SPLIT_AFTER}")
    return classes


def xml_attr(text):
    return text.replace("&", "&amp;").replace('"', "&quot;").replace("<", "&lt;")


def render(classes):
    parts = []
    for cls, rows in classes:
        text = "\t<" + cls + ">"
        for row, kind, xpath, enum, maxchars in rows:
            text += "\t\t<" + row + ' Type="' + kind + '" XPath="' + xml_attr(xpath) + '"'
            if enum:
                text += ' EnumName="' + enum + '"'
            if maxchars:
                text += ' NrMaxChar="' + maxchars + '"'
            text += "/>"
        text += "\t</" + cls + ">"
        parts.append((cls, text))
    return parts



def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--data", required=True)
    parser.add_argument("--out", required=True)
    args = parser.parse_args()
    parts = render(read(args.data))
    split = [c for c, _ in parts].index(SPLIT_AFTER) + 1
    first = "<FERRIX>" + "".join(t for _, t in parts[:split])
    second = "".join(t for _, t in parts[split:]) + "</FERRIX>"
    out = ["// ferrix_table.cpp - generated from data/ferrix_attributes.tsv; edit the data.",
           '#include "FerrixTable.h"', "",
           "#define FERRIX_XML1_TEXT " + c_string(first),
           "#define FERRIX_XML2_TEXT " + c_string(second), "",
           "const char FERRIX_XML1[] = FERRIX_XML1_TEXT;",
           "const char FERRIX_XML2[] = FERRIX_XML2_TEXT;",
           "const char FERRIX_XML[] = FERRIX_XML1_TEXT FERRIX_XML2_TEXT;", ""]
    write_if_changed(args.out, "\n".join(out))


if __name__ == "__main__":
    main()
