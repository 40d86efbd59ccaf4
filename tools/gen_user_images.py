#!/usr/bin/python3
"""Writes the picture of a desktop shortcut to a user whose own picture did not load,
":/User/images/<n>x/Default/icon_shortcut_user_error.png" (64 x 48), at scale 1 and 2, into
resources/User, and lists it in resources/User/UlvoUser.qrc beside the user app's other pictures.
A grey person on a light plate with the red error mark, as the camera shortcut's error picture
has. Standard library only, with the helpers of gen_gui_images.py."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import gen_gui_images as img  # noqa: E402

BUNDLE_DIR = os.path.join(img.ROOT, "resources", "User")
QRC = "UlvoUser.qrc"


def shortcut_error(scale):
    w, h = 64 * scale, 48 * scale
    k = float(scale)
    c = img.Canvas(w, h)
    img.rect(c, 0, 0, w, h, img.hexrgb("#CACED3"))
    grey = img.hexrgb("#8A9199")
    img.circle(c, 30 * k, 17 * k, 6 * k, grey)
    img.rrect(c, 19 * k, 25 * k, 41 * k, 37 * k, 6 * k, grey)
    img.circle(c, 42 * k, 34 * k, 6 * k, img.hexrgb("#FA4B4B"))
    img.rect(c, 41 * k, 30.5 * k, 43 * k, 35 * k, img.hexrgb("#FFFFFF"))
    img.rect(c, 41 * k, 36 * k, 43 * k, 38 * k, img.hexrgb("#FFFFFF"))
    return c


def main():
    files = []
    for scale in (1, 2):
        rel = "images/%dx/Default/icon_shortcut_user_error.png" % scale
        path = os.path.join(BUNDLE_DIR, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(img.png_bytes(shortcut_error(scale)))
        files.append(rel)
    # The list holds the app's other pictures too: add what is missing, in order.
    qrc = os.path.join(BUNDLE_DIR, QRC)
    with open(qrc) as f:
        lines = f.read().splitlines()
    listed = [line.strip()[len("<file>"):-len("</file>")] for line in lines if line.strip().startswith("<file>")]
    listed = sorted(set(listed) | set(files))
    out = ['<!DOCTYPE RCC><RCC version="1.0">', '<qresource prefix="/User">']
    out += ["  <file>%s</file>" % rel for rel in listed]
    out += ["</qresource>", "</RCC>", ""]
    with open(qrc, "w") as f:
        f.write("\n".join(out))
    print("%d user images written under %s" % (len(files), BUNDLE_DIR), file=sys.stderr)


if __name__ == "__main__":
    main()
