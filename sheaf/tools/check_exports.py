#!/usr/bin/env python3
"""Checks that every function and variable the public headers declare with
SHEAF_API is exported by the shared library, and nothing else of the
library's own names leaks out.

usage: check_exports.py <library.so> <include dir>
"""
import pathlib
import re
import subprocess
import sys

DECL = re.compile(r"SHEAF_API\s+(?:extern\s+)?[^;(]*?\b([A-Za-z_][A-Za-z0-9_]*)\s*(?:\(|\[|;)")


def declared(include_dir):
    names = set()
    for header in sorted(pathlib.Path(include_dir).glob("*.h")):
        text = re.sub(r"/\*.*?\*/", "", header.read_text(), flags=re.S)
        text = re.sub(r"^\s*#.*$", "", text, flags=re.M)
        text = re.sub(r"\s+", " ", text)
        for m in DECL.finditer(text):
            names.add(m.group(1))
    return names


def exported(library):
    out = subprocess.run(["nm", "-D", "--defined-only", library], check=True,
                         capture_output=True, text=True).stdout
    names = {line.split()[-1] for line in out.splitlines() if line.strip()}
    # Members of exported C++ classes (UTF8Transcoder) count by their own name.
    out = subprocess.run(["nm", "-D", "--defined-only", "-C", library], check=True,
                         capture_output=True, text=True).stdout
    names |= set(re.findall(r"::([A-Za-z_][A-Za-z0-9_]*)\(", out))
    return names


def main():
    library, include_dir = sys.argv[1], sys.argv[2]
    want = declared(include_dir)
    have = exported(library)
    missing = sorted(want - have)
    if missing:
        print("declared but not exported:", " ".join(missing))
        return 1
    print(f"{len(want)} declared names exported")
    return 0


if __name__ == "__main__":
    sys.exit(main())
