#!/usr/bin/env python3
"""Checks two colour screenshots (raw RGB, width x height) for the recording player's window
and a changing picture in its video area. The player is found by the blue top border of an
active window below the row min_top (the window it opened from lies above it); its video
area is the window's left part under the title bar, beside the playlist.
Usage: screen-player.py first second width height min_top
Exit 2 when no player window is on the screen, 1 when its video area holds no changing picture."""
import sys

BORDER = (45, 163, 255)
first, second = (open(p, "rb").read() for p in sys.argv[1:3])
w, h, min_top = (int(v) for v in sys.argv[3:6])


def pixel(data, x, y):
    i = (y * w + x) * 3
    return data[i], data[i + 1], data[i + 2]


def gray(data, x, y):
    r, g, b = pixel(data, x, y)
    return (r * 299 + g * 587 + b * 114) // 1000


def border_row(y):
    """The span of the longest run of border colour on row y, or None."""
    best, start = None, None
    for x in range(w + 1):
        on = x < w and all(abs(c - k) < 12 for c, k in zip(pixel(first, x, y), BORDER))
        if on and start is None:
            start = x
        elif not on and start is not None:
            if best is None or x - start > best[1] - best[0]:
                best = (start, x)
            start = None
    return best


window = None
for y in range(max(0, min_top), h - 200):
    span = border_row(y)
    if span and span[1] - span[0] >= 400:
        window = (span[0], y, span[1])
        break
if window is None:
    print("no player window below row %d" % min_top)
    sys.exit(2)
left, top, right = window
# The video area lies under the title bar (about 60 px) and left of the playlist (260 px);
# the margins keep the frame, the section title and the slider out.
x0, x1 = left + 30, max(left + 60, right - 290)
y0, y1 = min(h - 10, top + 80), min(h - 10, top + 440)
tile = 10
tiles = changing = 0
for ty in range(y0, y1 - tile + 1, tile):
    for tx in range(x0, x1 - tile + 1, tile):
        diff = 0
        values = []
        for y in range(ty, ty + tile, 2):
            for x in range(tx, tx + tile, 2):
                a = gray(first, x, y)
                diff += abs(a - gray(second, x, y))
                values.append(a)
        mean = sum(values) / len(values)
        spread = (sum((v - mean) ** 2 for v in values) / len(values)) ** 0.5
        tiles += 1
        if spread > 6 and diff / len(values) > 2:
            changing += 1
print("player window at x %d..%d, top %d; %d of %d picture tiles of its video area change"
      % (left, right, top, changing, tiles))
# A playing recording moves in many places; a paused, grey or frozen area in none or few.
if changing < max(8, tiles // 50):
    sys.exit(1)
