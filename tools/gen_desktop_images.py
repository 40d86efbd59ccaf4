#!/usr/bin/python3
"""Writes the application core's images into resources/desktop/images and the resource
list resources/desktop/UlvoDesktop.qrc:
- the application menu's entry icons ":/AdvancedSetting/images/<n>x/Menu/
  icon_btn_user_menu_<name>_<state>.png" (24 px at scale 1, 48 px at scale 2; states
  normal, hover, pressed, disabled), with the dotted variant of the update entry, and the
  user menu's ":/Options/images/<n>x/UserMenu/icon_btn_user_menu_<options|logout>_<state>.png";
- the program icon for the About window (":/SystemTray/images/app_icon_512.png") and the
  tray (":/SystemTray/images/tray_icon.png"), drawn as gen_app_icon.py draws it;
- the login window's pictures, the client logo ":/Login/images/<n>x/client_logo.png"
  (232 x 198) and the maker's logo ":/Login/images/<n>x/ulvo_logo.png" (56 x 15), with
  their names in a small block lettering, and its 24 px button faces and field icons
  (":/Login/images/<n>x/bt_<option|search>_<state>.png", "icon_<host|user|password|otp>.png");
- the wallpaper picker's source icons ":/Options/images/<n>x/ImageSelector/
  icon_indicator_<my_images|default_wallpaper>.png" (16 x 16): a picture with a person, a
  picture with a landscape;
- the task queue panel's footer shadow ":/TaskQueue/images/shadow_footbar.png" (8 x 8, the
  top 4 rows a fading shadow, stretched as the footer's top border).
Uses the drawing helpers of gen_gui_images.py; standard library only."""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import gen_app_icon  # noqa: E402
import gen_gui_images as img  # noqa: E402

OUT = os.path.join(img.ROOT, "resources", "desktop")
STATES = {"normal": "#36434D", "hover": "#0086E5", "pressed": "#005F9E", "disabled": "#A8ABAD"}
DOT = "#E04A3F"
written = []


def save(rel, data):
    img.save_bundle("desktop", rel, data, written)


def gear(c, k, rgb):
    cx = cy = 12 * k
    teeth = []
    for i in range(8):
        a = i * math.pi / 4
        teeth.append((cx + 8.5 * k * math.cos(a), cy + 8.5 * k * math.sin(a)))
    for x, y in teeth:
        img.line(c, [(cx, cy), (x, y)], 3.2 * k, rgb)
    img.ring(c, cx, cy, 5.5 * k, 2.6 * k, rgb)


def download(c, k, rgb):
    img.line(c, [(12 * k, 4 * k), (12 * k, 15 * k)], 2 * k, rgb)
    img.polygon(c, [(7 * k, 11 * k), (17 * k, 11 * k), (12 * k, 17 * k)], rgb)
    img.line(c, [(4.5 * k, 15 * k), (4.5 * k, 19.5 * k), (19.5 * k, 19.5 * k), (19.5 * k, 15 * k)], 2 * k, rgb)


def update(c, k, rgb):
    cx = cy = 12 * k
    r = 7 * k

    def arc(a0, a1):
        return [(cx + r * math.cos(a0 + (a1 - a0) * t / 12), cy + r * math.sin(a0 + (a1 - a0) * t / 12))
                for t in range(13)]
    img.line(c, arc(math.radians(200), math.radians(340)), 2 * k, rgb)
    img.line(c, arc(math.radians(20), math.radians(160)), 2 * k, rgb)
    img.polygon(c, [(cx + r + 3 * k, cy - 2.5 * k), (cx + r - 3 * k, cy - 2.5 * k), (cx + r, cy + 1.5 * k)], rgb)
    img.polygon(c, [(cx - r + 3 * k, cy + 2.5 * k), (cx - r - 3 * k, cy + 2.5 * k), (cx - r, cy - 1.5 * k)], rgb)


def update_dot(c, k, rgb):
    update(c, k, rgb)
    img.circle(c, 19 * k, 5 * k, 3.2 * k, img.hexrgb(DOT))


def about(c, k, rgb):
    img.ring(c, 12 * k, 12 * k, 8 * k, 2 * k, rgb)
    img.circle(c, 12 * k, 8 * k, 1.4 * k, rgb)
    img.line(c, [(12 * k, 11 * k), (12 * k, 16.5 * k)], 2.2 * k, rgb)


