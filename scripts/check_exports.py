#!/usr/bin/env python3
"""Checks that libnimbic.so exports what its public headers declare with
NIMBIC_API: every out-of-line member (functions, static data, vtables and
type information) of each class or class template so declared, and every
free function and variable so declared.

What "out-of-line" means is read from the library's own object files: a
strong definition (nm types T, D, B, R) there is something the library
defines once and its clients link against. Inline members and template
code the client compiles itself are weak and not asked for.

usage: check_exports.py [--mark NAME] <library.so> <include dir>... -- <object file>...
"""
import pathlib
import re
import subprocess
import sys

MARK = "NIMBIC_API"


def patterns(mark):
    """The class and declaration patterns for one library's export mark."""
    return (re.compile(r"\b(?:class|struct)\s+" + mark + r"\s+([A-Za-z_][A-Za-z0-9_]*)"),
            re.compile(mark + r"\s+(?:extern\s+)?[^;(){}]*?\b([A-Za-z_][A-Za-z0-9_]*)\s*(?:\(|\[|;)"))


CLASS, DECL = patterns(MARK)
STRONG = set("TDBR")
SPECIAL = ("vtable for ", "typeinfo for ", "typeinfo name for ", "VTT for ")


def declared(include_dirs):
    classes, names = set(), set()
    for include_dir in include_dirs:
        for header in sorted(pathlib.Path(include_dir).glob("*.h")):
            text = header.read_text()
            text = re.sub(r"/\*.*?\*/", "", text, flags=re.S)
            text = re.sub(r"//[^\n]*", "", text)
            text = re.sub(r"^\s*#.*$", "", text, flags=re.M)
            text = re.sub(r"\s+", " ", text)
            classes |= set(CLASS.findall(text))
            names |= {m.group(1) for m in DECL.finditer(CLASS.sub("", text))}
    return classes, names - classes


OPERATORS = re.compile(r"operator(?:<<=|>>=|<<|>>|<=>|<=|>=|->\\*|->|<|>)")
TEMPLATE = re.compile(r"<[^<>]*>")


def scopes(symbol):
    """The components of a demangled name's qualified part, template
    arguments and parameters cut off: "a::B<int>::f(x)" gives a, B, f."""
    for prefix in SPECIAL:
        if symbol.startswith(prefix):
            symbol = symbol[len(prefix):]
    symbol = symbol.replace("(anonymous namespace)", "@anonymous")
    symbol = OPERATORS.sub("operator@", symbol)
    while True:
        shorter = TEMPLATE.sub("", symbol)
        if shorter == symbol:
            break
        symbol = shorter
    symbol = re.sub(r"\[abi:[^\]]*\]", "", symbol)
    # "operator()" keeps its own parentheses.
    symbol = symbol.replace("operator()", "operator@")
    return symbol.split("(")[0].split("::")


def nm(arguments):
    out = subprocess.run(["nm", "-C", "--defined-only"] + arguments, check=True,
                         capture_output=True, text=True).stdout
    for line in out.splitlines():
        fields = line.split(" ", 2)
        if len(fields) == 3 and len(fields[1]) == 1:
            yield fields[1], fields[2]


def wanted(symbol, classes, names):
    parts = scopes(symbol)
    if any(p.startswith("@anonymous") for p in parts):
        return False
    if any(p in classes for p in parts[:-1]):
        return True
    if symbol.startswith(SPECIAL):
        return parts[-1] in classes
    return parts[-1] in names


def main():
    global CLASS, DECL
    arguments = sys.argv[1:]
    # --mark NAME checks another library's export mark (NIMBIC_API by default).
    if len(arguments) > 1 and arguments[0] == "--mark":
        CLASS, DECL = patterns(arguments[1])
        arguments = arguments[2:]
    if "--" not in arguments or arguments.index("--") < 2 or arguments[-1] == "--":
        print(__doc__)
        return 2
    split = arguments.index("--")
    library, include_dirs, objects = arguments[0], arguments[1:split], arguments[split + 1:]
    classes, names = declared(include_dirs)
    exported = {name for _, name in nm(["-D", library])}
    defined = {name for kind, name in nm(objects) if kind in STRONG}
    want = {name for name in defined if wanted(name, classes, names)}
    # A check that finds nothing to check is broken, not passed.
    if not (classes or names) or not want:
        print("nothing found to check: headers or objects not read")
        return 1
    missing = sorted(want - exported)
    for name in missing:
        print("declared public but not exported:", name)
    if missing:
        return 1
    print(f"{len(want)} public definitions of {len(classes)} classes and "
          f"{len(names)} free names exported")
    return 0


if __name__ == "__main__":
    sys.exit(main())
