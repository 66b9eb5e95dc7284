"""Writes a tiny TrueType font, family "Preview Symbols", whose glyphs cover
the six characters of the symbol-font sample (U+F041-U+F043, U+F031-U+F033)
and nothing else. Usage: make_symbol_font.py OUTPUT.ttf"""
import sys

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.ttGlyphPen import TTGlyphPen

CODES = [0xF041, 0xF042, 0xF043, 0xF031, 0xF032, 0xF033]


def glyph(shape):
    pen = TTGlyphPen(None)
    if shape is not None:
        pen.moveTo(shape[0])
        for point in shape[1:]:
            pen.lineTo(point)
        pen.closePath()
    return pen.glyph()


def main(out):
    names = [".notdef"] + ["sym%04X" % c for c in CODES]
    shapes = {".notdef": None}
    # Triangles, boxes and bars, so that each symbol is told apart.
    forms = [
        [(50, 0), (550, 0), (300, 700)],
        [(50, 0), (550, 0), (550, 700), (50, 700)],
        [(50, 700), (550, 700), (300, 0)],
        [(250, 0), (350, 0), (350, 700), (250, 700)],
        [(50, 300), (550, 300), (550, 400), (50, 400)],
        [(50, 0), (550, 700), (450, 700), (50, 100)],
    ]
    for name, form in zip(names[1:], forms):
        shapes[name] = form
    fb = FontBuilder(1000, isTTF=True)
    fb.setupGlyphOrder(names)
    fb.setupCharacterMap({c: n for c, n in zip(CODES, names[1:])})
    fb.setupGlyf({n: glyph(shapes[n]) for n in names})
    fb.setupHorizontalMetrics({n: (600, 0) for n in names})
    fb.setupHorizontalHeader(ascent=800, descent=-200)
    fb.setupNameTable({"familyName": "Preview Symbols", "styleName": "Regular"})
    fb.setupOS2(sTypoAscender=800, sTypoDescender=-200, usWinAscent=800, usWinDescent=200)
    fb.setupPost()
    fb.save(out)


if __name__ == "__main__":
    main(sys.argv[1])
