#!/usr/bin/python3
"""Writes the fallback thumbnails of the camera window's rows and cells into resources/Camera and
their resource list resources/Camera/UlvoCameraList.qrc: ":/Camera/images/<n>x/Default/
icon_thumb_camera_error.png" and "..._disabled.png" (64 x 48, the list rows) and their "_l" forms
(160 x 120, the thumbnail cells), at scale 1 and 2. A grey camera on a light plate; the error form
carries a red mark. Standard library only, with the helpers of gen_gui_images.py."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import gen_gui_images as img  # noqa: E402

BUNDLE_DIR = os.path.join(img.ROOT, "resources", "Camera")
QRC = "UlvoCameraList.qrc"


def thumb(c, w, h, error):
    img.rect(c, 0, 0, w, h, img.hexrgb("#CACED3"))
    k = h / 48.0
    cx, cy = w / 2.0, h / 2.0
    grey = img.hexrgb("#8A9199")
    img.rrect(c, cx - 14 * k, cy - 8 * k, cx + 8 * k, cy + 8 * k, 3 * k, grey)
    img.polygon(c, [(cx + 8 * k, cy - 3 * k), (cx + 16 * k, cy - 8 * k), (cx + 16 * k, cy + 8 * k),
                    (cx + 8 * k, cy + 3 * k)], grey)
    if error:
        img.circle(c, cx + 12 * k, cy + 10 * k, 6 * k, img.hexrgb("#FA4B4B"))
        img.rect(c, cx + 11 * k, cy + 6.5 * k, cx + 13 * k, cy + 11 * k, img.hexrgb("#FFFFFF"))
        img.rect(c, cx + 11 * k, cy + 12 * k, cx + 13 * k, cy + 14 * k, img.hexrgb("#FFFFFF"))
    else:
        img.line(c, [(cx - 16 * k, cy - 12 * k), (cx + 18 * k, cy + 12 * k)], 2.5 * k, img.hexrgb("#6B7279"))


def main():
    files = []
    for scale in (1, 2):
        for suffix, (w, h) in (("", (64, 48)), ("_l", (160, 120))):
            for kind in ("error", "disabled"):
                c = img.Canvas(w * scale, h * scale)
                thumb(c, w * scale, h * scale, kind == "error")
                rel = "images/%dx/Default/icon_thumb_camera_%s%s.png" % (scale, kind, suffix)
                path = os.path.join(BUNDLE_DIR, rel)
                os.makedirs(os.path.dirname(path), exist_ok=True)
                with open(path, "wb") as f:
                    f.write(img.png_bytes(c))
                files.append(rel)
    lines = ['<!DOCTYPE RCC><RCC version="1.0">', '<qresource prefix="/Camera">']
    lines += ["  <file>%s</file>" % rel for rel in sorted(files)]
    lines += ["</qresource>", "</RCC>", ""]
    with open(os.path.join(BUNDLE_DIR, QRC), "w") as f:
        f.write("\n".join(lines))
    print("%d camera list images written under %s" % (len(files), BUNDLE_DIR), file=sys.stderr)


if __name__ == "__main__":
    main()
