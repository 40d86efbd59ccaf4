#!/usr/bin/python3
"""Writes the images of the help, the video-wall decoder app and the video-analytics app,
with one resource list each, at scale 1 and 2:
":/Help/images/<n>x/AppIcon/Help_<size>.png" and ":/Help/images/<n>x/ContentsIcon/<name>.png"
(16 x 16: Backup, Joystick, Legal, AddOns.rigbook, AddOns.local_display, folder, note),
":/Help/images/<n>x/ButtonIcon/category_<hide|show>_<normal|hover|pressed>.png" (24 x 24);
":/Viewdeck/images/<n>x/AppIcon/Viewdeck_<size>.png" and the decoder row icons
":/Viewdeck/images/<n>x/Default/icon_default_vd[_error|_disabled].png" (48 x 48);
":/VideoAnalytics/images/<n>x/AppIcon/VideoAnalytics_<size>.png".
Drawn with the shapes of gen_gui_images.py; standard library only."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import gen_gui_images as img  # noqa: E402

SIZES = {"xs": 16, "s": 24, "m": 32, "l": 64, "xl": 72}
WHITE = img.hexrgb("#FFFFFF")


def plate(c, k, colour):
    img.rrect(c, 2 * k, 2 * k, 62 * k, 62 * k, 13 * k, img.hexrgb(colour))


def help_icon(c, k):
    # A question mark in a ring.
    plate(c, k, "#2E8B57")
    img.ring(c, 32 * k, 32 * k, 20 * k, 4 * k, WHITE)
    img.line(c, [(25 * k, 26 * k), (27 * k, 21 * k), (32 * k, 19 * k), (37 * k, 21 * k), (39 * k, 26 * k),
                 (36 * k, 31 * k), (32 * k, 34 * k), (32 * k, 38 * k)], 4 * k, WHITE)
    img.circle(c, 32 * k, 45 * k, 2.6 * k, WHITE)


def viewdeck_icon(c, k):
    # A wall of four monitors on a stand.
    plate(c, k, "#5B4EA8")
    for col in (0, 1):
        for row in (0, 1):
            x0, y0 = (12 + col * 21) * k, (12 + row * 16) * k
            img.rrect(c, x0, y0, x0 + 19 * k, y0 + 14 * k, 2 * k, WHITE, 235)
    img.rect(c, 30 * k, 44 * k, 34 * k, 50 * k, WHITE)
    img.rect(c, 22 * k, 50 * k, 42 * k, 53 * k, WHITE)


def analytics_icon(c, k):
    # A frame with a tracked box.
    plate(c, k, "#C0392B")
    img.rrect(c, 12 * k, 14 * k, 52 * k, 46 * k, 3 * k, WHITE, 235)
    img.ring(c, 32 * k, 30 * k, 9 * k, 3 * k, img.hexrgb("#C0392B"))
    img.rect(c, 29 * k, 48 * k, 35 * k, 52 * k, WHITE)


def contents(kind):
    colours = {"Backup": "#0079BC", "Joystick": "#7F8C8D", "Legal": "#566573",
               "AddOns.rigbook": "#D35400", "AddOns.local_display": "#16808A",
               "folder": "#E0A82E", "note": "#4A90D9"}
    colour = img.hexrgb(colours[kind])

    def draw(c, k):
        if kind == "folder":
            img.rrect(c, 4 * k, 14 * k, 28 * k, 46 * k, 3 * k, colour)
            img.rrect(c, 4 * k, 18 * k, 60 * k, 54 * k, 4 * k, colour)
        elif kind == "note":
            img.rrect(c, 12 * k, 4 * k, 52 * k, 60 * k, 4 * k, colour)
            for y in (18, 30, 42):
                img.rect(c, 20 * k, y * k, 44 * k, (y + 4) * k, WHITE)
        else:
            img.rrect(c, 4 * k, 4 * k, 60 * k, 60 * k, 12 * k, colour)
            img.circle(c, 32 * k, 32 * k, 12 * k, WHITE)
    return draw


VD_STATES = {"": "#3CC13B", "_error": "#FA4B4B", "_disabled": "#A9B0B5"}


# The contents panel's collapse button: a chevron pointing where the panel goes (left to
# hide it, right to show it again) on a transparent ground.
CATEGORY_STATES = {"normal": "#6E7A82", "hover": "#0079BC", "pressed": "#005A8C"}


def category_button(kind, state):
    rgb = img.hexrgb(CATEGORY_STATES[state])

    def draw(c, k):
        # A bar for the panel's edge and a chevron beside it.
        if kind == "hide":
            img.rect(c, 14 * k, 14 * k, 18 * k, 50 * k, rgb)
            img.line(c, [(38 * k, 18 * k), (24 * k, 32 * k), (38 * k, 46 * k)], 6 * k, rgb)
        else:
            img.rect(c, 46 * k, 14 * k, 50 * k, 50 * k, rgb)
            img.line(c, [(26 * k, 18 * k), (40 * k, 32 * k), (26 * k, 46 * k)], 6 * k, rgb)
    return draw


def vd_status(state):
    def draw(c, k):
        img.rrect(c, 8 * k, 12 * k, 56 * k, 44 * k, 3 * k, img.hexrgb("#5B4EA8"))
        img.rect(c, 30 * k, 44 * k, 34 * k, 50 * k, img.hexrgb("#5B4EA8"))
        img.circle(c, 50 * k, 48 * k, 9 * k, img.hexrgb(VD_STATES[state]))
    return draw


def bundle(folder, qrc, images):
    out = os.path.join(img.ROOT, "resources", folder)
    files = []
    for scale in (1, 2):
        for rel, size, draw in images:
            n = size * scale
            c = img.Canvas(n, n)
            draw(c, n / 64.0)
            name = rel % scale
            path = os.path.join(out, name)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "wb") as f:
                f.write(img.png_bytes(c))
            files.append(name)
    lines = ['<!DOCTYPE RCC><RCC version="1.0">', '<qresource prefix="/%s">' % folder]
    lines += ["  <file>%s</file>" % f for f in sorted(files)]
    lines += ["</qresource>", "</RCC>", ""]
    with open(os.path.join(out, qrc), "w") as f:
        f.write("\n".join(lines))
    print("%d images written under %s" % (len(files), out), file=sys.stderr)


def app_icons(folder, draw):
    return [("images/%%dx/AppIcon/%s_%s.png" % (folder, suffix), size, draw) for suffix, size in SIZES.items()]


def main():
    names = ["Backup", "Joystick", "Legal", "AddOns.rigbook", "AddOns.local_display", "folder", "note"]
    bundle("Help", "UlvoHelpImages.qrc",
           app_icons("Help", help_icon) + [("images/%%dx/ContentsIcon/%s.png" % n, 16, contents(n)) for n in names]
           + [("images/%%dx/ButtonIcon/category_%s_%s.png" % (kind, state), 24, category_button(kind, state))
              for kind in ("hide", "show") for state in CATEGORY_STATES])
    bundle("Viewdeck", "UlvoViewdeck.qrc",
           app_icons("Viewdeck", viewdeck_icon) + [("images/%%dx/Default/icon_default_vd%s.png" % s, 48, vd_status(s))
                                                   for s in VD_STATES])
    bundle("VideoAnalytics", "UlvoVideoAnalytics.qrc", app_icons("VideoAnalytics", analytics_icon))


if __name__ == "__main__":
    main()
