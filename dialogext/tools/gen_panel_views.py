#!/usr/bin/env python3
"""Writes the printer panels' view files from panel_views.tsv, and the
bundle's string table: the dialog's own texts, then a title for every panel
item the dialog has no text for, so that the controls name their items."""
import argparse
import collections
import os
import re
from xml.sax.saxutils import escape

KINDS = {"popup": 28, "checkbox": 26, "field": 28, "window": 34, "report": 34, "list": 150, "text": 70}
WIDTH = 470
GROUP = 26
MARGIN = 14
STRING = re.compile(r'^\s*"((?:[^"\\]|\\.)*)"\s*=\s*"((?:[^"\\]|\\.)*)"\s*;')
LIST_COLUMNS = ("psp_page", "psp_type", "psp_items")


def strings_of(path):
    table = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            m = STRING.match(line)
            if m:
                table[m.group(1)] = m.group(2)
    return table


def read_rows(path):
    panels = collections.OrderedDict()
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            parts = line.split("\t")
            if len(parts) != 5 or parts[3] not in KINDS or not all(parts):
                raise SystemExit(f"{path}:{number}: bad row: {line!r}")
            panels.setdefault(parts[0], []).append(parts[1:])
    return panels


def attr(name, value, kind="string"):
    return f'<attribute name="{name}" type="{kind}">{escape(value)}</attribute>'


# What makes a text field a plain label.
LABEL = "".join(f'<attribute name="{k}" type="bool">false</attribute>' for k in ("editable", "bezeled", "drawsBackground"))


def label(ident, frame, text):
    return f'<object class="TextField" id="{ident}" frame="{frame}">{attr("stringValue", text)}{LABEL}</object>'


def button(n, y, title, selector, target):
    return (f'<object class="Button" id="c{n}" frame="34 {y} 200 28">{attr("title", title)}'
            f'<action selector="{selector}" target="{target}"/></object>')


def panel_view(name, rows, strings):
    height = 2 * MARGIN + sum(KINDS[kind] for _, _, kind, _ in rows)
    height += GROUP * len(collections.OrderedDict.fromkeys(group for group, _, _, _ in rows))
    views, objects = [], []
    top = height - MARGIN
    group_now = None
    for n, (group, item, kind, title) in enumerate(rows):
        if group != group_now:
            group_now = group
            top -= GROUP
            views.append(label(f"g{n}", f"14 {top + 4} {WIDTH - 28} 18", group))
        top -= KINDS[kind]
        y = top + 4
        bound = attr("itemName", item)
        if kind in ("popup", "field"):
            control = "QV27T4W8_CLS_VHPopUpButton" if kind == "popup" else "QV27T4W8_CLS_VHTextField"
            views.append(f'<object class="QV27T4W8_CLS_VHLabel" id="l{n}" frame="34 {y + 2} 196 20">{bound}'
                         f'{LABEL}<outlet name="view" ref="c{n}"/></object>')
            views.append(f'<object class="{control}" id="c{n}" frame="236 {y} 218 24">{bound}</object>')
        elif kind == "checkbox":
            views.append(f'<object class="QV27T4W8_CLS_VHCheckBox" id="c{n}" frame="34 {y} 420 20">{bound}</object>')
        elif kind == "window":
            views.append(button(n, y, title, "showModalWindow:", f"w{n}"))
            objects.append(f'<object class="QV27T4W8_CLS_VHWindowController" id="w{n}">{attr("xibName", item)}</object>')
        elif kind == "report":
            views.append(button(n, y, title, "saveDriverSettings:", f"r{n}"))
            objects.append(f'<object class="QV27T4W8_CLS_VHSaveDriverSettingsController" id="r{n}">'
                           f'{attr("plistName", item)}</object>')
        elif kind == "list":
            columns = "".join(f'<object class="TableColumn" id="col{n}_{c}">{attr("identifier", c)}'
                              f'{attr("title", strings.get(c, c))}</object>' for c in LIST_COLUMNS)
            views.append(f'<object class="QV27T4W8_CLS_VHTableView" id="c{n}" frame="34 {y} 420 {KINDS[kind] - 8}">'
                         f'{bound}{attr("sortable", "false", "bool")}{columns}</object>')
        elif kind == "text":
            views.append(f'<object class="TextView" id="c{n}" frame="34 {y} 420 {KINDS[kind] - 8}"/>')
            objects.append(f'<object class="QV27T4W8_CLS_TextResourceController" id="t{n}">'
                           f'{attr("resourceName", item)}<outlet name="textView" ref="c{n}"/></object>')
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           f"<!-- Generated from panel_views.tsv; do not edit. -->",
           "<views>",
           '  <owner><outlet name="view" ref="root"/></owner>',
           f'  <object class="View" id="root" frame="0 0 {WIDTH} {height}">']
    out += ["    " + v for v in views]
    out.append("  </object>")
    out += ["  " + o for o in objects]
    out.append("</views>")
    return "\n".join(out) + "\n"


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--data", required=True)
    ap.add_argument("--strings", required=True, help="the dialog's own string table")
    ap.add_argument("--output", required=True, help="the bundle's resource folder")
    args = ap.parse_args()
    panels = read_rows(args.data)
    strings = strings_of(args.strings)
    titles = collections.OrderedDict()
    for rows in panels.values():
        for _, item, kind, title in rows:
            if kind in ("popup", "checkbox", "field") and item not in strings:
                titles.setdefault(item, title)
    for name, rows in panels.items():
        with open(os.path.join(args.output, name + ".view"), "w", encoding="utf-8") as f:
            f.write(panel_view(name, rows, strings))
    with open(args.strings, encoding="utf-8") as f:
        own = f.read()
    lproj = os.path.join(args.output, os.path.basename(os.path.dirname(args.strings)))
    os.makedirs(lproj, exist_ok=True)
    with open(os.path.join(lproj, os.path.basename(args.strings)), "w", encoding="utf-8") as f:
        f.write(own if own.endswith("\n") else own + "\n")
        f.write("/* Printer panels: items the texts above do not name. */\n")
        for item, title in titles.items():
            f.write(f'"{item}" = "{title}";\n')


if __name__ == "__main__":
    main()
