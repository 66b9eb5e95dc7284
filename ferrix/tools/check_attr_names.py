#!/usr/bin/env python3
"""Check the attribute-name constants of the JMF classes against the table.

Reads every `const JtAttrName Class::NAME("text", max);` definition in the
given sources and data/ferrix_attributes.tsv, and checks that
  - every row of a class has a constant of that class whose text is the
    row's marker, the class, "-" and the row name, with the row's NrMaxChar
    (the table's two known exceptions aside);
  - every constant without a row is one of the known row-less names.
Prints each mismatch; exits 1 when there is any.

usage: check_attr_names.py <ferrix_attributes.tsv> <source>...
"""

import re
import sys

MARKERS = {"String": "@", "Integer": "!", "Double": "%", "Boolean": "^",
           "JtTimePeriod": "~", "Enumeration": "#", "Object": ""}
# Rows served otherwise: the enumeration status of a job entry over a text
# row, and a subscription held under its base's name.
ROW_EXCEPTIONS = {("JmfJobEntry", "STATUS"): "#JmfJobEntry-STATUS",
                  ("JmfQueryResourcesMsg", "SUBSCRIPTION"): None}
ROWLESS = {
    "Jmf-MESSAGE", "JmfResponseNewJobMsg-JOB_ENTRY", "JmfResponseQueueEntryHandlingMsg-QUEUE",
    "JmfAcknowledgeQueueEntryHandlingMsg-QUEUE", "JmfResponsePauseOrShutdownDevMsg-DEV_INFO",
    "JmfResponseResumeDevMsg-DEV_INFO", "JmfResponseActiveSubscriptionsMsg-SUBSCRIPTION_ENTRIES",
    "JmfSignalActiveSubscriptionsMsg-SUBSCRIPTION_ENTRIES", "@Jmf-JMF_API_VERSION",
    "@JmfComment-TEXT", "@JmfDevInfo-DEVICE_CAP", "&JmfModifyResourcesMsg-SHEAF_OBJECTS",
    "&JmfResourceInfo-SHEAF_OBJECT",
}
DEFINITION = re.compile(r'const\s+JtAttrName\s+(\w+)::(\w+)\s*\(\s*"([^"]*)"\s*,\s*(\d+)\s*\)')


def table(path):
    rows = []
    cls = None
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            fields = line.split("\t")
            if fields[0]:
                cls = fields[0]
            if len(fields) > 1:
                rows.append((cls, fields[1], fields[2], fields[5]))
    return rows


def main():
    if len(sys.argv) < 3:
        print(__doc__)
        return 2
    rows = table(sys.argv[1])
    constants = {}
    for source in sys.argv[2:]:
        with open(source, encoding="utf-8") as f:
            for cls, ident, text, maximum in DEFINITION.findall(f.read()):
                constants[text] = (cls, ident, int(maximum))
    faults = []
    served = set()
    for cls, name, kind, maxchars in rows:
        want = MARKERS[kind] + cls + "-" + name
        if (cls, name) in ROW_EXCEPTIONS:
            want = ROW_EXCEPTIONS[(cls, name)]
            if want is None:
                continue
        served.add(want)
        held = constants.get(want)
        if not held:
            faults.append(f"row {cls}/{name}: no constant \"{want}\"")
        elif held[0] != cls:
            faults.append(f"row {cls}/{name}: \"{want}\" is declared by {held[0]}")
        elif held[2] != int(maxchars or 0):
            faults.append(f"row {cls}/{name}: \"{want}\" has maximum {held[2]}, not {maxchars or 0}")
    for text, (cls, ident, _) in sorted(constants.items()):
        if text not in served and text not in ROWLESS:
            faults.append(f"{cls}::{ident} \"{text}\" has no row and is not a known row-less name")
    missing = ROWLESS - set(constants)
    for text in sorted(missing):
        faults.append(f"row-less name \"{text}\" has no constant")
    for fault in faults:
        print(fault)
    if not faults:
        print(f"{len(constants)} attribute names match {len(rows)} table rows")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