def shutdown(c, k, rgb):
    cx = cy = 12.5 * k
    r = 7 * k
    pts = [(cx + r * math.cos(math.radians(a)), cy + r * math.sin(math.radians(a))) for a in range(-60, 241, 10)]
    img.line(c, pts, 2 * k, rgb)
    img.line(c, [(cx, 4 * k), (cx, 12 * k)], 2 * k, rgb)


GLYPHS = {"options": gear, "download": download, "update": update, "update_dot": update_dot, "about": about,
          "shutdown": shutdown}


def gen_menu():
    for scale in (1, 2):
        for name, draw in GLYPHS.items():
            for state, color in STATES.items():
                c = img.Canvas(24 * scale, 24 * scale)
                draw(c, scale, img.hexrgb(color))
                save("AdvancedSetting/%dx/Menu/icon_btn_user_menu_%s_%s.png" % (scale, name, state),
                     img.png_bytes(c))


def gen_user_menu():
    """The user menu's entries, drawn like the application menu's: Options and Logout."""
    for scale in (1, 2):
        for name, draw in (("options", gear), ("logout", shutdown)):
            for state, color in STATES.items():
                c = img.Canvas(24 * scale, 24 * scale)
                draw(c, scale, img.hexrgb(color))
                save("Options/%dx/UserMenu/icon_btn_user_menu_%s_%s.png" % (scale, name, state), img.png_bytes(c))


def gen_program_icons():
    save("SystemTray/app_icon_512.png", img.png_bytes(gen_app_icon.draw(512)))
    save("SystemTray/tray_icon.png", img.png_bytes(gen_app_icon.draw(64)))


