#!/usr/bin/python3
"""Writes the joystick settings images into resources/Joystick and its resource list
UlvoJoystick.qrc: ":/Joystick/images/<scale>x/Panel/..." at scale 1 and 2, drawn with the
widget library's generator.

The device pictures are plain shapes: the base disc and its knob, the two twist arrows,
one rounded key per button in three states (normal grey, pressed blue, hover light) with
a row of dots giving its number (L and R keys carry a bar), and the axis bars (an empty
groove and a blue fill, one per side, the fill darkest next to the centre line).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_gui_images as g  # noqa: E402

SS = 2
KEY_RGB = {"normal": g.hexrgb("#5B636B"), "pressed": g.hexrgb("#0086E5"), "hover": g.hexrgb("#7A848D")}
WHITE = (255, 255, 255)
BUTTONS = [("J_%d" % i, 68, 44, i) for i in range(1, 5)] + [("num_%d" % i, 48, 48, i) for i in range(1, 11)] + \
          [("num_L", 48, 48, "L"), ("num_R", 48, 48, "R")]


def controller(s):
    n = 194 * s
    c = g.Canvas(n, n)
    g.circle(c, n / 2, n / 2, n / 2 - s, g.hexrgb("#2E3338"))
    g.ring(c, n / 2, n / 2, n / 2 - 6 * s, 2 * s, g.hexrgb("#4C545C"))
    return c


def knob(s):
    n = 82 * s
    c = g.Canvas(n, n)
    g.circle(c, n / 2, n / 2, n / 2 - s, g.hexrgb("#8C959E"))
    g.circle(c, n / 2, n / 2, n / 2 - 10 * s, g.hexrgb("#A9B1B8"))
    return c


def arrow(s, left):
    w, h = 55 * s, 111 * s
    c = g.Canvas(w, h)
    x0, x1 = (w * 0.55, w * 0.8) if left else (w * 0.2, w * 0.45)
    g.rect(c, x0, h * 0.25, x1, h * 0.75, g.hexrgb("#00CCFF"))
    tip = [(x0 - 8 * s, h * 0.25), (x1 + 8 * s, h * 0.25), ((x0 + x1) / 2, h * 0.08)] if left else \
          [(x0 - 8 * s, h * 0.75), (x1 + 8 * s, h * 0.75), ((x0 + x1) / 2, h * 0.92)]
    g.polygon(c, tip, g.hexrgb("#00CCFF"))
    return c


def key(s, w, h, mark, state):
    c = g.Canvas(w * s, h * s)
    g.rrect(c, s, s, w * s - s, h * s - s, 8 * s, KEY_RGB[state])
    cx, cy = w * s / 2, h * s / 2
    if isinstance(mark, int):
        # Up to five dots a row, two rows for six to ten.
        rows = [min(mark, 5), mark - 5] if mark > 5 else [mark]
        for r, count in enumerate(rows):
            y = cy + (r - (len(rows) - 1) / 2) * 6 * s
            for i in range(count):
                g.circle(c, cx + (i - (count - 1) / 2) * 6 * s, y, 2 * s, WHITE)
    else:
        x = cx - 6 * s if mark == "L" else cx + 2 * s
        g.rect(c, x, cy - 7 * s, x + 4 * s, cy + 7 * s, WHITE)
    return c


def bar(s, side, fill):
    w, h = 199 * s, 24 * s
    c = g.Canvas(w, h)
    groove = g.hexrgb("#3A4046")
    g.rect(c, 0, h * 0.3, w, h * 0.7, groove)
    if fill:
        # The fill is brightest at the outer end; the centre line is on the right of the
        # left half and on the left of the right half.
        for x in range(w):
            t = x / (w - 1) if side == "L" else 1 - x / (w - 1)
            rgb = tuple(int(a + (b - a) * (1 - t)) for a, b in zip(g.hexrgb("#0086E5"), g.hexrgb("#00CCFF")))
            g.rect(c, x, h * 0.3, x + 1, h * 0.7, rgb)
    return c


def main():
    listing = []

    def save(rel, canvas):
        g.save_bundle("Joystick", rel, g.png_bytes(canvas), listing)

    for s in (1, 2):
        folder = "%dx/Panel/" % s
        save(folder + "controller.png", controller(s))
        save(folder + "controller_inner.png", knob(s))
        save(folder + "director_L.png", arrow(s, True))
        save(folder + "director_R.png", arrow(s, False))
        for name, w, h, mark in BUTTONS:
            for state in ("normal", "pressed", "hover"):
                save(folder + "joystick_btn_%s_%s.png" % (name, state), key(s, w, h, mark, state))
        save(folder + "xyz_bar_empty_l.png", bar(s, "L", False))
        save(folder + "xyz_bar_empty_r.png", bar(s, "R", False))
        save(folder + "xyz_bar_fill_L.png", bar(s, "L", True))
        save(folder + "xyz_bar_fill_R.png", bar(s, "R", True))
    g.write_bundle_qrc("Joystick", "UlvoJoystick.qrc", listing)


if __name__ == "__main__":
    main()
