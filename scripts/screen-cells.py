#!/usr/bin/env python3
"""Checks two grey screenshots (raw 8-bit, width x height) for the live view's four video
cells: parts of the screen with detail that changes between the two, spread over the four
quarters of an area that spans most of the screen. Usage: screen-cells.py first second width height."""
import sys
first, second = (open(p, "rb").read() for p in sys.argv[1:3])
w, h = int(sys.argv[3]), int(sys.argv[4])
tile = 50
changed = []
for ty in range(h // tile):
    for tx in range(w // tile):
        diff = 0
        values = []
        for y in range(ty * tile, (ty + 1) * tile, 5):
            row = y * w
            for x in range(tx * tile, (tx + 1) * tile, 5):
                a, b = first[row + x], second[row + x]
                diff += abs(a - b)
                values.append(a)
        mean = sum(values) / len(values)
        spread = (sum((v - mean) ** 2 for v in values) / len(values)) ** 0.5
        # A picture has detail, and the demo's clips move.
        if spread > 6 and diff / len(values) > 2:
            changed.append((tx, ty))
if not changed:
    print("no part of the screen holds a changing picture")
    sys.exit(1)
# The four cells of the default layout fill the quarters of the area where pictures change;
# a single playing cell (or a ticking clock beside it) leaves quarters without them.
xs = [t[0] for t in changed]
ys = [t[1] for t in changed]
x0, x1, y0, y1 = min(xs), max(xs) + 1, min(ys), max(ys) + 1
mid_x, mid_y = (x0 + x1) / 2, (y0 + y1) / 2
moving = set(changed)
quarters = []
for right in (False, True):
    for lower in (False, True):
        cols = [x for x in range(x0, x1) if (x + 0.5 >= mid_x) == right]
        rows = [y for y in range(y0, y1) if (y + 0.5 >= mid_y) == lower]
        area = max(1, len(cols) * len(rows))
        quarters.append(sum((x, y) in moving for x in cols for y in rows) / area)
print("changing picture tiles: %d; share in each quarter of their area: %s"
      % (len(changed), ", ".join("%.0f%%" % (q * 100) for q in quarters)))
# One playing cell alone fills its own quarters too: the four cells together span more
# than half the screen's width and 40 % of its height.
span = ((x1 - x0) * tile / w, (y1 - y0) * tile / h)
print("their area spans %.0f%% of the screen's width and %.0f%% of its height" % (span[0] * 100, span[1] * 100))
# A cell whose clip is mostly still (colour bars with a moving line) changes in few tiles, so
# a quarter counts with a sixth of its tiles changing; a grey or offline cell has none.
if span[0] < 0.5 or span[1] < 0.4 or min(quarters) < 0.15:
    print("fewer than four video cells show changing pictures")
    sys.exit(1)
