"""Helpers the libferrix generators share."""

import os


def c_string(text):
    """A C string literal of text."""
    return ('"' + text.replace("\\", "\\\\").replace('"', '\\"').replace("\t", "\\t")
            .replace("\n", "\\n") + '"')


def write_if_changed(path, text):
    """Write text to path unless it already holds it, so builds stay incremental."""
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
