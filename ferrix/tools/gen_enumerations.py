#!/usr/bin/env python3
"""Turn data/enumerations.tsv into the enumeration and constant classes.

For every class of the data it writes <Class>.h (public) and <Class>.cpp:
  value    an enumeration class on EAttribute: per constant X a static
           object X_OBJ and a constant pointer X, the map _stringObjectMap
           with initialized, init() and find();
  msgtype  EMsgType: objects and pointers, each filed under its @Type text;
           also msg_type_table.inc, the (constant, @Type, element, class,
           content) rows;
  int/text plain constants of a class without objects;
  latest   a pointer of an enumeration class that names one of its constants.
The objects of one class are defined in one unit in the data's order, so the
registry sees them in that order. Any fault in the data stops the build.
"""

import argparse
import collections
import os
import re
import sys

from gen_common import c_string, write_if_changed

IDENT = re.compile(r"^[A-Za-z_][A-Za-z0-9_]*$")
ELEMENTS = ("Command", "Query", "Response", "Signal", "Acknowledge")
CONTENTS = ("NONE", "QUEUE", "RETURN_CODE", "STAND_BY", "FULL_SHUTDOWN", "QUEUE_STATUS", "DEV_INFO")



def read(path):
    classes = collections.OrderedDict()
    latest = {}
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            fields = line.split("\t")
            where = f"{path}:{number}"
            kind = fields[0]
            want = {"value": 4, "msgtype": 7, "int": 4, "text": 4, "latest": 4}.get(kind)
            if want is None or len(fields) != want:
                sys.exit(f"{where}: unknown kind or wrong number of fields")
            cls, name = fields[1], fields[2]
            if not IDENT.match(cls) or not IDENT.match(name):
                sys.exit(f"{where}: bad class or constant name")
            if kind == "latest":
                latest[cls] = fields[3]
                continue
            if kind == "msgtype" and fields[4] not in ELEMENTS:
                sys.exit(f"{where}: unknown message element {fields[4]}")
            if kind == "msgtype" and fields[6] not in CONTENTS:
                sys.exit(f"{where}: unknown message content {fields[6]}")
            entry = classes.setdefault(cls, {"kind": kind, "rows": []})
            if entry["kind"] != kind:
                sys.exit(f"{where}: {cls} mixes kinds")
            if any(r[0] == name for r in entry["rows"]):
                sys.exit(f"{where}: {cls}::{name} given twice")
            if kind == "int" and not re.match(r"^-?\d+$", fields[3]):
                sys.exit(f"{where}: not a number")
            entry["rows"].append(tuple(fields[2:]))
    for cls, target in latest.items():
        if cls not in classes or not any(r[0] == target for r in classes[cls]["rows"]):
            sys.exit(f"{path}: latest {cls}::{target} is not a constant")
    return classes, latest


def header(cls, entry, latest):
    guard = "FERRIX_" + re.sub(r"(?<!^)(?=[A-Z])", "_", cls).upper() + "_H"
    kind, rows = entry["kind"], entry["rows"]
    h = [f"// {cls}.h - generated from data/enumerations.tsv; edit the data.",
         f"#ifndef {guard}", f"#define {guard}", "", '#include "ferrix_export.h"']
    if kind in ("value", "msgtype"):
        h += ['#include "EAttribute.h"', "", "#include <map>", "#include <string>"]
    h += ["", f"class FERRIX_API {cls}" + (" : public EAttribute {" if kind in ("value", "msgtype") else " {"),
          "  public:"]
    if kind == "int":
        h += [f"    static constexpr int {n} = {v};" for n, v in rows]
    elif kind == "text":
        h += [f"    static constexpr const char *{n} = {c_string(v)};" for n, v in rows]
    elif kind == "value":
        h += [f"    explicit {cls}(const char *value);", ""]
        h += [f"    static const {cls} {n}_OBJ;" for n, _ in rows]
        h += [""] + [f"    static const {cls} *const {n};" for n, _ in rows]
        if cls in latest:
            h += ["", "    // The default of a factory.", f"    static const {cls} *LATEST;"]
        h += ["", "    // Value text to constant, filled once by init().",
              f"    static std::map<std::string, const {cls} *> _stringObjectMap;",
              "    static bool initialized;", "    static void init();",
              "    // find - the constant of exactly this value text, or null.",
              f"    static const {cls} *find(std::string text);"]
    else:
        h += [f"    // Filed under its @Type text; toString() is the constant's name.",
              f"    {cls}(const char *name, const char *type);", f"    ~{cls}();",
              "    const char *toNormalizedString() const override;", ""]
        h += [f"    static const {cls} {n}_OBJ;" for n, _, _, _, _ in rows]
        h += [""] + [f"    static const {cls} *const {n};" for n, _, _, _, _ in rows]
        h += ["", "  private:", "    char *type;"]
    h += ["};", "", f"#endif // {guard}", ""]
    return "\n".join(h)


