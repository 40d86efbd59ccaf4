#!/usr/bin/python3
"""Writes the Client app's images into resources/Client and its resource list UlvoClient.qrc,
at scale 1 and 2:
":/Client/images/<n>x/pc.png" (240 x 200), a monitor with the client's live-view grid;
":/Client/images/<n>x/mobile.png" (278 x 306), a phone beside a QR-code-like square;
":/Client/images/<n>x/AppIcon/Client_<size>.png", the app's icon in the desktop's sizes
(xs 16, s 24, m 32, l 64, xl 72): a monitor with a download arrow on a blue plate.
Drawn with the shapes of gen_gui_images.py; standard library only."""
import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import gen_gui_images as img  # noqa: E402

OUT = os.path.join(img.ROOT, "resources", "Client")
QRC = "UlvoClient.qrc"
SIZES = {"xs": 16, "s": 24, "m": 32, "l": 64, "xl": 72}
WHITE = img.hexrgb("#FFFFFF")
DARK = img.hexrgb("#36434D")
BLUE = img.hexrgb("#0079BC")


def app_icon(c, k):
    img.rrect(c, 2 * k, 2 * k, 62 * k, 62 * k, 13 * k, img.hexrgb("#1F6FB2"))
    img.rrect(c, 10 * k, 12 * k, 54 * k, 42 * k, 3 * k, WHITE)
    img.rect(c, 28 * k, 42 * k, 36 * k, 48 * k, WHITE)
    img.rect(c, 20 * k, 48 * k, 44 * k, 52 * k, WHITE)
    img.rect(c, 29 * k, 17 * k, 35 * k, 30 * k, img.hexrgb("#1F6FB2"))
    img.polygon(c, [(23 * k, 28 * k), (41 * k, 28 * k), (32 * k, 38 * k)], img.hexrgb("#1F6FB2"))


def pc(c, s):
    img.rrect(c, 10 * s, 10 * s, 230 * s, 160 * s, 8 * s, DARK)
    img.rect(c, 18 * s, 18 * s, 222 * s, 150 * s, img.hexrgb("#1B2630"))
    for row in range(2):
        for col in range(2):
            x0 = 22 + col * 100
            y0 = 22 + row * 64
            img.rect(c, x0 * s, y0 * s, (x0 + 96) * s, (y0 + 60) * s, img.hexrgb("#4E6A80" if (row + col) % 2 else "#5F7F63"))
    img.rect(c, 105 * s, 160 * s, 135 * s, 182 * s, DARK)
    img.rrect(c, 70 * s, 182 * s, 170 * s, 192 * s, 4 * s, DARK)


def mobile(c, s):
    img.rrect(c, 20 * s, 30 * s, 130 * s, 280 * s, 14 * s, DARK)
    img.rect(c, 28 * s, 50 * s, 122 * s, 255 * s, img.hexrgb("#4E6A80"))
    img.circle(c, 75 * s, 267 * s, 6 * s, img.hexrgb("#8C9BAA"))
    img.rect(c, 150 * s, 90 * s, 266 * s, 206 * s, WHITE)
    rng = random.Random(21)
    cell = 8
    for gy in range(13):
        for gx in range(13):
            corner = (gx < 3 and gy < 3) or (gx > 9 and gy < 3) or (gx < 3 and gy > 9)
            if corner or rng.random() < 0.45:
                x0, y0 = 156 + gx * cell, 96 + gy * cell
                img.rect(c, x0 * s, y0 * s, (x0 + cell) * s, (y0 + cell) * s, DARK)


def write(rel, canvas, files):
    path = os.path.join(OUT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(img.png_bytes(canvas))
    files.append(rel)


def main():
    files = []
    for scale in (1, 2):
        for name, (w, h), draw in (("pc", (240, 200), pc), ("mobile", (278, 306), mobile)):
            c = img.Canvas(w * scale, h * scale)
            draw(c, scale)
            write("images/%dx/%s.png" % (scale, name), c, files)
        for suffix, size in SIZES.items():
            n = size * scale
            c = img.Canvas(n, n)
            app_icon(c, n / 64.0)
            write("images/%dx/AppIcon/Client_%s.png" % (scale, suffix), c, files)
    lines = ['<!DOCTYPE RCC><RCC version="1.0">', '<qresource prefix="/Client">']
    lines += ["  <file>%s</file>" % f for f in sorted(files)]
    lines += ["</qresource>", "</RCC>", ""]
    with open(os.path.join(OUT, QRC), "w") as f:
        f.write("\n".join(lines))
    print("%d Client images written under %s" % (len(files), OUT), file=sys.stderr)


if __name__ == "__main__":
    main()
