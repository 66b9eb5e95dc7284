#!/usr/bin/env python3
"""Writes a PSD file with one item per PSD item of libnimbic's vocabulary
(psd_items.txt): pick-one items with the listed values (the first is the
default), range items for lengths in mm, inch and point, and free items for
the rest. Items the dialog's own PSD files define are left out, so their
definitions stand as they are."""
import argparse
import glob
import os
import re
from xml.sax.saxutils import quoteattr

SKIP = {"psp_list"}  # a table item; its "values" are column names
UNITS = {"_mm": 1, "_inch": 2, "_point": 0}


def read_items(path):
    lists, items, current = {}, [], None
    with open(path, encoding="utf-8") as f:
        for raw in f:
            line = raw.split("#", 1)[0].rstrip()
            if not line.strip():
                continue
            if line[0].isspace():
                if current is not None:
                    current[1].extend(line.split())
                continue
            words = line.split()
            if words[0].startswith("%"):
                current = None
                continue
            current = (words[0], words[1:])
            if words[0].startswith("@"):
                lists[words[0]] = current[1]
            else:
                items.append(current)
    out = []
    for name, words in items:
        values = []
        for w in words:
            if w.startswith("@"):
                values.extend(lists.get(w, []))
            else:
                m = re.match(r'^[A-Za-z0-9_]+="(.*)"$', w)
                values.append(m.group(1) if m else w)
        seen, unique = set(), []
        for v in values:
            if v.startswith("@"):
                continue
            if v not in seen:
                seen.add(v)
                unique.append(v)
        out.append((name, unique))
    return out


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--vocabulary", required=True)
    ap.add_argument("--output", required=True)
    ap.add_argument("--known", help="directory of PSD files whose items are left out")
    args = ap.parse_args()
    known = set()
    if args.known:
        for path in glob.glob(os.path.join(args.known, "*.psd")):
            with open(path, encoding="utf-8") as f:
                known.update(re.findall(r'<item\s+name="([^"]+)"', f.read()))
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             "<!-- Generated from libnimbic's PSD vocabulary; do not edit. -->",
             '<psd version="1.0">', "  <model>"]
    priority = 2000
    for name, values in read_items(args.vocabulary):
        if name in SKIP or name in known:
            continue
        priority += 1
        unit = next((m for s, m in UNITS.items() if name.endswith(s)), None)
        if values:
            default = next((v for v in ("off", "none", "auto") if v in values), values[0])
            lines.append(f'    <item name={quoteattr(name)} type="pickone" default={quoteattr(default)} priority="{priority}">')
            lines.extend(f"      <pickone name={quoteattr(v)}/>" for v in values)
            lines.append("    </item>")
        elif unit is not None:
            lines.append(f'    <item name={quoteattr(name)} type="range" default="0" priority="{priority}">')
            lines.append(f'      <range min="-1000000" max="1000000" magnification="{unit}"/>')
            lines.append("    </item>")
        else:
            lines.append(f'    <item name={quoteattr(name)} default="" priority="{priority}"/>')
    lines += ["  </model>", "</psd>", ""]
    with open(args.output, "w", encoding="utf-8") as f:
        f.write("\n".join(lines))


if __name__ == "__main__":
    main()
