#!/usr/bin/python3
"""Writes the images of the camera picker (camera groups, camera export) into resources/Camera and
their resource list resources/Camera/UlvoCameraGroup.qrc: the move arrows
":/Camera/images/<n>x/Patrol/icon_btn_right_<state>.png" and "..._left_<state>.png" (32 x 28;
normal, pressed, disabled) and the empty state ":/Camera/images/<n>x/Common/
icon_default_camera_group_xl.png" (200 x 160), at scale 1 and 2. Standard library only, with the
helpers of gen_gui_images.py."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import gen_gui_images as img  # noqa: E402

BUNDLE_DIR = os.path.join(img.ROOT, "resources", "Camera")
QRC = "UlvoCameraGroup.qrc"
STATE_COLORS = {"normal": ("#FFFFFF", "#8C9AA5", "#36434D"), "pressed": ("#D5E5EE", "#0079BC", "#005A8C"),
                "disabled": ("#F2F4F5", "#D4D4D4", "#B4BCC2")}


def arrow(s, direction, state):
    fill, border, glyph = (img.hexrgb(v) for v in STATE_COLORS[state])
    w, h = 32 * s, 28 * s
    c = img.Canvas(w, h)
    img.rrect(c, 0, 0, w, h, 3 * s, border)
    img.rrect(c, 1 * s, 1 * s, w - 1 * s, h - 1 * s, 2 * s, fill)
    cx, cy = w / 2.0, h / 2.0
    k = -1 if direction == "left" else 1
    img.line(c, [(cx - 5 * s * k, cy - 6 * s), (cx + 2 * s * k, cy), (cx - 5 * s * k, cy + 6 * s)], 2 * s, glyph)
    return c


def empty_group(s):
    """Two grey cameras over a dashed plate: a group without cameras yet."""
    w, h = 200 * s, 160 * s
    c = img.Canvas(w, h)
    grey, light = img.hexrgb("#B4BCC2"), img.hexrgb("#D4D9DD")
    img.rrect(c, 40 * s, 30 * s, 160 * s, 130 * s, 8 * s, light)
    for (x, y) in ((62, 56), (92, 82)):
        img.rrect(c, x * s, y * s, (x + 36) * s, (y + 24) * s, 4 * s, grey)
        img.polygon(c, [((x + 36) * s, (y + 8) * s), ((x + 48) * s, (y + 2) * s), ((x + 48) * s, (y + 22) * s),
                        ((x + 36) * s, (y + 16) * s)], grey)
    return c


def main():
    files = []

    def save(rel, canvas):
        path = os.path.join(BUNDLE_DIR, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(img.png_bytes(canvas))
        files.append(rel)

    for scale in (1, 2):
        for direction in ("right", "left"):
            for state in ("normal", "pressed", "disabled"):
                save("images/%dx/Patrol/icon_btn_%s_%s.png" % (scale, direction, state), arrow(scale, direction, state))
        save("images/%dx/Common/icon_default_camera_group_xl.png" % scale, empty_group(scale))
    lines = ['<!DOCTYPE RCC><RCC version="1.0">', '<qresource prefix="/Camera">']
    lines += ["  <file>%s</file>" % rel for rel in sorted(files)]
    lines += ["</qresource>", "</RCC>", ""]
    with open(os.path.join(BUNDLE_DIR, QRC), "w") as f:
        f.write("\n".join(lines))
    print("%d camera group images written under %s" % (len(files), BUNDLE_DIR), file=sys.stderr)


if __name__ == "__main__":
    main()