# 5 x 7 block letters for the logos' names, one string of five columns per row.
LETTERS = {
    "A": [".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    "C": [".####", "#....", "#....", "#....", "#....", "#....", ".####"],
    "H": ["#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    "K": ["#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"],
    "L": ["#....", "#....", "#....", "#....", "#....", "#....", "#####"],
    "M": ["#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"],
    "N": ["#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#", "#...#"],
    "O": [".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
    "R": ["####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"],
    "T": ["#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."],
    "U": ["#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
    "V": ["#...#", "#...#", "#...#", "#...#", ".#.#.", ".#.#.", "..#.."],
    "W": ["#...#", "#...#", "#...#", "#.#.#", "#.#.#", "##.##", "#...#"],
}


def lettering(c, text, x0, y0, cell, rgb):
    """Writes text in block letters, each pixel of a letter a cell x cell square."""
    x = x0
    for ch in text:
        for row, bits in enumerate(LETTERS[ch]):
            for col, bit in enumerate(bits):
                if bit == "#":
                    img.rect(c, x + col * cell, y0 + row * cell, x + (col + 1) * cell, y0 + (row + 1) * cell, rgb)
        x += 6 * cell


def magnifier(c, k, rgb):
    img.ring(c, 10.5 * k, 10.5 * k, 5.5 * k, 2 * k, rgb)
    img.line(c, [(14.5 * k, 14.5 * k), (19.5 * k, 19.5 * k)], 2.4 * k, rgb)


def host(c, k, rgb):
    for y in (5, 12):
        img.line(c, [(5 * k, y * k), (19 * k, y * k), (19 * k, (y + 5) * k), (5 * k, (y + 5) * k), (5 * k, y * k)],
                 1.6 * k, rgb)
        img.circle(c, 16 * k, (y + 2.5) * k, 1 * k, rgb)


def person(c, k, rgb):
    img.circle(c, 12 * k, 8.5 * k, 3.5 * k, rgb)
    c.shape(lambda x, y: y >= 13.5 * k and y < 19 * k and ((x - 12 * k) / (6.5 * k)) ** 2 + ((y - 19 * k) / (5.5 * k)) ** 2 <= 1,
            rgb)


def padlock(c, k, rgb):
    img.rrect(c, 6 * k, 11 * k, 18 * k, 19.5 * k, 1.5 * k, rgb)
    arc = [(12 * k + 3.8 * k * math.cos(math.radians(t)), 11 * k - 4.5 * k * math.sin(math.radians(t)))
           for t in range(0, 181, 15)]
    img.line(c, arc, 1.8 * k, rgb)


def key(c, k, rgb):
    img.ring(c, 8.5 * k, 12 * k, 3.5 * k, 1.8 * k, rgb)
    img.line(c, [(12 * k, 12 * k), (20 * k, 12 * k), (20 * k, 15 * k)], 1.8 * k, rgb)
    img.line(c, [(17 * k, 12 * k), (17 * k, 14.5 * k)], 1.8 * k, rgb)


LOGIN_STATES = {"normal": "#828A91", "hover": "#0086E5", "pressed": "#005F9E"}


def gen_login_controls():
    for scale in (1, 2):
        for name, draw in (("option", gear), ("search", magnifier)):
            for state, color in LOGIN_STATES.items():
                c = img.Canvas(24 * scale, 24 * scale)
                draw(c, scale, img.hexrgb(color))
                save("Login/%dx/bt_%s_%s.png" % (scale, name, state), img.png_bytes(c))
        for name, draw in (("host", host), ("user", person), ("password", padlock), ("otp", key)):
            c = img.Canvas(24 * scale, 24 * scale)
            draw(c, scale, img.hexrgb(LOGIN_STATES["normal"]))
            save("Login/%dx/icon_%s.png" % (scale, name), img.png_bytes(c))


def gen_login():
    gen_login_controls()
    icon = gen_app_icon.draw
    for scale in (1, 2):
        c = img.Canvas(232 * scale, 198 * scale)
        mark = icon(128 * scale)
        ox = (c.w - mark.w) // 2
        for y in range(mark.h):
            for x in range(mark.w):
                r, g, b, a = mark.px[y][x]
                c.blend(ox + x, 8 * scale + y, (r, g, b), a)
        cell = 2 * scale
        text = "TARNWATCH"
        width = len(text) * 6 * cell - cell
        lettering(c, text, (c.w - width) // 2, 160 * scale, cell, img.hexrgb("#1F3B57"))
        save("Login/%dx/client_logo.png" % scale, img.png_bytes(c))
        c = img.Canvas(56 * scale, 15 * scale)
        text = "ULVOMARK"
        width = len(text) * 6 * scale - scale
        lettering(c, text, (c.w - width) // 2, 4 * scale, scale, img.hexrgb("#8A9299"))
        save("Login/%dx/ulvo_logo.png" % scale, img.png_bytes(c))


def gen_image_selector():
    for scale in (1, 2):
        for name in ("my_images", "default_wallpaper"):
            c = img.Canvas(16 * scale, 16 * scale)
            k = float(scale)
            img.rrect(c, 1 * k, 2 * k, 15 * k, 14 * k, 1.5 * k, img.hexrgb("#5E6A73"))
            img.rect(c, 2.5 * k, 3.5 * k, 13.5 * k, 12.5 * k, img.hexrgb("#FFFFFF"))
            if name == "my_images":
                img.circle(c, 8 * k, 6.5 * k, 1.8 * k, img.hexrgb("#0079BC"))
                img.rrect(c, 5 * k, 9 * k, 11 * k, 12.5 * k, 1.5 * k, img.hexrgb("#0079BC"))
            else:
                img.circle(c, 10.5 * k, 6 * k, 1.4 * k, img.hexrgb("#F5A623"))
                img.polygon(c, [(2.5 * k, 12.5 * k), (7 * k, 7 * k), (11 * k, 12.5 * k)], img.hexrgb("#3A7D44"))
            save("Options/%dx/ImageSelector/icon_indicator_%s.png" % (scale, name), img.png_bytes(c))


def gen_task_queue():
    c = img.Canvas(8, 8)
    img.rect(c, 0, 4, 8, 8, img.hexrgb("#EEEEEE"))
    for y in range(4):
        img.rect(c, 0, y, 8, y + 1, (0, 0, 0), int(40 * (1 - y / 4.0)))
    save("TaskQueue/shadow_footbar.png", img.png_bytes(c))


def write_qrc():
    lines = ['<!DOCTYPE RCC><RCC version="1.0">']
    for prefix in sorted({path.split("/")[1] for path in written}):
        lines.append('<qresource prefix="/%s">' % prefix)
        for rel in sorted(path for path in written if path.split("/")[1] == prefix):
            # images/<prefix>/<path> is served as :/<prefix>/images/<path>.
            lines.append('  <file alias="images/%s">%s</file>' % (rel[len("images/%s/" % prefix):], rel))
        lines.append("</qresource>")
    lines.append("</RCC>")
    with open(os.path.join(OUT, "UlvoDesktop.qrc"), "w") as f:
        f.write("\n".join(lines) + "\n")


def main():
    gen_menu()
    gen_user_menu()
    gen_program_icons()
    gen_login()
    gen_image_selector()
    gen_task_queue()
    write_qrc()
    print("%d images written under %s" % (len(written), OUT), file=sys.stderr)


if __name__ == "__main__":
    main()
