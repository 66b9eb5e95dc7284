#!/usr/bin/env python3
"""Turns the bundle's list of items the diagnostic report keeps out (a
property list: an array of item names) into the plug-in's built-in copy, so
that a bundle whose list cannot be read leaks no secret either."""
import argparse
import plistlib
import re

NAME = re.compile(r"^[a-z0-9_.]+$")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--list", required=True)
    ap.add_argument("--source", required=True)
    args = ap.parse_args()
    with open(args.list, "rb") as f:
        names = plistlib.load(f)
    if not isinstance(names, list) or not names:
        raise SystemExit(f"{args.list}: not a non-empty array of item names")
    for name in names:
        if not isinstance(name, str) or not NAME.match(name):
            raise SystemExit(f"{args.list}: bad item name {name!r}")
    if len(set(names)) != len(names):
        raise SystemExit(f"{args.list}: an item is listed twice")
    out = ["// Generated from diagnostics_forbidden_keys.plist; do not edit.",
           '#include "controls/Diagnostics.h"', "",
           "const std::vector<std::string> &QV27T4W8_CLS_VHSaveDriverSettingsController::secretItemNames() {",
           "    static const std::vector<std::string> names{"]
    out += [f'        "{name}",' for name in names]
    out += ["    };", "    return names;", "}"]
    with open(args.source, "w", encoding="utf-8") as f:
        f.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
