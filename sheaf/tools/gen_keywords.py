#!/usr/bin/env python3
"""Turn libsheaf's keyword data into C++ sources.

Reads data/keywords.tsv, data/string_pairs.tsv and data/value_map.tsv (their
formats are described at the top of each file) and writes:

  keyword_tables.cpp  the keyword and string-pair tables with their lookups
  keyword_tables.h    an internal index of those tables, for the checks that
                      cover every table
  value_map.cpp       getFunction_AttrName_Map, sorted by key

The public declarations live in include/sheaf_keywords.h; the generator
checks that its table rows name the same tables and lookups as the data, so
the header and the data cannot drift apart silently. Any fault in the data
stops the build with a message naming the file and line.
"""

import argparse
import os
import re
import sys

HEADER_ROW = re.compile(r"^\s*(SHEAF_KEYWORD_TABLE|SHEAF_STRING_PAIR_TABLE)\(\s*(\w+),\s*(\w+),\s*(\w+)\s*\)",
                        re.MULTILINE)
NONE = "-"


class DataError(Exception):
    pass


def data_lines(path):
    """(line number, tab-separated fields) of every line that is not blank or a comment."""
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            yield number, line.split("\t")


class Table:
    def __init__(self, name, forward, reverse, where):
        self.name = name
        self.forward = None if forward == NONE else forward
        self.reverse = [] if reverse == NONE else reverse.split(",")
        self.where = where
        self.rows = []


def read_tables(path, parse_row):
    tables = []
    for number, fields in data_lines(path):
        where = "%s:%d" % (path, number)
        if fields[0] == "table":
            if len(fields) != 4:
                raise DataError("%s: a table line has a name, a forward and a reverse lookup" % where)
            tables.append(Table(fields[1], fields[2], fields[3], where))
        elif not tables:
            raise DataError("%s: an entry before the first table line" % where)
        else:
            tables[-1].rows.append(parse_row(fields, where))
    names = set()
    for t in tables:
        for name in [t.name, t.forward] + t.reverse:
            if name is None:
                continue
            if name in names:
                raise DataError("%s: %s is named twice" % (t.where, name))
            names.add(name)
    return tables


def keyword_row(fields, where):
    if len(fields) not in (2, 3) or not fields[1]:
        raise DataError("%s: an entry is value, keyword and an optional enumerator" % where)
    try:
        value = int(fields[0])
    except ValueError:
        raise DataError("%s: the value %r is not an integer" % (where, fields[0]))
    if not -2**31 <= value < 2**31:
        raise DataError("%s: the value %d does not fit 32 bits" % (where, value))
    return (value, fields[1], fields[2] if len(fields) == 3 else None, where)


def pair_row(fields, where):
    if len(fields) not in (1, 2) or not fields[0]:
        raise DataError("%s: a pair is a library text and an optional JDF text" % where)
    return (fields[0], fields[1] if len(fields) == 2 else None, where)


def check_read_back(table):
    """Every value except the not-set 0 must come back from its own keyword.

    A table may give two values one keyword only when one of them is 0: the
    not-set value written as the neutral keyword."""
    first_value = {}
    first_keyword = {}
    for value, keyword, _, _ in table.rows:
        first_value.setdefault(keyword, value)
        first_keyword.setdefault(value, keyword)
    for value, keyword, _, where in table.rows:
        back = first_value[first_keyword[value]]
        if value != 0 and back != 0 and back != value:
            raise DataError("%s: %s writes %d as %r, which reads back as %d"
                            % (where, table.name, value, first_keyword[value], back))


def c_string(text):
    out = []
    for ch in text:
        if ch in '\\"':
            out.append("\\" + ch)
        elif " " <= ch <= "~":
            out.append(ch)
        else:
            raise DataError("unexpected character %r in %r" % (ch, text))
    return '"' + "".join(out) + '"'


