#!/usr/bin/python3
"""Writes the POS transactions app's images into resources/Transaction and its resource list
UlvoTransaction.qrc, at scale 1 and 2:
":/Transaction/images/<n>x/Icon/icon_thumb_transaction_<state>.png" (64 x 48), the state icon
of a POS device row or of a transaction without snapshot: normal, disable and disconnect;
":/Transaction/images/<n>x/Icon/icon_thumb_screen_lock.png" (16 x 16), the lock badge of a
locked transaction;
":/Transaction/images/<n>x/buttons/icon_btn_<previous|next|play|add>_<state>.png" (24 x 24; play 32 x 32),
the detail window's and the data definition page's buttons in the states normal, hover, pressed and
disabled;
":/Transaction/images/<n>x/Icon/icon_textfilter.png" (24 x 24), the arrow from the raw to the
filtered text on the data definition page;
":/Transaction/images/<n>x/AppIcon/Transaction_<size>.png", the app's icon in the desktop's
sizes (xs 16, s 24, m 32, l 64, xl 72);
":/Transaction/images/<n>x/player/icon_transaction_empty_<state>_<size>.png", what a POS cell
shows without a paired camera: the till on a light plate, normal, abnormal (with the red mark)
or disable (greyed), "m" 160 x 120 and "s" 56 x 42;
":/Transaction/images/<n>x/slider/advance_adjust_bar_button_<state>.png" (13 x 17), the handle of
the wizard's transparency slider: normal, hover and pressed, as the image-enhancement sliders.
The device is a till with its receipt coming out of the top. Drawn with the shapes of
gen_gui_images.py; standard library only."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import gen_gui_images as img  # noqa: E402

OUT = os.path.join(img.ROOT, "resources", "Transaction")
QRC = "UlvoTransaction.qrc"
SIZES = {"xs": 16, "s": 24, "m": 32, "l": 64, "xl": 72}
WHITE = img.hexrgb("#FFFFFF")
PLATE = "#D9822B"


def till(c, k, body, paper, keys):
    # The receipt above, the till's body with its display and a block of keys.
    img.rect(c, 24 * k, 10 * k, 42 * k, 30 * k, paper)
    for i in range(3):
        y = (14 + i * 5) * k
        img.rect(c, 27 * k, y, 39 * k, y + 1.5 * k, body)
    img.rrect(c, 12 * k, 28 * k, 54 * k, 52 * k, 4 * k, body)
    img.rect(c, 16 * k, 31 * k, 50 * k, 37 * k, keys)
    for row in range(2):
        for col in range(4):
            x, y = (17 + col * 8) * k, (40 + row * 6) * k
            img.rect(c, x, y, x + 5 * k, y + 3.5 * k, keys)


def app_icon(c, k):
    img.rrect(c, 2 * k, 2 * k, 62 * k, 62 * k, 13 * k, img.hexrgb(PLATE))
    till(c, k, WHITE, img.hexrgb("#FFF3E0"), img.hexrgb(PLATE))


STATES = {"normal": ("#0079BC", "#D6ECF8"), "disable": ("#A9B0B5", "#ECEEEF"), "disconnect": ("#FA4B4B", "#FDE2E2")}


def thumb(state):
    body, paper = STATES[state]

    def draw(c, k):
        till(c, k, img.hexrgb(body), img.hexrgb(paper), WHITE)
    return draw


def lock(c, k):
    # A padlock: the shackle ring above a filled body.
    img.ring(c, 8 * k, 6.5 * k, 3.2 * k, 1.6 * k, img.hexrgb("#F5A623"))
    img.rrect(c, 3 * k, 7 * k, 13 * k, 15 * k, 1.5 * k, img.hexrgb("#F5A623"))
    img.circle(c, 8 * k, 11 * k, 1.3 * k, WHITE)


BUTTON_STATES = {"normal": "#5E6A73", "hover": "#0079BC", "pressed": "#005A8C", "disabled": "#C5CACD"}


def button(kind, colour):
    # A round button with a triangle: up (previous), down (next), right (play). Previous and
    # next step through the rows of a list, the earlier one above.
    def draw(c, k):
        img.circle(c, 12 * k, 12 * k, 11 * k, img.hexrgb(colour))
        if kind == "add":
            img.rect(c, 6.5 * k, 11 * k, 17.5 * k, 13 * k, WHITE)
            img.rect(c, 11 * k, 6.5 * k, 13 * k, 17.5 * k, WHITE)
            return
        if kind == "previous":
            pts = [(6.5 * k, 15 * k), (17.5 * k, 15 * k), (12 * k, 7.5 * k)]
        elif kind == "next":
            pts = [(6.5 * k, 9 * k), (17.5 * k, 9 * k), (12 * k, 16.5 * k)]
        else:
            pts = [(9.5 * k, 7 * k), (9.5 * k, 17 * k), (17 * k, 12 * k)]
        img.polygon(c, pts, WHITE)
    return draw


EMPTY_STATES = {"normal": "#8A9199", "abnormal": "#8A9199", "disable": "#B4BCC2"}
EMPTY_SIZES = {"m": (160, 120), "s": (56, 42)}


def empty_cell(state, size, scale):
    w, h = (v * scale for v in EMPTY_SIZES[size])
    c = img.Canvas(w, h)
    img.rect(c, 0, 0, w, h, img.hexrgb("#CACED3"))
    n = int(h * 0.7)
    square = img.Canvas(n, n)
    grey = img.hexrgb(EMPTY_STATES[state])
    till(square, n / 64.0, grey, img.hexrgb("#E4E7EA"), img.hexrgb("#CACED3"))
    left, top = (w - n) // 2, (h - n) // 2
    for y in range(n):
        for x in range(n):
            r, g, b, a = square.px[y][x]
            c.blend(x + left, y + top, (r, g, b), a)
    if state == "abnormal":
        k = h / 120.0
        cx, cy = w / 2.0 + 24 * k, h / 2.0 + 22 * k
        img.circle(c, cx, cy, 11 * k, img.hexrgb("#FA4B4B"))
        img.rect(c, cx - 2 * k, cy - 7 * k, cx + 2 * k, cy + 2 * k, WHITE)
        img.rect(c, cx - 2 * k, cy + 4 * k, cx + 2 * k, cy + 8 * k, WHITE)
    return c


def write(rel, canvas, files):
    path = os.path.join(OUT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(img.png_bytes(canvas))
    files.append(rel)


def main():
    files = []
    for scale in (1, 2):
        for state in STATES:
            w, h = 64 * scale, 48 * scale
            square = img.Canvas(w, w)
            thumb(state)(square, w / 64.0)
            c = img.Canvas(w, h)
            top = (w - h) // 2
            for y in range(h):
                c.px[y] = list(square.px[y + top])
            write("images/%dx/Icon/icon_thumb_transaction_%s.png" % (scale, state), c, files)
        for kind, size in (("previous", 24), ("next", 24), ("play", 32), ("add", 24)):
            for state, colour in BUTTON_STATES.items():
                n = size * scale
                c = img.Canvas(n, n)
                button(kind, colour)(c, n / 24.0)
                write("images/%dx/buttons/icon_btn_%s_%s.png" % (scale, kind, state), c, files)
        n = 24 * scale
        c = img.Canvas(n, n)
        k = float(scale)
        img.rect(c, 4 * k, 10.5 * k, 14 * k, 13.5 * k, img.hexrgb("#8A9199"))
        img.polygon(c, [(13 * k, 6 * k), (13 * k, 18 * k), (20 * k, 12 * k)], img.hexrgb("#8A9199"))
        write("images/%dx/Icon/icon_textfilter.png" % scale, c, files)
        n = 16 * scale
        c = img.Canvas(n, n)
        lock(c, float(scale))
        write("images/%dx/Icon/icon_thumb_screen_lock.png" % scale, c, files)
        for suffix, size in SIZES.items():
            n = size * scale
            c = img.Canvas(n, n)
            app_icon(c, n / 64.0)
            write("images/%dx/AppIcon/Transaction_%s.png" % (scale, suffix), c, files)
        for state in EMPTY_STATES:
            for size in EMPTY_SIZES:
                write("images/%dx/player/icon_transaction_empty_%s_%s.png" % (scale, state, size),
                      empty_cell(state, size, scale), files)
        for state in ("normal", "hover", "pressed"):
            write("images/%dx/slider/advance_adjust_bar_button_%s.png" % (scale, state),
                  img.slider_handle(scale, state), files)
    lines = ['<!DOCTYPE RCC><RCC version="1.0">', '<qresource prefix="/Transaction">']
    lines += ["  <file>%s</file>" % f for f in sorted(files)]
    lines += ["</qresource>", "</RCC>", ""]
    with open(os.path.join(OUT, QRC), "w") as f:
        f.write("\n".join(lines))
    print("%d transaction images written under %s" % (len(files), OUT), file=sys.stderr)


if __name__ == "__main__":
    main()
