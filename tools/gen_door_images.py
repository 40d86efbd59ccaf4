#!/usr/bin/python3
"""Writes the door log thumbnails into resources/DoorView and its resource list
UlvoDoorView.qrc: ":/DoorView/images/<scale>x/<name>_s.png" (48 x 48, the narrow log panel)
and "<name>_w.png" (64 x 48, the log window) at scale 1 and 2, for a door, an access
controller, a person without photo and an anonymous person. Drawn with the widget
library's generator.

Each thumbnail is a grey-blue card with a white glyph; the glyphs differ in shape and the
card's colour differs per name, so a picture test can tell them apart by the top-left pixel.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_gui_images as g  # noqa: E402

OUT = os.path.join(g.ROOT, "resources", "DoorView")
WHITE = (255, 255, 255)
CARD = {
    "icon_thumb_door": g.hexrgb("#5B6F7D"),
    "icon_thumb_access_controller": g.hexrgb("#4E6272"),
    "icon_thumb_default_photo": g.hexrgb("#7A8C99"),
    "icon_thumb_default_anonymous": g.hexrgb("#6B7C88"),
}
SIZES = {"s": (48, 48), "w": (64, 48)}
SS = 2


def glyph(c, name, w, h, u):
    cx, cy = w / 2, h / 2
    if name == "icon_thumb_door":
        g.rect(c, cx - 9 * u, cy - 15 * u, cx + 9 * u, cy + 15 * u, WHITE)
        g.rect(c, cx - 7 * u, cy - 13 * u, cx + 7 * u, cy + 15 * u, CARD[name])
        g.circle(c, cx + 4 * u, cy + 1 * u, 1.5 * u, WHITE)
    elif name == "icon_thumb_access_controller":
        g.rrect(c, cx - 10 * u, cy - 14 * u, cx + 10 * u, cy + 14 * u, 3 * u, WHITE)
        for row in range(3):
            for col in range(3):
                g.circle(c, cx + (col - 1) * 5 * u, cy + (row - 1) * 5 * u + 3 * u, 1.4 * u, CARD[name])
    else:
        g.circle(c, cx, cy - 5 * u, 7 * u, WHITE)
        g.rrect(c, cx - 12 * u, cy + 4 * u, cx + 12 * u, cy + 18 * u, 6 * u, WHITE)
        if name == "icon_thumb_default_anonymous":
            g.rect(c, cx - 8 * u, cy - 7 * u, cx + 8 * u, cy - 4 * u, CARD[name])


def thumbnail(name, kind, scale):
    w, h = SIZES[kind]
    c = g.Canvas(w * scale, h * scale)
    c.shape(lambda x, y: True, CARD[name], 255, SS)
    glyph(c, name, w * scale, h * scale, scale * (0.8 if kind == "s" else 0.9))
    return c


def main():
    listing = []
    for scale in (1, 2):
        for name in sorted(CARD):
            for kind in SIZES:
                rel = "%dx/%s_%s.png" % (scale, name, kind)
                path = os.path.join(OUT, "images", rel)
                os.makedirs(os.path.dirname(path), exist_ok=True)
                with open(path, "wb") as f:
                    f.write(g.png_bytes(thumbnail(name, kind, scale)))
                listing.append("images/" + rel)
    lines = ['<!DOCTYPE RCC><RCC version="1.0">', '<qresource prefix="/DoorView">']
    lines += ["  <file>%s</file>" % p for p in sorted(listing)]
    lines += ["</qresource>", "</RCC>", ""]
    with open(os.path.join(OUT, "UlvoDoorView.qrc"), "w") as f:
        f.write("\n".join(lines))


if __name__ == "__main__":
    main()
