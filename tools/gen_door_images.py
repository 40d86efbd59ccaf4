#!/usr/bin/python3
"""Writes the door views' images: the door log thumbnails into resources/DoorView and its resource list
UlvoDoorView.qrc: ":/DoorView/images/<scale>x/<name>_s.png" (48 x 48, the narrow log panel)
and "<name>_w.png" (64 x 48, the log window) at scale 1 and 2, for a door, an access
controller, a person without photo and an anonymous person. Drawn with the widget
library's generator.

Each thumbnail is a grey-blue card with a white glyph; the glyphs differ in shape and the
card's colour differs per name, so a picture test can tell them apart by the top-left pixel.

The door panels' bottom buttons "<icon>_<state>.png" (30 x 30: a dark glyph on a transparent
ground, blue when hovered, pressed or checked, grey when disabled), the bar separator
"separator.png" (2 x 32) and the expand button's tabs "tab_expand_left_<state>.png" and
"tab_collapse_right_<state>.png" (23 x 23) lie beside them.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_gui_images as g  # noqa: E402

OUT = os.path.join(g.ROOT, "resources", "DoorView")
WHITE = (255, 255, 255)
CARD = {
    "icon_thumb_door": g.hexrgb("#5B6F7D"),
    "icon_thumb_access_controller": g.hexrgb("#4E6272"),
    "icon_thumb_default_photo": g.hexrgb("#7A8C99"),
    "icon_thumb_default_anonymous": g.hexrgb("#6B7C88"),
}
SIZES = {"s": (48, 48), "w": (64, 48)}
SS = 2


def glyph(c, name, w, h, u):
    cx, cy = w / 2, h / 2
    if name == "icon_thumb_door":
        g.rect(c, cx - 9 * u, cy - 15 * u, cx + 9 * u, cy + 15 * u, WHITE)
        g.rect(c, cx - 7 * u, cy - 13 * u, cx + 7 * u, cy + 15 * u, CARD[name])
        g.circle(c, cx + 4 * u, cy + 1 * u, 1.5 * u, WHITE)
    elif name == "icon_thumb_access_controller":
        g.rrect(c, cx - 10 * u, cy - 14 * u, cx + 10 * u, cy + 14 * u, 3 * u, WHITE)
        for row in range(3):
            for col in range(3):
                g.circle(c, cx + (col - 1) * 5 * u, cy + (row - 1) * 5 * u + 3 * u, 1.4 * u, CARD[name])
    else:
        g.circle(c, cx, cy - 5 * u, 7 * u, WHITE)
        g.rrect(c, cx - 12 * u, cy + 4 * u, cx + 12 * u, cy + 18 * u, 6 * u, WHITE)
        if name == "icon_thumb_default_anonymous":
            g.rect(c, cx - 8 * u, cy - 7 * u, cx + 8 * u, cy - 4 * u, CARD[name])


def thumbnail(name, kind, scale):
    w, h = SIZES[kind]
    c = g.Canvas(w * scale, h * scale)
    c.shape(lambda x, y: True, CARD[name], 255, SS)
    glyph(c, name, w * scale, h * scale, scale * (0.8 if kind == "s" else 0.9))
    return c


BUTTON_RGB = {"normal": g.hexrgb("#5B6770"), "hover": g.hexrgb("#0079BC"), "pressed": g.hexrgb("#005C8F"),
              "disabled": g.hexrgb("#B8BEC3")}


def button_glyph(c, icon, n, u, rgb):
    m = n / 2
    if icon in ("icon_btn_lock", "icon_btn_unlock"):
        g.rrect(c, m - 7 * u, m - 1 * u, m + 7 * u, m + 9 * u, 1.5 * u, rgb)
        shift = 5 * u if icon == "icon_btn_unlock" else 0
        g.ring(c, m + shift, m - 3 * u, 4.5 * u, 2 * u, rgb)
        g.rect(c, m - 6 * u, m - 1 * u, m + 6 * u, m + 1 * u, rgb)
    elif icon == "icon_btn_door":
        g.rect(c, m - 6 * u, m - 9 * u, m + 6 * u, m + 9 * u, rgb)
        g.rect(c, m - 4 * u, m - 7 * u, m + 4 * u, m + 9 * u, (255, 255, 255))
        g.circle(c, m + 2 * u, m + 1 * u, 1.2 * u, rgb)
    else:
        for i in range(3):
            g.rect(c, m - 7 * u, m - 6 * u + i * 5 * u, m + 7 * u, m - 4 * u + i * 5 * u, rgb)


def bottom_button(icon, state, scale):
    n = 30 * scale
    c = g.Canvas(n, n)
    button_glyph(c, icon, n, scale, BUTTON_RGB[state])
    return c


def tab(kind, state, scale):
    n = 23 * scale
    c = g.Canvas(n, n)
    g.rrect(c, 1 * scale, 1 * scale, n - 1 * scale, n - 1 * scale, 3 * scale, g.hexrgb("#8A9096"))
    rgb = BUTTON_RGB[state] if state != "normal" else (255, 255, 255)
    m = n / 2
    d = -1 if kind == "tab_expand_left" else 1
    pts = [(m + d * 4 * scale, m), (m - d * 3 * scale, m - 6 * scale), (m - d * 3 * scale, m + 6 * scale)]
    g.polygon(c, pts, rgb)
    return c


def separator(scale):
    c = g.Canvas(2 * scale, 32 * scale)
    g.rect(c, 0, 6 * scale, scale, 26 * scale, g.hexrgb("#C7C7C7"))
    g.rect(c, scale, 6 * scale, 2 * scale, 26 * scale, (255, 255, 255))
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
        for icon in ("icon_btn_lock", "icon_btn_unlock", "icon_btn_door", "icon_btn_log"):
            for state in BUTTON_RGB:
                save("%dx/%s_%s.png" % (scale, icon, state), bottom_button(icon, state, scale))
        for kind in ("tab_expand_left", "tab_collapse_right"):
            for state in BUTTON_RGB:
                save("%dx/%s_%s.png" % (scale, kind, state), tab(kind, state, scale))
        save("%dx/separator.png" % scale, separator(scale))
    for scale in (1, 2):
        for name in sorted(CARD):
            for kind in SIZES:
                save("%dx/%s_%s.png" % (scale, name, kind), thumbnail(name, kind, scale))
    lines = ['<!DOCTYPE RCC><RCC version="1.0">', '<qresource prefix="/DoorView">']
    lines += ["  <file>%s</file>" % p for p in sorted(listing)]
    lines += ["</qresource>", "</RCC>", ""]
    with open(os.path.join(OUT, "UlvoDoorView.qrc"), "w") as f:
        f.write("\n".join(lines))


if __name__ == "__main__":
    main()
