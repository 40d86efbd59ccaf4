#!/usr/bin/python3
"""Writes the recording player's images into resources/RecordingPlayer and its resource list
UlvoRecordingPlayer.qrc: the clip handles of the clip download window's bar,
":/RecordingPlayer/images/<scale>x/ClipsDownload/clip_left_normal.png" and
"clip_right_normal.png" (6 x 22, the bar's height less its border) at scale 1 and 2. Drawn
with the widget library's generator.

A handle is a dark blue rounded grip with two light grooves; the left one is rounded on its
left side and the right one on its right side, so the clip reads as a bracket.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_gui_images as g  # noqa: E402

OUT = os.path.join(g.ROOT, "resources", "RecordingPlayer")
GRIP = g.hexrgb("#2E6E9E")
GROOVE = g.hexrgb("#D8E6F0")
W, H = 6, 22


def handle(side, scale):
    w, h = W * scale, H * scale
    c = g.Canvas(w, h)
    rad = 2.5 * scale
    # A rounded box widened past the straight edge rounds one side only.
    if side == "left":
        g.rrect(c, 0, 0, w + rad, h, rad, GRIP)
    else:
        g.rrect(c, -rad, 0, w, h, rad, GRIP)
    for k in (-1, 1):
        y = h / 2 + k * 2.5 * scale
        g.rect(c, 1.5 * scale, y - 0.5 * scale, w - 1.5 * scale, y + 0.5 * scale, GROOVE)
    return c


def main():
    listing = []
    for scale in (1, 2):
        for side in ("left", "right"):
            rel = "images/%dx/ClipsDownload/clip_%s_normal.png" % (scale, side)
            path = os.path.join(OUT, rel)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "wb") as f:
                f.write(g.png_bytes(handle(side, scale)))
            listing.append(rel)
    lines = ['<!DOCTYPE RCC><RCC version="1.0">', '<qresource prefix="/RecordingPlayer">']
    lines += ["  <file>%s</file>" % p for p in sorted(listing)]
    lines += ["</qresource>", "</RCC>", ""]
    with open(os.path.join(OUT, "UlvoRecordingPlayer.qrc"), "w") as f:
        f.write("\n".join(lines))


if __name__ == "__main__":
    main()
