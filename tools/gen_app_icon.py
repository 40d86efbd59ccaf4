#!/usr/bin/python3
"""Writes the program's icon for the desktop menu, in the sizes of the hicolor icon theme,
into resources/desktop/icons/<n>x<n>/tarnwatch-client.png, with the drawing helpers of
gen_gui_images.py: a camera lens with a recording dot on a rounded square."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import gen_gui_images as img  # noqa: E402

OUT = os.path.join(img.ROOT, "resources", "desktop", "icons")
NAME = "tarnwatch-client.png"
SIZES = (16, 24, 32, 48, 64, 128, 256)


def draw(n):
    c = img.Canvas(n, n)
    k = n / 64.0
    img.rrect(c, 2 * k, 2 * k, 62 * k, 62 * k, 12 * k, img.hexrgb("#1f3b57"))
    img.circle(c, 30 * k, 34 * k, 19 * k, img.hexrgb("#e8eef4"))
    img.circle(c, 30 * k, 34 * k, 13 * k, img.hexrgb("#16293d"))
    img.ring(c, 30 * k, 34 * k, 8 * k, 2.5 * k, img.hexrgb("#5ba8eb"))
    img.circle(c, 26 * k, 30 * k, 3 * k, img.hexrgb("#ffffff"), 200)
    img.circle(c, 51 * k, 13 * k, 6 * k, img.hexrgb("#e04a3f"))
    return c


def main():
    for n in SIZES:
        folder = os.path.join(OUT, "%dx%d" % (n, n))
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, NAME), "wb") as f:
            f.write(img.png_bytes(draw(n)))
    print("%d icons written under %s" % (len(SIZES), OUT), file=sys.stderr)


if __name__ == "__main__":
    main()
