#!/usr/bin/python3
"""Writes the I/O module app's images into resources/IOModule and its resource list
UlvoIOModule.qrc, at scale 1 and 2:
":/IOModule/images/<n>x/icon_thumb_io_module_<state>.png" (64 x 48), the state icon of a module
row: normal, disable and error;
":/IOModule/images/<n>x/AppIcon/IOModule_<size>.png", the app's icon in the desktop's sizes
(xs 16, s 24, m 32, l 64, xl 72).
The module is a terminal block: a box with a row of screw terminals and a status light. Drawn
with the shapes of gen_gui_images.py; standard library only."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import gen_gui_images as img  # noqa: E402

OUT = os.path.join(img.ROOT, "resources", "IOModule")
QRC = "UlvoIOModule.qrc"
SIZES = {"xs": 16, "s": 24, "m": 32, "l": 64, "xl": 72}
WHITE = img.hexrgb("#FFFFFF")
PLATE = "#4A5FA8"


def module(c, k, body, terminals, light):
    img.rrect(c, 10 * k, 18 * k, 54 * k, 48 * k, 4 * k, body)
    for i in range(4):
        x = 16 + i * 9
        img.circle(c, (x + 3) * k, 26 * k, 3 * k, terminals)
    img.rect(c, 14 * k, 34 * k, 50 * k, 36 * k, terminals)
    img.circle(c, 46 * k, 42 * k, 2.5 * k, light)


def app_icon(c, k):
    img.rrect(c, 2 * k, 2 * k, 62 * k, 62 * k, 13 * k, img.hexrgb(PLATE))
    module(c, k, WHITE, img.hexrgb(PLATE), img.hexrgb("#3CC13B"))


STATES = {"normal": ("#0079BC", "#3CC13B"), "disable": ("#A9B0B5", "#D9DBDB"), "error": ("#FA4B4B", "#FFD54A")}


def thumb(state):
    body, light = STATES[state]

    def draw(c, k):
        module(c, k, img.hexrgb(body), WHITE, img.hexrgb(light))
    return draw


def write(rel, canvas, files):
    path = os.path.join(OUT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(img.png_bytes(canvas))
    files.append(rel)


def main():
    files = []
    for scale in (1, 2):
        for state in STATES:
            w, h = 64 * scale, 48 * scale
            c = img.Canvas(w, h)
            square = img.Canvas(w, w)
            thumb(state)(square, w / 64.0)
            top = (w - h) // 2
            for y in range(h):
                c.px[y] = list(square.px[y + top])
            write("images/%dx/icon_thumb_io_module_%s.png" % (scale, state), c, files)
        for suffix, size in SIZES.items():
            n = size * scale
            c = img.Canvas(n, n)
            app_icon(c, n / 64.0)
            write("images/%dx/AppIcon/IOModule_%s.png" % (scale, suffix), c, files)
    lines = ['<!DOCTYPE RCC><RCC version="1.0">', '<qresource prefix="/IOModule">']
    lines += ["  <file>%s</file>" % f for f in sorted(files)]
    lines += ["</qresource>", "</RCC>", ""]
    with open(os.path.join(OUT, QRC), "w") as f:
        f.write("\n".join(lines))
    print("%d I/O module images written under %s" % (len(files), OUT), file=sys.stderr)


if __name__ == "__main__":
    main()
