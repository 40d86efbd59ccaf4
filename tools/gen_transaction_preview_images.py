#!/usr/bin/python3
"""Writes the pictures of the POS display page's preview into resources/Transaction and its
resource list UlvoTransactionPreview.qrc, at scale 1 and 2:
":/Transaction/images/<n>x/Icon/icon_thumb_camera_normal_l.png" (284 x 236), shown while no
snapshot is loaded, and "icon_thumb_camera_error_l.png", shown when the snapshot failed.
A camera outline in the middle of a plain plate (the preview's own background shows through);
the error picture adds a red sign. Drawn with the shapes of gen_gui_images.py; standard library
only."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import gen_gui_images as img  # noqa: E402

OUT = os.path.join(img.ROOT, "resources", "Transaction")
QRC = "UlvoTransactionPreview.qrc"
W, H = 284, 236
BODY = img.hexrgb("#A9B0B5")
LENS = img.hexrgb("#CACED3")
RED = img.hexrgb("#FA4B4B")
WHITE = img.hexrgb("#FFFFFF")


def camera(c, k, error):
    cx, cy = W / 2.0 * k, H / 2.0 * k
    img.rrect(c, cx - 46 * k, cy - 26 * k, cx + 30 * k, cy + 26 * k, 6 * k, BODY)
    img.polygon(c, [(cx + 30 * k, cy - 8 * k), (cx + 52 * k, cy - 22 * k), (cx + 52 * k, cy + 22 * k),
                    (cx + 30 * k, cy + 8 * k)], BODY)
    img.circle(c, cx - 8 * k, cy, 14 * k, LENS)
    img.circle(c, cx - 8 * k, cy, 7 * k, BODY)
    if error:
        img.circle(c, cx + 40 * k, cy + 28 * k, 16 * k, RED)
        img.rect(c, cx + 38 * k, cy + 18 * k, cx + 42 * k, cy + 31 * k, WHITE)
        img.rect(c, cx + 38 * k, cy + 34 * k, cx + 42 * k, cy + 38 * k, WHITE)


def main():
    files = []
    for scale in (1, 2):
        for name, error in (("normal", False), ("error", True)):
            c = img.Canvas(W * scale, H * scale)
            camera(c, scale, error)
            rel = "images/%dx/Icon/icon_thumb_camera_%s_l.png" % (scale, name)
            path = os.path.join(OUT, rel)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "wb") as f:
                f.write(img.png_bytes(c))
            files.append(rel)
    lines = ['<!DOCTYPE RCC><RCC version="1.0">', '<qresource prefix="/Transaction">']
    lines += ["  <file>%s</file>" % f for f in sorted(files)]
    lines += ["</qresource>", "</RCC>", ""]
    with open(os.path.join(OUT, QRC), "w") as f:
        f.write("\n".join(lines))
    print("%d preview images written under %s" % (len(files), OUT), file=sys.stderr)


if __name__ == "__main__":
    main()
