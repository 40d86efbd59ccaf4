#!/usr/bin/python3
"""Writes the layout type indicators of the layout editor's lists and type buttons into
resources/LayoutEditor and its resource list UlvoLayoutEditor.qrc:
":/LayoutEditor/images/<n>x/icon_indicator_layout_<name>_<state>.png" (28 x 28) at scale 1 and 2, in the
states "normal" (the lists, and an unchosen type button), "hover" (a type button under the mouse) and
"pressed" (the chosen type button), for every layout type the editor offers (1, 4, 6, 9, 10, 13, 16, 25, 36,
49, 64, 81 and 100 cells; "13_b", the 13-cell layout with the large cell in the corner; "6_vd", the
video wall's six equal cells), a camera group's ("camera_group") and a sequence's ("sequence").
Each is the layout's grid of cells: grey-blue when normal, a lighter blue on a pale plate under the
mouse, white on the selection blue when chosen. Standard library only, with the helpers of
gen_gui_images.py."""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import gen_gui_images as img  # noqa: E402

BUNDLE_DIR = os.path.join(img.ROOT, "resources", "LayoutEditor")
QRC = "UlvoLayoutEditor.qrc"
GREY = img.hexrgb("#6E7A82")
AREA = (4, 4, 24, 24)
# Cell colour and plate (None: no plate) of each state.
STATES = {
    "normal": (GREY, None),
    "hover": (img.hexrgb("#2DA3FF"), img.hexrgb("#DFEBF2")),
    "pressed": (img.hexrgb("#FFFFFF"), img.hexrgb("#0079BC")),
}


def cells(c, s, columns, rows, merged=(), colour=GREY):
    """The grid's cells, a merged block (column, row, width, height) drawn as one."""
    x0, y0, x1, y1 = (v * s for v in AREA)
    gap = 1.0 * s
    w = (x1 - x0 + gap) / columns
    h = (y1 - y0 + gap) / rows
    covered = set()
    for (mc, mr, mw, mh) in merged:
        img.rect(c, x0 + mc * w, y0 + mr * h, x0 + (mc + mw) * w - gap, y0 + (mr + mh) * h - gap, colour)
        covered |= {(mc + i, mr + j) for i in range(mw) for j in range(mh)}
    for col in range(columns):
        for row in range(rows):
            if (col, row) not in covered:
                img.rect(c, x0 + col * w, y0 + row * h, x0 + (col + 1) * w - gap, y0 + (row + 1) * h - gap, colour)


def layout(name, s, state="normal"):
    colour, plate = STATES[state]
    c = img.Canvas(28 * s, 28 * s)
    if plate is not None:
        img.rrect(c, 0, 0, 28 * s, 28 * s, 3 * s, plate)
    # The marks cut out of a picture take the plate's colour (white without a plate).
    cut = plate if plate is not None else (255, 255, 255)
    if name == "6":
        cells(c, s, 3, 3, [(0, 0, 2, 2)], colour)
    elif name == "6_vd":
        cells(c, s, 3, 2, colour=colour)
    elif name == "10":
        cells(c, s, 4, 4, [(0, 0, 2, 2), (2, 0, 2, 2)], colour)
    elif name == "13":
        cells(c, s, 4, 4, [(1, 1, 2, 2)], colour)
    elif name == "13_b":
        cells(c, s, 4, 4, [(0, 0, 2, 2)], colour)
    elif name == "camera_group":
        for i, offset in enumerate((8, 4, 0)):
            x, y = (4 + offset) * s, (4 + 8 - offset) * s
            img.rect(c, x, y, x + 12 * s, y + 10 * s, colour, 120 + 60 * i)
    elif name == "sequence":
        img.rect(c, 4 * s, 7 * s, 24 * s, 21 * s, colour)
        pts = [(14 * s + math.cos(a) * 4 * s, 14 * s + math.sin(a) * 4 * s)
               for a in [math.radians(d) for d in range(-60, 240, 15)]]
        img.line(c, pts, 1.4 * s, cut)
        img.polygon(c, [(16.5 * s, 9 * s), (19.5 * s, 11.5 * s), (15.5 * s, 12.5 * s)], cut)
    else:
        side = int(round(math.sqrt(int(name))))
        cells(c, s, side, side, colour=colour)
    return c


NAMES = ["1", "4", "6", "6_vd", "9", "10", "13", "13_b", "16", "25", "36", "49", "64", "81", "100",
         "camera_group", "sequence"]


def main():
    files = []
    for scale in (1, 2):
        for name in NAMES:
            for state in STATES:
                rel = "images/%dx/icon_indicator_layout_%s_%s.png" % (scale, name, state)
                path = os.path.join(BUNDLE_DIR, rel)
                os.makedirs(os.path.dirname(path), exist_ok=True)
                with open(path, "wb") as f:
                    f.write(img.png_bytes(layout(name, scale, state)))
                files.append(rel)
    lines = ['<!DOCTYPE RCC><RCC version="1.0">', '<qresource prefix="/LayoutEditor">']
    lines += ["  <file>%s</file>" % rel for rel in sorted(files)]
    lines += ["</qresource>", "</RCC>", ""]
    with open(os.path.join(BUNDLE_DIR, QRC), "w") as f:
        f.write("\n".join(lines))
    print("%d layout editor images written under %s" % (len(files), BUNDLE_DIR), file=sys.stderr)


if __name__ == "__main__":
    main()
