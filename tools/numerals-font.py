#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Velkaro developers
#
# SPDX-License-Identifier: GPL-3.0-or-later WITH Font-exception-2.0

"""Builds Velkaro Numerals, an OpenType font (CFF outlines) and its WOFF2,
from the outlines that numerals-font-outlines writes.

The marks have no advance and attach to the digit before them by
mark-to-base anchors (GPOS), one anchor a digit on the column the picture
centres its marks on, since every digit has it in another place: an offset
of the mark's own could be right for one digit only. The ring is one
character for both sides: drawn above, as in base 12 (and as an unmarked
text is read), and below when a mark above follows it, as in base 10
(a contextual substitution, calt).

Usage: numerals-font.py OUTLINES.json VERSION FONT.otf FONT.woff2
"""
import json
import sys

from fontTools.feaLib.builder import addOpenTypeFeaturesFromString
from fontTools.fontBuilder import FontBuilder
from fontTools.pens.boundsPen import BoundsPen
from fontTools.pens.t2CharStringPen import T2CharStringPen

FAMILY = "Velkaro Numerals"
PS_NAME = "VelkaroNumerals-Regular"
# REUSE-IgnoreStart
COPYRIGHT = "Copyright 2026 The Velkaro developers"
# REUSE-IgnoreEnd
LICENCE = (
    "This font is free software: you can redistribute it and/or modify it under the terms of the GNU "
    "General Public License as published by the Free Software Foundation, either version 3 of the "
    "License, or (at your option) any later version. As a special exception, if you create a "
    "document which uses this font, and embed this font or unaltered portions of this font into the "
    "document, this font does not by itself cause the resulting document to be covered by the GNU "
    "General Public License. This exception does not however invalidate any other reasons why the "
    "document might be covered by the GNU General Public License. If you modify this font, you may "
    "extend this exception to your version of the font, but you are not obligated to do so. If you "
    "do not wish to do so, delete this exception statement from your version."
)
LICENCE_URL = "https://www.gnu.org/licenses/gpl-3.0.html"


def draw(contours, pen):
    for contour in contours:
        pen.moveTo(tuple(contour[0]))
        for segment in contour[1:]:
            if len(segment) == 2:
                pen.lineTo(tuple(segment))
            else:
                pen.curveTo(tuple(segment[0:2]), tuple(segment[2:4]), tuple(segment[4:6]))
        pen.closePath()


def notdef(outlines):
    """An empty box of a digit's size, as fonts show a character they lack."""
    pixel = outlines["unitsPerPixel"]
    top, bottom, side, stroke = 17 * pixel, 0, 12 * pixel, 2 * pixel
    outer = [[0, bottom], [side, bottom], [side, top], [0, top]]
    inner = [[stroke, bottom + stroke], [stroke, top - stroke], [side - stroke, top - stroke],
             [side - stroke, bottom + stroke]]
    return {"name": ".notdef", "advance": side + 2 * pixel, "contours": [outer, inner]}


def features(bases, marks, mark_anchor, ring):
    above = " ".join(mark["name"] for mark in marks if mark["above"] and mark["name"] != ring["above"])
    lines = [
        "languagesystem DFLT dflt;",
        f"markClass [{' '.join(mark['name'] for mark in marks)}] <anchor {mark_anchor} 0> @MARK;",
        "feature calt {",
        f"  sub {ring['above']}' [{above}] by {ring['below']};",
        "} calt;",
        "feature mark {",
        *(f"  pos base {base['name']} <anchor {base['anchor']} 0> mark @MARK;" for base in bases if "anchor" in base),
        "} mark;",
        "table GDEF {",
        f"  GlyphClassDef [{' '.join(base['name'] for base in bases)}], , [{' '.join(m['name'] for m in marks)}], ;",
        "} GDEF;",
    ]
    return "\n".join(lines) + "\n"


def build(outlines, version):
    bases, marks = outlines["bases"], outlines["marks"]
    glyphs = [notdef(outlines), *bases, *marks]
    order = [glyph["name"] for glyph in glyphs]
    builder = FontBuilder(outlines["unitsPerEm"], isTTF=False)
    builder.setupGlyphOrder(order)
    builder.setupCharacterMap({glyph["code"]: glyph["name"] for glyph in glyphs if "code" in glyph})
    charstrings, metrics = {}, {}
    for glyph in glyphs:
        pen, bounds = T2CharStringPen(glyph["advance"], None), BoundsPen(None)
        draw(glyph["contours"], pen)
        draw(glyph["contours"], bounds)
        charstrings[glyph["name"]] = pen.getCharString()
        metrics[glyph["name"]] = (glyph["advance"], round(bounds.bounds[0]) if bounds.bounds else 0)
    builder.setupCFF(PS_NAME, {"FullName": f"{FAMILY} Regular", "FamilyName": FAMILY, "Weight": "Regular",
                               "Notice": COPYRIGHT, "version": version}, charstrings, {})
    builder.setupHorizontalMetrics(metrics)
    # The line the outlines give, room for the marks and white beyond them; no line
    # gap, which some programs leave out, so that every program sets lines that far apart.
    ascender, descender = outlines["ascender"], outlines["descender"]
    builder.setupHorizontalHeader(ascent=ascender, descent=descender, lineGap=0)
    builder.setupNameTable({
        "copyright": COPYRIGHT,
        "familyName": FAMILY,
        "styleName": "Regular",
        "uniqueFontIdentifier": f"{PS_NAME} {version}",
        "fullName": f"{FAMILY} Regular",
        "version": f"Version {version}",
        "psName": PS_NAME,
        "manufacturer": "The Velkaro developers",
        "description": "Tengwar numerals in the Free Tengwar Font Project's private-use mapping, "
                       "drawn from Velkaro's own glyph strokes.",
        "licenseDescription": LICENCE,
        "licenseInfoURL": LICENCE_URL,
    })
    # fsType 0: installable, so a document may embed it, as the font exception allows.
    builder.setupOS2(version=4, sTypoAscender=ascender, sTypoDescender=descender, sTypoLineGap=0,
                     usWinAscent=ascender, usWinDescent=-descender, fsType=0, achVendID="VLKR",
                     fsSelection=0x40 | 0x80)  # REGULAR, USE_TYPO_METRICS
    builder.setupPost()
    builder.font["head"].fontRevision = float(version)
    addOpenTypeFeaturesFromString(builder.font, features(bases, marks, outlines["markAnchor"], outlines["ring"]))
    os2 = builder.font["OS/2"]
    os2.recalcUnicodeRanges(builder.font)
    return builder.font


def main():
    outlines_path, version, otf_path, woff2_path = sys.argv[1:]
    with open(outlines_path, encoding="utf-8") as outlines_file:
        font = build(json.load(outlines_file), version)
    font.save(otf_path)
    font.flavor = "woff2"
    font.save(woff2_path)


if __name__ == "__main__":
    main()
