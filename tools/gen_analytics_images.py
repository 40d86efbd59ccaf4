#!/usr/bin/python3
"""Writes the analytics overlay's images into resources/Analytics and its resource
list UlvoAnalytics.qrc: the zone handles at scale 1 and 2 (":/Camera/images/%x/
LiveviewAnalytics/"), the counting-line arrows, the fence marks and the pieces of the
In/Out counter panels (":/images/la/"). Drawn with the widget library's generator.

An arrow drawn at angle 0 points up: for a line running to the right, crossing it
upward is the "in" direction.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_gui_images as g  # noqa: E402

OUT = os.path.join(g.ROOT, "resources", "Analytics")
BLUE = g.hexrgb("#0079BC")
GREEN = g.hexrgb("#35B34A")
RED = g.hexrgb("#E53935")
PANEL = g.hexrgb("#1E2A33")


def handle(s, state):
    c = g.Canvas(16 * s, 16 * s)
    fill = {"normal": BLUE, "hover": g.hexrgb("#2A9BE0"), "pressed": g.hexrgb("#005A8C")}[state]
    g.circle(c, 8 * s, 8 * s, 7 * s, (255, 255, 255))
    g.circle(c, 8 * s, 8 * s, 5.5 * s, fill)
    return c


def arrow(rgb, both_ways=False):
    c = g.Canvas(24, 24)
    g.rect(c, 10, 8, 14, 16 if both_ways else 22, rgb)
    g.polygon(c, [(12, 1), (20, 10), (4, 10)], rgb)
    if both_ways:
        g.polygon(c, [(12, 23), (20, 14), (4, 14)], rgb)
    return c


def panel_piece(kind):
    c = g.Canvas(6 if kind != "middle" else 1, 18)
    if kind == "middle":
        g.rect(c, 0, 0, 1, 18, PANEL, 200)
    elif kind == "left":
        g.rrect(c, 0, 0, 12, 18, 4, PANEL, 200)
    else:
        g.rrect(c, -6, 0, 6, 18, 4, PANEL, 200)
    return c


def main():
    camera, la = [], []

    def save(rel, canvas, listing, alias=None):
        path = os.path.join(OUT, "images", rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(g.png_bytes(canvas))
        listing.append((alias, "images/" + rel))

    for s in (1, 2):
        for state in ("normal", "hover", "pressed"):
            save("%dx/LiveviewAnalytics/analytics_thumb_%s.png" % (s, state), handle(s, state), camera)
    save("la/arrow_green.png", arrow(GREEN), la, "arrow_green.png")
    save("la/arrow_red.png", arrow(RED), la, "arrow_red.png")
    save("la/virtual_fence_bt_01.png", arrow(g.hexrgb("#FFD600")), la, "virtual_fence_bt_01.png")
    save("la/virtual_fence_bt_04.png", arrow(g.hexrgb("#FFD600"), True), la, "virtual_fence_bt_04.png")
    for i, kind in enumerate(("left", "middle", "right"), 1):
        save("la/ldpi/in_out_panel_%d.png" % i, panel_piece(kind), la, "ldpi/in_out_panel_%d.png" % i)

    lines = ["<!DOCTYPE RCC><RCC version=\"1.0\">", "<qresource prefix=\"/Camera\">"]
    lines += ["  <file>%s</file>" % rel for _, rel in camera]
    lines += ["</qresource>", "<qresource prefix=\"/images/la\">"]
    lines += ["  <file alias=\"%s\">%s</file>" % (alias, rel) for alias, rel in la]
    lines += ["</qresource>", "</RCC>", ""]
    with open(os.path.join(OUT, "UlvoAnalytics.qrc"), "w") as f:
        f.write("\n".join(lines))


if __name__ == "__main__":
    main()
