#!/usr/bin/python3
"""Writes the System app's images into resources/System and its resource list UlvoSystem.qrc,
at scale 1 and 2:
":/System/images/<n>x/Info/NormalThermal.png" and "OverTempThermal.png" (16 x 16), the
thermometer beside the information tab's thermal status, green and orange;
":/System/images/<n>x/Network/<lan|bond>_<connected|disconnected>.png" (64 x 48), the network tab's
interface icons: a port socket, or two joined, blue when linked and grey when not;
":/System/images/<n>x/AppIcon/System_<size>.png", the app's icon in the desktop's sizes
(xs 16, s 24, m 32, l 64, xl 72): a recorder front with its drive bays on a slate plate.
Drawn with the shapes of gen_gui_images.py; standard library only."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import gen_gui_images as img  # noqa: E402

OUT = os.path.join(img.ROOT, "resources", "System")
QRC = "UlvoSystem.qrc"
SIZES = {"xs": 16, "s": 24, "m": 32, "l": 64, "xl": 72}
WHITE = img.hexrgb("#FFFFFF")
PLATE = "#3D5266"


def app_icon(c, k):
    img.rrect(c, 2 * k, 2 * k, 62 * k, 62 * k, 13 * k, img.hexrgb(PLATE))
    img.rrect(c, 10 * k, 14 * k, 54 * k, 50 * k, 4 * k, WHITE)
    for i in range(4):
        x = 14 + i * 9.5
        img.rect(c, x * k, 19 * k, (x + 7) * k, 38 * k, img.hexrgb("#8C9BAA"))
        img.circle(c, (x + 3.5) * k, 34 * k, 1.5 * k, img.hexrgb("#3CC13B"))
    img.rect(c, 14 * k, 42 * k, 50 * k, 45 * k, img.hexrgb("#8C9BAA"))


def thermometer(colour):
    def draw(c, k):
        rgb = img.hexrgb(colour)
        img.rrect(c, 26 * k, 6 * k, 38 * k, 44 * k, 6 * k, rgb)
        img.circle(c, 32 * k, 48 * k, 11 * k, rgb)
        img.rect(c, 30 * k, 14 * k, 34 * k, 44 * k, WHITE, 200)
        img.circle(c, 32 * k, 48 * k, 5 * k, WHITE, 200)
    return draw


def socket(c, k, x0, colour):
    rgb = img.hexrgb(colour)
    img.rrect(c, x0 * k, 10 * k, (x0 + 26) * k, 38 * k, 3 * k, rgb)
    img.rect(c, (x0 + 5) * k, 16 * k, (x0 + 21) * k, 28 * k, WHITE)
    img.rect(c, (x0 + 9) * k, 28 * k, (x0 + 17) * k, 32 * k, WHITE)


def interface(kind, colour):
    def draw(c, k):
        if kind == "lan":
            socket(c, k, 19, colour)
        else:
            socket(c, k, 4, colour)
            socket(c, k, 34, colour)
            img.rect(c, 30 * k, 22 * k, 34 * k, 26 * k, img.hexrgb(colour))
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
        for name, colour in (("NormalThermal", "#1CA600"), ("OverTempThermal", "#FF7F00")):
            n = 16 * scale
            c = img.Canvas(n, n)
            thermometer(colour)(c, n / 64.0)
            write("images/%dx/Info/%s.png" % (scale, name), c, files)
        for kind in ("lan", "bond"):
            for state, colour in (("connected", "#0079BC"), ("disconnected", "#A9B0B5")):
                c = img.Canvas(64 * scale, 48 * scale)
                interface(kind, colour)(c, float(scale))
                write("images/%dx/Network/%s_%s.png" % (scale, kind, state), c, files)
        for suffix, size in SIZES.items():
            n = size * scale
            c = img.Canvas(n, n)
            app_icon(c, n / 64.0)
            write("images/%dx/AppIcon/System_%s.png" % (scale, suffix), c, files)
    lines = ['<!DOCTYPE RCC><RCC version="1.0">', '<qresource prefix="/System">']
    lines += ["  <file>%s</file>" % f for f in sorted(files)]
    lines += ["</qresource>", "</RCC>", ""]
    with open(os.path.join(OUT, QRC), "w") as f:
        f.write("\n".join(lines))
    print("%d System images written under %s" % (len(files), OUT), file=sys.stderr)


if __name__ == "__main__":
    main()
