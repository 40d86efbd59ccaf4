#!/usr/bin/python3
"""Writes the action rule rows' icons, which the home mode's rule page draws, into resources/ActionRule
and its resource list UlvoActionRule.qrc: ":/ActionRule/images/<n>x/List/icon_action_rule.png" (a
rule), "icon_action_rule_all.png" (the all-rules row) and "icon_action_rule_error.png" (a rule that
is not valid), 64 x 44, at scale 1 and 2. A rule is an event arrow leading to an action on a blue
plate; all rules a stack of plates; a rule not valid carries the red mark. Standard library only,
with the helpers of gen_gui_images.py."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import gen_gui_images as img  # noqa: E402

BUNDLE_DIR = os.path.join(img.ROOT, "resources", "ActionRule")
QRC = "UlvoActionRule.qrc"
WHITE = (255, 255, 255)
BLUE = img.hexrgb("#3D7FB8")


def plate(c, k, x0, y0, alpha=255):
    img.rrect(c, x0 * k, y0 * k, (x0 + 40) * k, (y0 + 32) * k, 5 * k, BLUE, alpha)


def rule_glyph(c, k, x0, y0):
    # Event (a dot) -> action (a square), joined by an arrow.
    img.circle(c, (x0 + 10) * k, (y0 + 16) * k, 4 * k, WHITE)
    img.line(c, [((x0 + 15) * k, (y0 + 16) * k), ((x0 + 25) * k, (y0 + 16) * k)], 2 * k, WHITE)
    img.polygon(c, [((x0 + 24) * k, (y0 + 12) * k), ((x0 + 28) * k, (y0 + 16) * k), ((x0 + 24) * k, (y0 + 20) * k)],
                WHITE)
    img.rect(c, (x0 + 29) * k, (y0 + 12) * k, (x0 + 35) * k, (y0 + 20) * k, WHITE)


def icon(kind, scale):
    c = img.Canvas(64 * scale, 44 * scale)
    k = float(scale)
    if kind == "all":
        plate(c, k, 18, 2, 110)
        plate(c, k, 15, 6, 170)
        plate(c, k, 12, 10)
        rule_glyph(c, k, 12, 10)
        return c
    plate(c, k, 12, 6)
    rule_glyph(c, k, 12, 6)
    if kind == "error":
        img.circle(c, 50 * k, 34 * k, 8 * k, img.hexrgb("#FA4B4B"))
        img.rect(c, 48.6 * k, 29 * k, 51.4 * k, 35.5 * k, WHITE)
        img.rect(c, 48.6 * k, 37 * k, 51.4 * k, 39.5 * k, WHITE)
    return c


def main():
    files = []
    for scale in (1, 2):
        for kind, suffix in (("rule", ""), ("all", "_all"), ("error", "_error")):
            rel = "images/%dx/List/icon_action_rule%s.png" % (scale, suffix)
            path = os.path.join(BUNDLE_DIR, rel)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "wb") as f:
                f.write(img.png_bytes(icon(kind, scale)))
            files.append(rel)
    lines = ['<!DOCTYPE RCC><RCC version="1.0">', '<qresource prefix="/ActionRule">']
    lines += ["  <file>%s</file>" % rel for rel in sorted(files)]
    lines += ["</qresource>", "</RCC>", ""]
    with open(os.path.join(BUNDLE_DIR, QRC), "w") as f:
        f.write("\n".join(lines))
    print("%d action rule images written under %s" % (len(files), BUNDLE_DIR), file=sys.stderr)


if __name__ == "__main__":
    main()
