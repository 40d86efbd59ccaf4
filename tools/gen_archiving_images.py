#!/usr/bin/python3
"""Writes the Archiving app's images into resources/Archiving and its resource list
UlvoArchiving.qrc, at scale 1 and 2:
":/Archiving/images/<n>x/icon_thumb_onetime_<state>.png" (64 x 48), the state icon of a task
row: normal, disconnect, disable, fill_normal and fill_disable (a completed one-time task);
":/Archiving/images/<n>x/AppIcon/Archiving_<size>.png" and "BandwidthControl_<size>.png", the
app's and the bandwidth window's icons in the desktop's sizes (xs 16, s 24, m 32, l 64, xl 72).
The app icon is an archive box with an arrow into it on a rounded plate; the bandwidth icon a
speed gauge. Drawn with the shapes of gen_gui_images.py; standard library only."""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import gen_gui_images as img  # noqa: E402

OUT = os.path.join(img.ROOT, "resources", "Archiving")
QRC = "UlvoArchiving.qrc"
SIZES = {"xs": 16, "s": 24, "m": 32, "l": 64, "xl": 72}
WHITE = img.hexrgb("#FFFFFF")
PLATE = "#7A5C2E"


def archive_box(c, k, colour, alpha=255):
    """The box: a lid over a body with a handle slot."""
    img.rrect(c, 12 * k, 24 * k, 52 * k, 30 * k, 2 * k, colour, alpha)
    img.rrect(c, 15 * k, 31 * k, 49 * k, 52 * k, 2.5 * k, colour, alpha)


def arrow_down(c, k, colour):
    img.rect(c, 29 * k, 8 * k, 35 * k, 19 * k, colour)
    img.polygon(c, [(23 * k, 18 * k), (41 * k, 18 * k), (32 * k, 27 * k)], colour)


def app_icon(c, k):
    img.rrect(c, 2 * k, 2 * k, 62 * k, 62 * k, 13 * k, img.hexrgb(PLATE))
    archive_box(c, k, WHITE, 235)
    img.rrect(c, 26 * k, 36 * k, 38 * k, 40 * k, 2 * k, img.hexrgb(PLATE))
    arrow_down(c, k, img.hexrgb("#FFD54A"))


def bandwidth_icon(c, k):
    img.circle(c, 32 * k, 32 * k, 29 * k, img.hexrgb("#16808A"))
    # A gauge: an arc of ticks, a needle and its hub.
    for i in range(7):
        a = math.pi * (1.0 - i / 6.0)
        x, y = 32 + 18 * math.cos(a), 38 - 18 * math.sin(a)
        img.circle(c, x * k, y * k, 2.2 * k, WHITE)
    a = math.pi * 0.3
    img.line(c, [(32 * k, 38 * k), ((32 + 15 * math.cos(a)) * k, (38 - 15 * math.sin(a)) * k)], 3 * k,
             img.hexrgb("#FFD54A"))
    img.circle(c, 32 * k, 38 * k, 4 * k, WHITE)


STATE_RGB = {"normal": "#0079BC", "disconnect": "#FA4B4B", "disable": "#A9B0B5"}


def thumb(state, filled):
    """A task row's icon: the box in the state's colour; a completed task's box is filled."""
    def draw(c, k):
        colour = img.hexrgb(STATE_RGB[state])
        if filled:
            archive_box(c, k, colour)
            img.polygon(c, [(24 * k, 40 * k), (29 * k, 45 * k), (40 * k, 34 * k), (42 * k, 36 * k),
                            (29 * k, 49 * k), (22 * k, 42 * k)], WHITE)
        else:
            img.rrect(c, 12 * k, 24 * k, 52 * k, 30 * k, 2 * k, colour)
            img.rrect(c, 15 * k, 31 * k, 49 * k, 52 * k, 2.5 * k, colour)
            img.rrect(c, 18 * k, 34 * k, 46 * k, 49 * k, 1.5 * k, WHITE)
            img.rrect(c, 26 * k, 37 * k, 38 * k, 41 * k, 2 * k, colour)
            arrow_down(c, k, colour)
    return draw


THUMBS = [("normal", "normal", False), ("disconnect", "disconnect", False), ("disable", "disable", False),
          ("fill_normal", "normal", True), ("fill_disable", "disable", True)]


def write(rel, canvas, files):
    path = os.path.join(OUT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(img.png_bytes(canvas))
    files.append(rel)


def main():
    files = []
    for scale in (1, 2):
        for name, state, filled in THUMBS:
            # 64 x 48, the drawing centred on its 64 x 64 grid.
            w, h = 64 * scale, 48 * scale
            c = img.Canvas(w, h)
            square = img.Canvas(w, w)
            thumb(state, filled)(square, w / 64.0)
            top = (w - h) // 2
            for y in range(h):
                c.px[y] = list(square.px[y + top])
            write("images/%dx/icon_thumb_onetime_%s.png" % (scale, name), c, files)
        for base, draw in (("Archiving", app_icon), ("BandwidthControl", bandwidth_icon)):
            for suffix, size in SIZES.items():
                n = size * scale
                c = img.Canvas(n, n)
                draw(c, n / 64.0)
                write("images/%dx/AppIcon/%s_%s.png" % (scale, base, suffix), c, files)
    lines = ['<!DOCTYPE RCC><RCC version="1.0">', '<qresource prefix="/Archiving">']
    lines += ["  <file>%s</file>" % f for f in sorted(files)]
    lines += ["</qresource>", "</RCC>", ""]
    with open(os.path.join(OUT, QRC), "w") as f:
        f.write("\n".join(lines))
    print("%d archiving images written under %s" % (len(files), OUT), file=sys.stderr)


if __name__ == "__main__":
    main()