def source(cls, entry, latest):
    kind, rows = entry["kind"], entry["rows"]
    c = [f"// {cls}.cpp - generated from data/enumerations.tsv.", f'#include "{cls}.h"', ""]
    if kind in ("int", "text"):
        return None
    if kind == "value":
        c += [f"{cls}::{cls}(const char *value) : EAttribute(value, {c_string(cls)}) {{}}", ""]
        c += [f"const {cls} {cls}::{n}_OBJ({c_string(v)});" for n, v in rows]
        c += [""] + [f"const {cls} *const {cls}::{n} = &{cls}::{n}_OBJ;" for n, _ in rows]
        if cls in latest:
            c += ["", f"const {cls} *{cls}::LATEST = &{cls}::{latest[cls]}_OBJ;"]
        c += ["", f"std::map<std::string, const {cls} *> {cls}::_stringObjectMap;",
              f"bool {cls}::initialized = false;", "",
              f"void {cls}::init() {{",
              "    if (initialized) return;",
              f"    for (const {cls} *constant : {{{', '.join(n for n, _ in rows)}}})",
              "        _stringObjectMap.emplace(constant->toString(), constant);",
              "    initialized = true;", "}", "",
              f"const {cls} *{cls}::find(std::string text) {{",
              "    for (const auto &entry : _stringObjectMap)",
              "        if (entry.second->equals(text.c_str())) return entry.second;",
              "    return nullptr;", "}", "",
              "namespace {", f"[[maybe_unused]] const bool filled = ({cls}::init(), true);", "}", ""]
    else:
        c += ["#include <cstring>", "",
              f"{cls}::{cls}(const char *name, const char *type)",
              f"    : EAttribute(name, type, {c_string(cls)}), type(copyText(type)) {{}}", "",
              f"{cls}::~{cls}() {{ delete[] type; }}", "",
              f"const char *{cls}::toNormalizedString() const {{ return type; }}", ""]
        c += [f"const {cls} {cls}::{n}_OBJ({c_string(n)}, {c_string(t)});" for n, t, _, _, _ in rows]
        c += [""] + [f"const {cls} *const {cls}::{n} = &{cls}::{n}_OBJ;" for n, _, _, _, _ in rows]
        c.append("")
    return "\n".join(c)




def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--data", required=True)
    parser.add_argument("--include-dir", required=True)
    parser.add_argument("--source-dir", required=True)
    parser.add_argument("--list", action="store_true",
                        help="print the generated file names and stop")
    args = parser.parse_args()
    classes, latest = read(args.data)
    outputs = []
    for cls, entry in classes.items():
        outputs.append(os.path.join(args.include_dir, cls + ".h"))
        if entry["kind"] in ("value", "msgtype"):
            outputs.append(os.path.join(args.source_dir, cls + ".cpp"))
    outputs.append(os.path.join(args.source_dir, "msg_type_table.inc"))
    if args.list:
        print(";".join(outputs))
        return
    for cls, entry in classes.items():
        write_if_changed(os.path.join(args.include_dir, cls + ".h"), header(cls, entry, latest))
        text = source(cls, entry, latest)
        if text:
            write_if_changed(os.path.join(args.source_dir, cls + ".cpp"), text)
    rows = classes["EMsgType"]["rows"]
    table = ["// The message types in order, with their family element, message class",
             "// and the content of a new message (generated).",
             "// MSG_TYPE(constant, @Type text, element, class, content)"]
    table += [f"MSG_TYPE({n}, {c_string(t)}, {e}, {k}, {c})" for n, t, e, k, c in rows]
    write_if_changed(os.path.join(args.source_dir, "msg_type_table.inc"), "\n".join(table) + "\n")


if __name__ == "__main__":
    main()