def check_header(header_path, keyword_tables, pair_tables):
    with open(header_path, encoding="utf-8") as f:
        text = f.read()
    rows = {}
    for m in HEADER_ROW.finditer(text):
        rows[m.group(2)] = (m.group(1), m.group(3), m.group(4))
    expected = {}
    for t in keyword_tables:
        expected[t.name] = ("SHEAF_KEYWORD_TABLE", t.forward, t.reverse[0] if t.reverse else None)
    for t in pair_tables:
        if t.forward and len(t.reverse) == 1:
            expected[t.name] = ("SHEAF_STRING_PAIR_TABLE", t.forward, t.reverse[0])
    for name in sorted(set(rows) | set(expected)):
        if rows.get(name) != expected.get(name):
            raise DataError("%s: the table row of %s does not match the data" % (header_path, name))
    words = set(re.findall(r"\w+", text))
    for t in keyword_tables + pair_tables:
        for name in [t.name, t.forward] + t.reverse:
            if name and name not in words:
                raise DataError("%s: %s (%s) is not declared" % (header_path, name, t.where))


def generate_tables(keyword_tables, pair_tables):
    out = ["// Generated by gen_keywords.py from keywords.tsv and string_pairs.tsv. Do not edit.",
           '#include "keyword_tables.h"',
           "",
           "// Every generated function must have its public declaration.",
           '#pragma GCC diagnostic error "-Wmissing-declarations"',
           "",
           'extern "C" {',
           ""]
    for t in keyword_tables:
        out.append("const sheaf_keyword_s %s[] = {" % t.name)
        for value, keyword, _, _ in t.rows:
            out.append("    {%d, %s}," % (value, c_string(keyword)))
        out.append("    {0, nullptr}};")
        if t.forward:
            out.append("const char *%s(int value) { return getStringForEnum(%s, value); }" % (t.forward, t.name))
        for reverse in t.reverse:
            out.append("int %s(const char *keyword) { return getEnumForString(%s, keyword); }" % (reverse, t.name))
        out.append("")
    for t in pair_tables:
        out.append("const sheaf_string_pair_s %s[] = {" % t.name)
        for library, jdf, _ in t.rows:
            out.append("    {%s, %s}," % (c_string(library), c_string(jdf) if jdf is not None else "nullptr"))
        out.append("    {nullptr, nullptr}};")
        if t.forward:
            out.append("const char *%s(const char *object_string)" % t.forward)
            out.append("{")
            out.append("    return getParserStringFromObjectString(%s, object_string);" % t.name)
            out.append("}")
        for reverse in t.reverse:
            out.append("const char *%s(const char *parser_string)" % reverse)
            out.append("{")
            out.append("    return getObjectStringFromParserString(%s, parser_string);" % t.name)
            out.append("}")
        out.append("")
    out.append('} // extern "C"')
    out.append("")
    out.append("namespace sheaf {")
    out.append("")
    out.append("const KeywordTableInfo keywordTableIndex[] = {")
    for t in keyword_tables:
        out.append('    {"%s", %s, %s, %s},' % (t.name, t.name, t.forward, t.reverse[0]))
    out.append("    {nullptr, nullptr, nullptr, nullptr}};")
    out.append("")
    out.append("const StringPairTableInfo stringPairTableIndex[] = {")
    for t in pair_tables:
        for reverse in t.reverse or [None]:
            out.append('    {"%s", %s, %s, %s},' % (t.name, t.name, t.forward or "nullptr", reverse or "nullptr"))
    out.append("    {nullptr, nullptr, nullptr, nullptr}};")
    out.append("")
    out.append("} // namespace sheaf")
    out.append("")
    out.append("// The public constants must carry the values of the tables.")
    for t in keyword_tables:
        for value, _, enumerator, _ in t.rows:
            if enumerator:
                out.append('static_assert(%s == %d, "%s");' % (enumerator, value, t.name))
    return "\n".join(out) + "\n"


