#!/usr/bin/python3
"""Writes the Download List's tool-bar pictures, 28 x 28 at scale 1 and 2, in four states:
":/gui/images/<n>x/DownloadList/bt_<kind>_<state>.png" with kind pause, resume, folder,
remove or clear and state normal, hover, pressed or disabled; lists them in
resources/gui/UlvoGui.qrc. Drawn with the shapes of gen_gui_images.py; standard library only."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import gen_gui_images as img  # noqa: E402

KINDS = ("pause", "resume", "folder", "remove", "clear")


def glyph(kind, state, s):
    c = img.Canvas(28 * s, 28 * s)
    rgb = img.hexrgb(img.STATE_RGB[state])
    k = s
    if kind == "pause":
        img.rect(c, 9 * k, 7 * k, 12 * k, 21 * k, rgb)
        img.rect(c, 16 * k, 7 * k, 19 * k, 21 * k, rgb)
    elif kind == "resume":
        img.polygon(c, [(10 * k, 7 * k), (20 * k, 14 * k), (10 * k, 21 * k)], rgb)
    elif kind == "folder":
        img.rrect(c, 5 * k, 8 * k, 13 * k, 12 * k, 1 * k, rgb)
        img.rrect(c, 5 * k, 10 * k, 23 * k, 21 * k, 1.5 * k, rgb)
    elif kind == "remove":
        img.line(c, [(9 * k, 9 * k), (19 * k, 19 * k)], 2.2 * k, rgb)
        img.line(c, [(19 * k, 9 * k), (9 * k, 19 * k)], 2.2 * k, rgb)
    elif kind == "clear":
        for y in (8, 13, 18):
            img.rect(c, 5 * k, y * k, 15 * k, (y + 2) * k, rgb)
        img.line(c, [(17 * k, 14 * k), (19.5 * k, 17 * k), (24 * k, 10 * k)], 2 * k, rgb)
    return c


def main():
    for kind in KINDS:
        for state in img.STATES4:
            img.both("DownloadList", "bt_%s_%s.png" % (kind, state),
                     lambda s, kind=kind, state=state: glyph(kind, state, s))
    img.write_qrc()
    print("%d images written under %s" % (len(img.written), os.path.join(img.OUT, "images")), file=sys.stderr)


if __name__ == "__main__":
    main()
