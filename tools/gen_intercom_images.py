#!/usr/bin/python3
"""Writes the intercom log's type thumbnails into resources/Camera and their resource list
UlvoCameraIntercom.qrc: ":/Camera/images/<scale>x/Thumb/icon_intercom_calling_<k>.png" (a
doorbell call) and "icon_intercom_door_<k>.png" (every other entry), <k> "s" (48 x 48, the
narrow log panel) or "w" (64 x 48, the log tab), at scale 1 and 2. Drawn with the widget
library's generator; standard library only.

Each thumbnail is a card with a white glyph; the call's card is green and the door's grey-blue,
so a picture test can tell them apart by the top-left pixel.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_gui_images as g  # noqa: E402

OUT = os.path.join(g.ROOT, "resources", "Camera")
WHITE = (255, 255, 255)
CARD = {
    "icon_intercom_calling": g.hexrgb("#3A7D44"),
    "icon_intercom_door": g.hexrgb("#5B6F7D"),
}
SIZES = {"s": (48, 48), "w": (64, 48)}
SS = 2


def glyph(c, name, w, h, u):
    cx, cy = w / 2, h / 2
    if name == "icon_intercom_door":
        g.rect(c, cx - 9 * u, cy - 15 * u, cx + 9 * u, cy + 15 * u, WHITE)
        g.rect(c, cx - 7 * u, cy - 13 * u, cx + 7 * u, cy + 15 * u, CARD[name])
        g.circle(c, cx + 4 * u, cy + 1 * u, 1.5 * u, WHITE)
    else:
        # A bell: dome, rim and clapper.
        g.circle(c, cx, cy - 3 * u, 9 * u, WHITE)
        g.rect(c, cx - 9 * u, cy - 3 * u, cx + 9 * u, cy + 7 * u, WHITE)
        g.rrect(c, cx - 12 * u, cy + 6 * u, cx + 12 * u, cy + 9 * u, 1.5 * u, WHITE)
        g.circle(c, cx, cy + 12 * u, 2.5 * u, WHITE)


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
                rel = "images/%dx/Thumb/%s_%s.png" % (scale, name, kind)
                path = os.path.join(OUT, rel)
                os.makedirs(os.path.dirname(path), exist_ok=True)
                with open(path, "wb") as f:
                    f.write(g.png_bytes(thumbnail(name, kind, scale)))
                listing.append(rel)
    lines = ['<!DOCTYPE RCC><RCC version="1.0">', '<qresource prefix="/Camera">']
    lines += ["  <file>%s</file>" % p for p in sorted(listing)]
    lines += ["</qresource>", "</RCC>", ""]
    with open(os.path.join(OUT, "UlvoCameraIntercom.qrc"), "w") as f:
        f.write("\n".join(lines))


if __name__ == "__main__":
    main()
