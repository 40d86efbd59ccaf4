#!/usr/bin/python3
"""Writes the Add-ons app's images into resources/AddOns and its resource list UlvoAddOns.qrc,
at scale 1 and 2:
":/AddOns/images/<n>x/AppIcon/AddOns_<size>.png", the app's icon in the desktop's sizes
(xs 16, s 24, m 32, l 64, xl 72): a puzzle piece on a green plate;
":/AddOns/images/<n>x/Modules/<service>.png" (120 x 120), one package picture per add-on
service: a rounded plate in the service's colour with its own simple sign.
Drawn with the shapes of gen_gui_images.py; standard library only."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import gen_gui_images as img  # noqa: E402

OUT = os.path.join(img.ROOT, "resources", "AddOns")
QRC = "UlvoAddOns.qrc"
SIZES = {"xs": 16, "s": 24, "m": 32, "l": 64, "xl": 72}
WHITE = img.hexrgb("#FFFFFF")


def app_icon(c, k):
    green = img.hexrgb("#3F9C35")
    img.rrect(c, 2 * k, 2 * k, 62 * k, 62 * k, 13 * k, green)
    img.rect(c, 16 * k, 22 * k, 46 * k, 50 * k, WHITE)
    img.circle(c, 31 * k, 20 * k, 6 * k, WHITE)
    img.circle(c, 47 * k, 36 * k, 6 * k, WHITE)
    img.circle(c, 16 * k, 36 * k, 5 * k, green)


def plate(c, s, colour):
    img.rrect(c, 6 * s, 6 * s, 114 * s, 114 * s, 22 * s, img.hexrgb(colour))


def local_display(c, s):
    plate(c, s, "#2E7DB5")
    img.rrect(c, 24 * s, 30 * s, 96 * s, 78 * s, 5 * s, WHITE)
    img.rect(c, 30 * s, 36 * s, 90 * s, 72 * s, img.hexrgb("#1B4F75"))
    img.rect(c, 54 * s, 78 * s, 66 * s, 88 * s, WHITE)
    img.rect(c, 42 * s, 88 * s, 78 * s, 93 * s, WHITE)


def rigbook(c, s):
    plate(c, s, "#E07B1F")
    img.rrect(c, 28 * s, 24 * s, 92 * s, 96 * s, 6 * s, WHITE)
    img.circle(c, 60 * s, 52 * s, 16 * s, img.hexrgb("#E07B1F"))
    img.circle(c, 60 * s, 52 * s, 8 * s, WHITE)
    for y in (76, 84):
        img.rect(c, 40 * s, y * s, 80 * s, (y + 4) * s, img.hexrgb("#E07B1F"))


def cms(c, s):
    plate(c, s, "#5B4FA8")
    img.rrect(c, 46 * s, 20 * s, 74 * s, 44 * s, 4 * s, WHITE)
    for x in (22, 48, 74):
        img.rrect(c, x * s, 76 * s, (x + 24) * s, 98 * s, 4 * s, WHITE)
    img.rect(c, 58 * s, 44 * s, 62 * s, 62 * s, WHITE)
    img.rect(c, 32 * s, 60 * s, 88 * s, 64 * s, WHITE)
    for x in (32, 58, 84):
        img.rect(c, x * s, 62 * s, (x + 4) * s, 76 * s, WHITE)


def vd(c, s):
    plate(c, s, "#1F8A8A")
    for row in range(2):
        for col in range(2):
            x0, y0 = 24 + col * 38, 28 + row * 34
            img.rect(c, x0 * s, y0 * s, (x0 + 34) * s, (y0 + 30) * s, WHITE)


def joystick(c, s):
    plate(c, s, "#7A7F85")
    img.rrect(c, 26 * s, 76 * s, 94 * s, 96 * s, 8 * s, WHITE)
    img.rect(c, 56 * s, 40 * s, 64 * s, 78 * s, WHITE)
    img.circle(c, 60 * s, 34 * s, 14 * s, img.hexrgb("#D9382E"))


def axis_acs_ctrler(c, s):
    plate(c, s, "#B8860B")
    img.rrect(c, 36 * s, 20 * s, 84 * s, 100 * s, 4 * s, WHITE)
    img.rect(c, 42 * s, 26 * s, 78 * s, 94 * s, img.hexrgb("#8A6508"))
    img.circle(c, 70 * s, 62 * s, 5 * s, WHITE)


def transaction(c, s):
    plate(c, s, "#2F9E6E")
    img.rrect(c, 30 * s, 18 * s, 90 * s, 102 * s, 4 * s, WHITE)
    for y in (32, 46, 60, 74):
        img.rect(c, 40 * s, y * s, 80 * s, (y + 5) * s, img.hexrgb("#2F9E6E"))
    img.polygon(c, [(30 * s, 102 * s), (45 * s, 94 * s), (60 * s, 102 * s), (75 * s, 94 * s), (90 * s, 102 * s)],
                img.hexrgb("#2F9E6E"))


MODULES = {"LocalDisplay": local_display, "Rigbook": rigbook, "CMS": cms, "VD": vd, "Joystick": joystick,
           "AxisAcsCtrler": axis_acs_ctrler, "Transaction": transaction}


def write(rel, canvas, files):
    path = os.path.join(OUT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(img.png_bytes(canvas))
    files.append(rel)


def main():
    files = []
    for scale in (1, 2):
        for name, draw in MODULES.items():
            c = img.Canvas(120 * scale, 120 * scale)
            draw(c, scale)
            write("images/%dx/Modules/%s.png" % (scale, name), c, files)
        for suffix, size in SIZES.items():
            n = size * scale
            c = img.Canvas(n, n)
            app_icon(c, n / 64.0)
            write("images/%dx/AppIcon/AddOns_%s.png" % (scale, suffix), c, files)
    lines = ['<!DOCTYPE RCC><RCC version="1.0">', '<qresource prefix="/AddOns">']
    lines += ["  <file>%s</file>" % f for f in sorted(files)]
    lines += ["</qresource>", "</RCC>", ""]
    with open(os.path.join(OUT, QRC), "w") as f:
        f.write("\n".join(lines))
    print("%d Add-ons images written under %s" % (len(files), OUT), file=sys.stderr)


if __name__ == "__main__":
    main()
