#!/usr/bin/python3
"""Writes the per-camera apps' pictures into resources/Camera and their resource list
UlvoCameraApps.qrc. The intercom log's type thumbnails: ":/Camera/images/<scale>x/Thumb/icon_intercom_calling_<k>.png" (a
doorbell call) and "icon_intercom_door_<k>.png" (every other entry), <k> "s" (48 x 48, the
narrow log panel) or "w" (64 x 48, the log tab), at scale 1 and 2. Drawn with the widget
library's generator; standard library only.

Each thumbnail is a card with a white glyph; the call's card is green and the door's grey-blue,
so a picture test can tell them apart by the top-left pixel.

The twelve pieces of the analytics preview's focus frame,
":/Camera/images/<scale>x/LiveviewAnalytics/analytics_focus_<piece>.png": blue corner hooks and
edges of their pieces' sizes (4 or 8 px thick), the edges 16 px long (stretched as border images).

The fisheye region list's type icons,
":/Camera/images/<scale>x/Fisheye/icon_indicator_fisheye_<type>_<state>.png", 28 x 28: a lens ring
with the type's views drawn inside (one region, a panorama band, two bands, three and four
tiles), grey-blue when normal, blue on hover and white on the selected row's blue.

The PTZ patrol list's play button, ":/Camera/images/<scale>x/Patrol/icon_btn_list_play_<state>.png",
20 x 20: a play triangle in a ring, grey-blue when normal, blue on hover, dark blue pressed.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_gui_images as g  # noqa: E402

OUT = os.path.join(g.ROOT, "resources", "Camera")
WHITE = (255, 255, 255)
CARD = {
    "icon_intercom_calling": g.hexrgb("#3A7D44"),
    "icon_intercom_door": g.hexrgb("#5B6F7D"),
}
SIZES = {"s": (48, 48), "w": (64, 48)}
SS = 2


def glyph(c, name, w, h, u):
    cx, cy = w / 2, h / 2
    if name == "icon_intercom_door":
        g.rect(c, cx - 9 * u, cy - 15 * u, cx + 9 * u, cy + 15 * u, WHITE)
        g.rect(c, cx - 7 * u, cy - 13 * u, cx + 7 * u, cy + 15 * u, CARD[name])
        g.circle(c, cx + 4 * u, cy + 1 * u, 1.5 * u, WHITE)
    else:
        # A bell: dome, rim and clapper.
        g.circle(c, cx, cy - 3 * u, 9 * u, WHITE)
        g.rect(c, cx - 9 * u, cy - 3 * u, cx + 9 * u, cy + 7 * u, WHITE)
        g.rrect(c, cx - 12 * u, cy + 6 * u, cx + 12 * u, cy + 9 * u, 1.5 * u, WHITE)
        g.circle(c, cx, cy + 12 * u, 2.5 * u, WHITE)


def thumbnail(name, kind, scale):
    w, h = SIZES[kind]
    c = g.Canvas(w * scale, h * scale)
    c.shape(lambda x, y: True, CARD[name], 255, SS)
    glyph(c, name, w * scale, h * scale, scale * (0.8 if kind == "s" else 0.9))
    return c


FOCUS_BLUE = g.hexrgb("#0079BC")
FOCUS = {
    "left_top_1": (8, 4), "left_top_2": (4, 4), "top": (16, 4), "right_top_1": (8, 4), "right_top_2": (4, 4),
    "left": (4, 16), "right": (4, 16), "left_bottom_1": (4, 4), "left_bottom_2": (8, 4), "bottom": (16, 4),
    "right_bottom_1": (4, 4), "right_bottom_2": (8, 4),
}


def focus_piece(name, scale):
    w, h = FOCUS[name]
    c = g.Canvas(w * scale, h * scale)
    # Corner hooks are solid; the edges a thin line along the outer side.
    if name in ("top", "bottom"):
        y0 = 0 if name == "top" else h * scale - scale
        g.rect(c, 0, y0, w * scale, y0 + scale, FOCUS_BLUE)
    elif name in ("left", "right"):
        x0 = 0 if name == "left" else w * scale - scale
        g.rect(c, x0, 0, x0 + scale, h * scale, FOCUS_BLUE)
    else:
        g.rect(c, 0, 0, w * scale, h * scale, FOCUS_BLUE)
    return c


FISHEYE_STATES = {"normal": g.hexrgb("#5B6F7D"), "hover": g.hexrgb("#0079BC"), "pressed": WHITE}
FISHEYE_TYPES = ("region", "panorama", "double_panorama", "triple_view", "quad_view")


def fisheye_icon(kind, state, scale):
    size = 28 * scale
    c = g.Canvas(size, size)
    rgb = FISHEYE_STATES[state]
    u = scale
    g.ring(c, 14 * u, 14 * u, 12 * u, 1.5 * u, rgb)
    if kind == "region":
        g.rect(c, 9 * u, 9 * u, 19 * u, 19 * u, rgb)
    elif kind == "panorama":
        g.rect(c, 5 * u, 11 * u, 23 * u, 17 * u, rgb)
    elif kind == "double_panorama":
        g.rect(c, 5 * u, 8 * u, 23 * u, 13 * u, rgb)
        g.rect(c, 5 * u, 15 * u, 23 * u, 20 * u, rgb)
    elif kind == "triple_view":
        g.rect(c, 7 * u, 7 * u, 13 * u, 13 * u, rgb)
        g.rect(c, 15 * u, 7 * u, 21 * u, 13 * u, rgb)
        g.rect(c, 7 * u, 15 * u, 21 * u, 21 * u, rgb)
    else:
        for x0, y0 in ((7, 7), (15, 7), (7, 15), (15, 15)):
            g.rect(c, x0 * u, y0 * u, (x0 + 6) * u, (y0 + 6) * u, rgb)
    return c


PLAY_STATES = {"normal": "#8C9AA5", "hover": "#0079BC", "pressed": "#005A8C"}


def play_icon(state, scale):
    c = g.Canvas(20 * scale, 20 * scale)
    rgb = g.hexrgb(PLAY_STATES[state])
    u = float(scale)
    g.ring(c, 10 * u, 10 * u, 8 * u, 1.5 * u, rgb)
    g.polygon(c, [(8 * u, 6 * u), (8 * u, 14 * u), (14 * u, 10 * u)], rgb)
    return c


def main():
    listing = []
    for scale in (1, 2):
        for name in sorted(CARD):
            for kind in SIZES:
                rel = "images/%dx/Thumb/%s_%s.png" % (scale, name, kind)
                path = os.path.join(OUT, rel)
                os.makedirs(os.path.dirname(path), exist_ok=True)
                with open(path, "wb") as f:
                    f.write(g.png_bytes(thumbnail(name, kind, scale)))
                listing.append(rel)
        for name in sorted(FOCUS):
            rel = "images/%dx/LiveviewAnalytics/analytics_focus_%s.png" % (scale, name)
            path = os.path.join(OUT, rel)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "wb") as f:
                f.write(g.png_bytes(focus_piece(name, scale)))
            listing.append(rel)
        for kind in FISHEYE_TYPES:
            for state in FISHEYE_STATES:
                rel = "images/%dx/Fisheye/icon_indicator_fisheye_%s_%s.png" % (scale, kind, state)
                path = os.path.join(OUT, rel)
                os.makedirs(os.path.dirname(path), exist_ok=True)
                with open(path, "wb") as f:
                    f.write(g.png_bytes(fisheye_icon(kind, state, scale)))
                listing.append(rel)
        for state in PLAY_STATES:
            rel = "images/%dx/Patrol/icon_btn_list_play_%s.png" % (scale, state)
            path = os.path.join(OUT, rel)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "wb") as f:
                f.write(g.png_bytes(play_icon(state, scale)))
            listing.append(rel)
    lines = ['<!DOCTYPE RCC><RCC version="1.0">', '<qresource prefix="/Camera">']
    lines += ["  <file>%s</file>" % p for p in sorted(listing)]
    lines += ["</qresource>", "</RCC>", ""]
    with open(os.path.join(OUT, "UlvoCameraApps.qrc"), "w") as f:
        f.write("\n".join(lines))


if __name__ == "__main__":
    main()