INDEX_HEADER = """// Generated by gen_keywords.py. Do not edit.
// Every keyword and string-pair table with its generated lookups, in data order.
#ifndef SHEAF_KEYWORD_TABLES_H
#define SHEAF_KEYWORD_TABLES_H

#include "sheaf_keywords.h"

namespace sheaf {

struct KeywordTableInfo {
    const char *name; /* none in the end row */
    const sheaf_keyword_s *table;
    const char *(*forward)(int value);
    int (*reverse)(const char *keyword);
};
extern const KeywordTableInfo keywordTableIndex[];

/* One row per reverse lookup; a lookup that is written by hand is none here. */
struct StringPairTableInfo {
    const char *name; /* none in the end row */
    const sheaf_string_pair_s *table;
    const char *(*forward)(const char *object_string);
    const char *(*reverse)(const char *parser_string);
};
extern const StringPairTableInfo stringPairTableIndex[];

} // namespace sheaf

#endif
"""


def read_value_map(path):
    rows = {}
    for number, fields in data_lines(path):
        where = "%s:%d" % (path, number)
        if len(fields) != 5:
            raise DataError("%s: a row is a key and four converters" % where)
        key, int_to_jdf, string_to_jdf, jdf_to_int, jdf_to_string = fields
        if key in rows:
            raise DataError("%s: the key %s repeats" % (where, key))
        enum_row = int_to_jdf != NONE and string_to_jdf == NONE and jdf_to_string == NONE
        text_row = (string_to_jdf != NONE and jdf_to_string != NONE
                    and int_to_jdf == NONE and jdf_to_int == NONE)
        if not (enum_row or text_row):
            raise DataError("%s: a row fills the int pair or the string pair" % where)
        rows[key] = [None if f == NONE else f for f in fields[1:]]
    return rows


def generate_value_map(rows):
    out = ["// Generated by gen_keywords.py from value_map.tsv. Do not edit.",
           '#include "sheaf_keywords.h"',
           '#include "sheaf_value_mappings.h"',
           "",
           "// Sorted by key (byte order) for the binary search of the lookups.",
           'extern "C" const sheaf_value_map_s getFunction_AttrName_Map[] = {']
    for key in sorted(rows, key=lambda k: k.encode("utf-8")):
        converters = ", ".join(f if f else "nullptr" for f in rows[key])
        out.append("    {%s, %s}," % (c_string(key), converters))
    out.append("    {nullptr, nullptr, nullptr, nullptr, nullptr}};")
    return "\n".join(out) + "\n"


def write(path, text):
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--keywords", required=True)
    parser.add_argument("--string-pairs", required=True)
    parser.add_argument("--value-map", required=True)
    parser.add_argument("--header", required=True, help="include/sheaf_keywords.h")
    parser.add_argument("--out-dir", required=True)
    args = parser.parse_args()
    try:
        keyword_tables = read_tables(args.keywords, keyword_row)
        pair_tables = read_tables(args.string_pairs, pair_row)
        for t in keyword_tables:
            if not t.forward or len(t.reverse) != 1:
                raise DataError("%s: a keyword table has one forward and one reverse lookup" % t.where)
            check_read_back(t)
        clash = {t.name for t in keyword_tables} & {t.name for t in pair_tables}
        if clash:
            raise DataError("tables named in both files: %s" % ", ".join(sorted(clash)))
        check_header(args.header, keyword_tables, pair_tables)
        value_map = read_value_map(args.value_map)
    except (DataError, OSError) as e:
        sys.exit("gen_keywords: %s" % e)
    os.makedirs(args.out_dir, exist_ok=True)
    write(os.path.join(args.out_dir, "keyword_tables.h"), INDEX_HEADER)
    write(os.path.join(args.out_dir, "keyword_tables.cpp"),
                     generate_tables(keyword_tables, pair_tables))
    write(os.path.join(args.out_dir, "value_map.cpp"), generate_value_map(value_map))


if __name__ == "__main__":
    main()
