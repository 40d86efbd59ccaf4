#!/usr/bin/python3
"""Writes the door access app's images into resources/Door and its resource list UlvoDoor.qrc,
at scale 1 and 2:
":/Door/images/<n>x/AppIcon/Door_<size>.png", the app's icon in the desktop's sizes (xs 16,
s 24, m 32, l 64, xl 72);
":/Door/images/<n>x/Thumb/icon_default_controller_<state>.png" and
":/Door/images/<n>x/Thumb/icon_default_door_<state>.png" (64 x 48), the state icons of a
controller row and of a door row: normal, disconnected and disabled;
":/Door/images/<n>x/Thumb/icon_thumb_cardholder.png" and "icon_thumb_user_door_anonymous.png"
(64 x 48), a door log row's cardholder without a photo and an anonymous one;
":/Door/images/<n>x/Button/btn_plus_<state>.png" and "btn_minus_<state>.png" (28 x 28), the add
and remove buttons of a schedule period: normal, hover, pressed and disabled;
":/Door/images/<n>x/Thumb/icon_thumb_cardholder.png" (64 x 48) and "icon_thumb_cardholder_l.png"
(120 x 90), the grey picture of a cardholder without photo: a head and shoulders;
":/Door/images/<n>x/Icon/icon_cardholder.png" (22 x 22), a cardholder row's icon in the batch
edit's cardholder tree: the same head and shoulders in grey-blue.
":/Door/images/<n>x/Thumb/icon_thumb_door_<state>.png" (160 x 120), a layout cell's door that
shows no camera: "empty" (no camera paired), "disable" (a disabled door) and "error" (a door
out of reach), a grey door on a light plate, struck through when disabled, with the red error
mark when out of reach.
A controller is a box with a card reader slot and a keypad; a door is a door leaf with its
handle. Drawn with the shapes of gen_gui_images.py; standard library only."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import gen_gui_images as img  # noqa: E402

OUT = os.path.join(img.ROOT, "resources", "Door")
QRC = "UlvoDoor.qrc"
SIZES = {"xs": 16, "s": 24, "m": 32, "l": 64, "xl": 72}
WHITE = img.hexrgb("#FFFFFF")
PLATE = "#3B7F6B"
STATES = {"normal": "#0079BC", "disconnected": "#FA4B4B", "disabled": "#A9B0B5"}


def door(c, k, leaf, ground):
    img.rrect(c, 20 * k, 10 * k, 44 * k, 54 * k, 2 * k, leaf)
    img.rect(c, 24 * k, 14 * k, 40 * k, 54 * k, ground)
    img.circle(c, 36 * k, 34 * k, 2.5 * k, leaf)


def controller(c, k, body, ground):
    img.rrect(c, 18 * k, 8 * k, 46 * k, 56 * k, 4 * k, body)
    img.rect(c, 23 * k, 14 * k, 41 * k, 18 * k, ground)
    for row in range(3):
        for col in range(3):
            img.circle(c, (25 + col * 7) * k, (28 + row * 8) * k, 2.2 * k, ground)


def person(c, k, body, ground):
    img.circle(c, 32 * k, 24 * k, 8 * k, body)
    img.rrect(c, 18 * k, 35 * k, 46 * k, 56 * k, 9 * k, body)


def anonymous(c, k, body, ground):
    person(c, k, body, ground)
    img.rect(c, 28 * k, 22 * k, 36 * k, 25 * k, ground)


def app_icon(c, k):
    img.rrect(c, 2 * k, 2 * k, 62 * k, 62 * k, 13 * k, img.hexrgb(PLATE))
    door(c, k, WHITE, img.hexrgb(PLATE))


BUTTON_STATES = {"normal": "#6B7C88", "hover": "#0079BC", "pressed": "#005A8C", "disabled": "#C7C7C7"}


def button(kind, colour, scale):
    n = 28 * scale
    c = img.Canvas(n, n)
    k = scale
    img.circle(c, 14 * k, 14 * k, 9 * k, img.hexrgb(colour))
    img.rect(c, 9 * k, 13 * k, 19 * k, 15 * k, WHITE)
    if kind == "plus":
        img.rect(c, 13 * k, 9 * k, 15 * k, 19 * k, WHITE)
    return c


def write(rel, canvas, files):
    path = os.path.join(OUT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(img.png_bytes(canvas))
    files.append(rel)


def thumb(draw, colour, scale):
    w, h = 64 * scale, 48 * scale
    square = img.Canvas(w, w)
    draw(square, w / 64.0, img.hexrgb(colour), WHITE)
    c = img.Canvas(w, h)
    top = (w - h) // 2
    for y in range(h):
        c.px[y] = list(square.px[y + top])
    return c


def cardholder(w, h):
    c = img.Canvas(w, h)
    img.rect(c, 0, 0, w, h, img.hexrgb("#CACED3"))
    k = h / 48.0
    cx = w / 2.0
    img.circle(c, cx, 18 * k, 9 * k, img.hexrgb("#8C969E"))
    img.rrect(c, cx - 17 * k, 30 * k, cx + 17 * k, 52 * k, 10 * k, img.hexrgb("#8C969E"))
    img.rect(c, 0, h - 1, w, h, img.hexrgb("#CACED3"))
    return c


def door_tile(state, scale):
    w, h = 160 * scale, 120 * scale
    c = img.Canvas(w, h)
    img.rect(c, 0, 0, w, h, img.hexrgb("#CACED3"))
    k = h / 120.0
    grey = img.hexrgb("#8A9199")
    cx, cy = w / 2.0, h / 2.0
    img.rrect(c, cx - 18 * k, cy - 30 * k, cx + 18 * k, cy + 30 * k, 3 * k, grey)
    img.rect(c, cx - 13 * k, cy - 25 * k, cx + 13 * k, cy + 30 * k, img.hexrgb("#CACED3"))
    img.circle(c, cx + 7 * k, cy + 2 * k, 3 * k, grey)
    if state == "disable":
        img.line(c, [(cx - 34 * k, cy - 26 * k), (cx + 34 * k, cy + 26 * k)], 4 * k, img.hexrgb("#6B7279"))
    elif state == "error":
        img.circle(c, cx + 24 * k, cy + 24 * k, 12 * k, img.hexrgb("#FA4B4B"))
        img.rect(c, cx + 22 * k, cy + 16 * k, cx + 26 * k, cy + 26 * k, WHITE)
        img.rect(c, cx + 22 * k, cy + 28 * k, cx + 26 * k, cy + 32 * k, WHITE)
    return c


def main():
    files = []
    for scale in (1, 2):
        write("images/%dx/Thumb/icon_thumb_cardholder.png" % scale, cardholder(64 * scale, 48 * scale), files)
        write("images/%dx/Thumb/icon_thumb_cardholder_l.png" % scale, cardholder(120 * scale, 90 * scale), files)
        for state, colour in STATES.items():
            write("images/%dx/Thumb/icon_default_controller_%s.png" % (scale, state),
                  thumb(controller, colour, scale), files)
            write("images/%dx/Thumb/icon_default_door_%s.png" % (scale, state), thumb(door, colour, scale), files)
        write("images/%dx/Thumb/icon_thumb_cardholder.png" % scale, thumb(person, "#6B7C88", scale), files)
        write("images/%dx/Thumb/icon_thumb_user_door_anonymous.png" % scale, thumb(anonymous, "#8E99A1", scale), files)
        for state in ("empty", "disable", "error"):
            write("images/%dx/Thumb/icon_thumb_door_%s.png" % (scale, state), door_tile(state, scale), files)
        icon = img.Canvas(22 * scale, 22 * scale)
        person(icon, 22 * scale / 64.0 * 1.25, img.hexrgb("#6B7C88"), WHITE)
        write("images/%dx/Icon/icon_cardholder.png" % scale, icon, files)
        for kind in ("plus", "minus"):
            for state, colour in BUTTON_STATES.items():
                write("images/%dx/Button/btn_%s_%s.png" % (scale, kind, state), button(kind, colour, scale), files)
        for suffix, size in SIZES.items():
            n = size * scale
            c = img.Canvas(n, n)
            app_icon(c, n / 64.0)
            write("images/%dx/AppIcon/Door_%s.png" % (scale, suffix), c, files)
    lines = ['<!DOCTYPE RCC><RCC version="1.0">', '<qresource prefix="/Door">']
    lines += ["  <file>%s</file>" % f for f in sorted(files)]
    lines += ["</qresource>", "</RCC>", ""]
    with open(os.path.join(OUT, QRC), "w") as f:
        f.write("\n".join(lines))
    print("%d door app images written under %s" % (len(files), OUT), file=sys.stderr)


if __name__ == "__main__":
    main()
