#!/usr/bin/python3
"""Writes the e-map item icons into resources/Emap and its resource list UlvoEmap.qrc:
":/Emap/images/<scale>x/ItemIcon/<set>/icon_emap_<kind><direction><state>.png" for the
small (A, 20 x 20) and large (B, 40 x 40) icon sets at scale 1 and 2, 63 files a folder,
with the disconnected badge of each set (11 x 11 and 22 x 22), the default map picture
":/Emap/images/<scale>x/Default/icon_default_emap_xl.png" (160 x 120) and the picture of a desktop
shortcut to a map whose own picture did not load, "icon_shortcut_emap_error.png" (64 x 48). Drawn
with the widget library's generator.

Every icon is a disc in the state's colour (normal blue, selected orange, disabled grey,
alert red) with a white glyph of its kind; a camera's disc carries a wedge pointing in
its direction. The disc's centre pixel always shows the state colour.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_gui_images as g  # noqa: E402

OUT = os.path.join(g.ROOT, "resources", "Emap")
STATE_RGB = {"normal": g.hexrgb("#0079BC"), "selected": g.hexrgb("#F28A00"),
             "disabled": g.hexrgb("#8C9AA5"), "alert": g.hexrgb("#E53935")}
WHITE = (255, 255, 255)
DIRECTIONS = ["_west", "_west_north", "_north", "_east_north", "_east", "_east_south", "_south", "_west_south"]
ALL_STATES = ("normal", "selected", "disabled", "alert")
KINDS = {
    "fisheye": ALL_STATES, "intercom": ALL_STATES, "di_port": ALL_STATES, "do_port": ALL_STATES,
    "map": ("normal", "selected"), "door": ALL_STATES,
    "io_module": ALL_STATES, "pos": ALL_STATES,
}
ICON_SIZE = {"A": 20, "B": 40}
OVERLAY_SIZE = {"A": 11, "B": 22}
SS = 2


def circle(c, cx, cy, r, rgb):
    c.shape(lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r, rgb, 255, SS)


def rect(c, x0, y0, x1, y1, rgb):
    c.shape(lambda x, y: x0 <= x < x1 and y0 <= y < y1, rgb, 255, SS)


def ring(c, cx, cy, r, width, rgb):
    c.shape(lambda x, y: abs(math.hypot(x - cx, y - cy) - r) <= width / 2, rgb, 255, SS)


def glyph(c, kind, n, u):
    """A small white mark of the kind, around the centre but leaving it free."""
    m = n / 2
    if kind in ("cam", "fisheye", "intercom"):
        rect(c, m - 6 * u, m - 6 * u, m + 4 * u, m - 4 * u, WHITE)
        if kind == "fisheye":
            ring(c, m, m, 5.5 * u, 1.2 * u, WHITE)
        if kind == "intercom":
            rect(c, m - 1 * u, m + 4 * u, m + 1 * u, m + 7 * u, WHITE)
    elif kind in ("di_port", "do_port"):
        rect(c, m - 6 * u, m + 4 * u, m + 6 * u, m + 6 * u, WHITE)
        if kind == "di_port":
            rect(c, m - 6 * u, m - 6 * u, m - 4 * u, m + 6 * u, WHITE)
        else:
            rect(c, m + 4 * u, m - 6 * u, m + 6 * u, m + 6 * u, WHITE)
    elif kind == "map":
        ring(c, m, m, 6 * u, 1.5 * u, WHITE)
    elif kind == "door":
        rect(c, m - 5 * u, m - 7 * u, m - 3 * u, m + 7 * u, WHITE)
        rect(c, m + 3 * u, m - 7 * u, m + 5 * u, m + 7 * u, WHITE)
    elif kind == "io_module":
        for dx in (-5, 3):
            for dy in (-5, 3):
                rect(c, m + dx * u, m + dy * u, m + (dx + 2) * u, m + (dy + 2) * u, WHITE)
    elif kind == "pos":
        rect(c, m - 6 * u, m - 6 * u, m + 6 * u, m - 4 * u, WHITE)
        rect(c, m - 6 * u, m + 4 * u, m + 6 * u, m + 6 * u, WHITE)


def icon(icon_set, scale, kind, direction, state):
    n = ICON_SIZE[icon_set] * scale
    u = n / 24.0
    c = g.Canvas(n, n)
    circle(c, n / 2, n / 2, n / 2 - 0.5 * u, WHITE)
    circle(c, n / 2, n / 2, n / 2 - 2 * u, STATE_RGB[state])
    glyph(c, kind, n, u)
    if direction is not None:
        # A wedge from the disc's edge toward the camera's direction (0 west, counter-clockwise
        # in 45 degree steps: 2 north, 4 east, 6 south).
        angle = math.pi - direction * math.pi / 4
        tip = (n / 2 + math.cos(angle) * (n / 2 - 2.5 * u), n / 2 - math.sin(angle) * (n / 2 - 2.5 * u))
        side = 4 * u
        base = (n / 2 + math.cos(angle) * (n / 2 - 7 * u), n / 2 - math.sin(angle) * (n / 2 - 7 * u))
        pts = [tip, (base[0] - math.sin(angle) * side, base[1] - math.cos(angle) * side),
               (base[0] + math.sin(angle) * side, base[1] + math.cos(angle) * side)]
        g.polygon(c, pts, WHITE)
    return c


def overlay(icon_set, scale):
    n = OVERLAY_SIZE[icon_set] * scale
    c = g.Canvas(n, n)
    circle(c, n / 2, n / 2, n / 2, WHITE)
    circle(c, n / 2, n / 2, n / 2 - scale, g.hexrgb("#E53935"))
    rect(c, n * 0.25, n * 0.42, n * 0.75, n * 0.58, WHITE)
    return c


def default_map(scale):
    """The picture an e-map view shows while it has no map: a grey folded plan."""
    w, h = 160 * scale, 120 * scale
    c = g.Canvas(w, h)
    grey, light = g.hexrgb("#B0BAC2"), g.hexrgb("#DDE3E8")
    g.polygon(c, [(20 * scale, 20 * scale), (60 * scale, 10 * scale), (100 * scale, 20 * scale), (140 * scale, 10 * scale),
                  (140 * scale, 100 * scale), (100 * scale, 110 * scale), (60 * scale, 100 * scale),
                  (20 * scale, 110 * scale)], grey)
    for x in (60, 100):
        rect(c, (x - 1) * scale, 12 * scale, (x + 1) * scale, 108 * scale, light)
    circle(c, 80 * scale, 50 * scale, 12 * scale, light)
    return c


def shortcut_error(scale):
    """A small grey folded plan on a light plate with the red error mark, as the camera
    shortcut's error picture has."""
    w, h = 64 * scale, 48 * scale
    k = float(scale)
    c = g.Canvas(w, h)
    rect(c, 0, 0, w, h, g.hexrgb("#CACED3"))
    grey = g.hexrgb("#8A9199")
    g.polygon(c, [(18 * k, 14 * k), (26 * k, 11 * k), (34 * k, 14 * k), (42 * k, 11 * k), (42 * k, 33 * k),
                  (34 * k, 36 * k), (26 * k, 33 * k), (18 * k, 36 * k)], grey)
    for x in (26, 34):
        rect(c, (x - 0.5) * k, 12 * k, (x + 0.5) * k, 35 * k, g.hexrgb("#CACED3"))
    circle(c, 44 * k, 34 * k, 6 * k, g.hexrgb("#FA4B4B"))
    rect(c, 43 * k, 30.5 * k, 45 * k, 35 * k, WHITE)
    rect(c, 43 * k, 36 * k, 45 * k, 38 * k, WHITE)
    return c


