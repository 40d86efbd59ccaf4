#!/usr/bin/python3
"""Writes the desktop mini widgets' images into resources/desktop/images/Widgets and their
resource list resources/desktop/UlvoDesktopWidgets.qrc, served as ":/Widgets/images/<n>x/...":
- Button/: the panel header's add, minimize, pin and dock_pos faces ("header_bt_<name>_<state>"),
  a widget's close button, the client list's kill button, row separator and pager arrows;
- Icon/: the client-management, home-mode and default widget icons (32 px);
- Default/empty.png: the empty panel's picture (120 px).
At 1x and 2x. Uses the drawing helpers of gen_gui_images.py; standard library only."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import gen_gui_images as img  # noqa: E402

OUT = os.path.join(img.ROOT, "resources", "desktop")
STATES = {"normal": "#6B7A88", "hover": "#0086E5", "pressed": "#005F9E", "disabled": "#C3C9CE"}
written = []


def save(rel, canvas):
    img.save_bundle("desktop", "Widgets/" + rel, img.png_bytes(canvas), written)


# ---- 24 px glyphs, k the scale -------------------------------------------------------

def add(c, k, rgb):
    img.line(c, [(12 * k, 6 * k), (12 * k, 18 * k)], 2 * k, rgb)
    img.line(c, [(6 * k, 12 * k), (18 * k, 12 * k)], 2 * k, rgb)


def minimize(c, k, rgb):
    img.line(c, [(6 * k, 16 * k), (18 * k, 16 * k)], 2 * k, rgb)


def pin(c, k, rgb):
    img.polygon(c, [(9 * k, 5 * k), (15 * k, 5 * k), (15 * k, 11 * k), (18 * k, 14 * k), (6 * k, 14 * k),
                    (9 * k, 11 * k)], rgb)
    img.line(c, [(12 * k, 14 * k), (12 * k, 20 * k)], 1.6 * k, rgb)


def dock_pos(c, k, rgb):
    img.line(c, [(5 * k, 5 * k), (19 * k, 5 * k), (19 * k, 19 * k), (5 * k, 19 * k), (5 * k, 5 * k)], 1.6 * k, rgb)
    img.rect(c, 12 * k, 12 * k, 19 * k, 19 * k, rgb)


def close(c, k, rgb):
    img.line(c, [(7 * k, 7 * k), (17 * k, 17 * k)], 2 * k, rgb)
    img.line(c, [(17 * k, 7 * k), (7 * k, 17 * k)], 2 * k, rgb)


def kill(c, k, rgb):
    img.ring(c, 12 * k, 12 * k, 7 * k, 1.8 * k, rgb)
    img.line(c, [(9 * k, 9 * k), (15 * k, 15 * k)], 1.8 * k, rgb)
    img.line(c, [(15 * k, 9 * k), (9 * k, 15 * k)], 1.8 * k, rgb)


def up(c, k, rgb):
    img.line(c, [(7 * k, 14.5 * k), (12 * k, 9.5 * k), (17 * k, 14.5 * k)], 2 * k, rgb)


def down(c, k, rgb):
    img.line(c, [(7 * k, 9.5 * k), (12 * k, 14.5 * k), (17 * k, 9.5 * k)], 2 * k, rgb)


def gen_buttons():
    for k in (1, 2):
        for name, draw in (("add", add), ("minimize", minimize), ("pin", pin), ("dock_pos", dock_pos)):
            for state in ("normal", "hover", "pressed"):
                c = img.Canvas(24 * k, 24 * k)
                draw(c, k, img.hexrgb(STATES[state]))
                save("%dx/Button/header_bt_%s_%s.png" % (k, name, state), c)
        for name, draw in (("bt_close", close), ("bt_kill_connect", kill)):
            for state in ("normal", "hover", "pressed"):
                c = img.Canvas(24 * k, 24 * k)
                draw(c, k, img.hexrgb(STATES[state]))
                save("%dx/Button/%s_%s.png" % (k, name, state), c)
        for name, draw in (("up", up), ("down", down)):
            for state in STATES:
                c = img.Canvas(24 * k, 24 * k)
                draw(c, k, img.hexrgb(STATES[state]))
                save("%dx/Button/bt_pager_%s_%s.png" % (k, name, state), c)
        c = img.Canvas(2 * k, 28 * k)
        img.rect(c, 0, 4 * k, k, 24 * k, img.hexrgb("#AFB9C3"))
        save("%dx/Button/bt_split_normal.png" % k, c)


def badge(c, k, rgb):
    img.rrect(c, 2 * k, 2 * k, 30 * k, 30 * k, 6 * k, rgb)


def client_management(c, k):
    badge(c, k, img.hexrgb("#2D8CCB"))
    white = img.hexrgb("#FFFFFF")
    img.rrect(c, 7 * k, 8 * k, 25 * k, 20 * k, 1.5 * k, white)
    img.rect(c, 9 * k, 10 * k, 23 * k, 18 * k, img.hexrgb("#2D8CCB"))
    img.rect(c, 13 * k, 20 * k, 19 * k, 23 * k, white)
    img.rect(c, 10 * k, 23 * k, 22 * k, 25 * k, white)


def home_mode(c, k):
    badge(c, k, img.hexrgb("#3FA66B"))
    white = img.hexrgb("#FFFFFF")
    img.polygon(c, [(16 * k, 7 * k), (26 * k, 16 * k), (6 * k, 16 * k)], white)
    img.rect(c, 9 * k, 16 * k, 23 * k, 25 * k, white)
    img.rect(c, 14 * k, 19 * k, 18 * k, 25 * k, img.hexrgb("#3FA66B"))


def info(c, k):
    badge(c, k, img.hexrgb("#6B7A88"))
    white = img.hexrgb("#FFFFFF")
    img.circle(c, 16 * k, 10 * k, 2 * k, white)
    img.line(c, [(16 * k, 14 * k), (16 * k, 24 * k)], 3 * k, white)


def gen_icons():
    for k in (1, 2):
        for name, draw in (("icon_client_management", client_management), ("icon_home_mode", home_mode),
                           ("info_icon", info)):
            c = img.Canvas(32 * k, 32 * k)
            draw(c, k)
            save("%dx/Icon/%s.png" % (k, name), c)
        # The empty panel: a faint stack of widget cards with a plus.
        c = img.Canvas(120 * k, 120 * k)
        grey = img.hexrgb("#8FA3B8")
        for i, y in enumerate((22, 50, 78)):
            img.rrect(c, 20 * k, y * k, 100 * k, (y + 22) * k, 4 * k, grey, 90 + 40 * i)
        img.circle(c, 92 * k, 92 * k, 14 * k, img.hexrgb("#2D8CCB"))
        img.line(c, [(92 * k, 85 * k), (92 * k, 99 * k)], 3 * k, img.hexrgb("#FFFFFF"))
        img.line(c, [(85 * k, 92 * k), (99 * k, 92 * k)], 3 * k, img.hexrgb("#FFFFFF"))
        save("%dx/Default/empty.png" % k, c)


def write_qrc():
    lines = ['<!DOCTYPE RCC><RCC version="1.0">', '<qresource prefix="/Widgets">']
    for path in sorted(written):
        # images/Widgets/<path> is served as :/Widgets/images/<path>.
        lines.append('  <file alias="images/%s">%s</file>' % (path[len("images/Widgets/"):], path))
    lines += ["</qresource>", "</RCC>"]
    with open(os.path.join(OUT, "UlvoDesktopWidgets.qrc"), "w") as f:
        f.write("\n".join(lines) + "\n")


def main():
    gen_buttons()
    gen_icons()
    write_qrc()
    print("%d images written under %s" % (len(written), os.path.join(OUT, "images", "Widgets")), file=sys.stderr)


if __name__ == "__main__":
    main()