def main():
    listing = []

    def save(rel, canvas):
        path = os.path.join(OUT, "images", rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(g.png_bytes(canvas))
        listing.append("images/" + rel)

    for scale in (1, 2):
        for icon_set in ("A", "B"):
            folder = "%dx/ItemIcon/%s/" % (scale, icon_set)
            for d, suffix in enumerate(DIRECTIONS):
                for state in ALL_STATES:
                    save(folder + "icon_emap_cam%s_%s.png" % (suffix, state), icon(icon_set, scale, "cam", d, state))
            for kind, states in KINDS.items():
                for state in states:
                    save(folder + "icon_emap_%s_%s.png" % (kind, state), icon(icon_set, scale, kind, None, state))
            save(folder + "icon_emap_disconnected.png", overlay(icon_set, scale))
        save("%dx/Default/icon_default_emap_xl.png" % scale, default_map(scale))
        save("%dx/Default/icon_shortcut_emap_error.png" % scale, shortcut_error(scale))

    lines = ['<!DOCTYPE RCC><RCC version="1.0">', '<qresource prefix="/Emap">']
    lines += ["  <file>%s</file>" % p for p in sorted(listing)]
    lines += ["</qresource>", "</RCC>", ""]
    with open(os.path.join(OUT, "UlvoEmap.qrc"), "w") as f:
        f.write("\n".join(lines))


if __name__ == "__main__":
    main()
