#!/usr/bin/python3
"""Writes the video tiles' on-screen display images into resources/gui/images/{1x,2x}/OSD
and their resource list resources/gui/UlvoOsd.qrc (prefix /gui), drawn with the widget
library's generator.

Folder A holds the small size class (24-pixel buttons and icons, 28-pixel bar), folder B the
large one (32 and 40). Button glyphs are drawn once per pixel size as a white mask on a
24-unit grid and then tinted per state; the zoom ratio images ("1.5x") are drawn as
segment digits with plain rectangles.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_gui_images as g  # noqa: E402

OUT = os.path.join(g.ROOT, "resources", "gui")
WHITE = (255, 255, 255)
BLUE = g.hexrgb("#40BCFB")
DARK = g.hexrgb("#1B1B1B")
RED = g.hexrgb("#E53935")
written = []


def save(rel, canvas):
    path = os.path.join(OUT, "images", rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(g.png_bytes(canvas))
    written.append("images/" + rel)


# ---- glyphs on a 24-unit grid ---------------------------------------------------

def L(*pts, w=2):
    return ("line", pts, w)


def speaker():
    return [("poly", [(4, 9), (8, 9), (13, 5), (13, 19), (8, 15), (4, 15)])]


GLYPHS = {
    "instant_playback": [("ring", 12, 12, 7, 2), L((12, 8), (12, 12), (15, 14)), ("poly", [(2, 9), (7, 9), (4, 13)])],
    "setting": [("ring", 12, 12, 5, 3), L((12, 3), (12, 6)), L((12, 18), (12, 21)), L((3, 12), (6, 12)),
                L((18, 12), (21, 12))],
    "split": [("rect", 11, 5, 13, 19)],
    "transactions": [L((6, 7), (18, 7)), L((6, 12), (18, 12)), L((6, 17), (14, 17))],
    "home": [("poly", [(12, 4), (21, 12), (18, 12), (18, 20), (6, 20), (6, 12), (3, 12)])],
    "zoom": [("ring", 10, 10, 5, 2), L((14, 14), (20, 20), w=3)],
    "absolute_position": [("ring", 12, 12, 6, 2), L((12, 2), (12, 8)), L((12, 16), (12, 22)), L((2, 12), (8, 12)),
                          L((16, 12), (22, 12))],
    "auto_pan": [("ring", 12, 12, 7, 2), ("poly", [(17, 4), (22, 8), (16, 10)])],
    "obj_tracking": [L((4, 8), (4, 4), (8, 4)), L((16, 4), (20, 4), (20, 8)), L((20, 16), (20, 20), (16, 20)),
                     L((8, 20), (4, 20), (4, 16)), ("circle", 12, 12, 3)],
    "snapshot": [("rrect", 3, 7, 21, 19, 2), ("poly", [(8, 7), (10, 4), (14, 4), (16, 7)]), ("hole", 12, 13, 3)],
    "drag_zoom": [L((4, 4), (9, 4)), L((15, 4), (20, 4)), L((4, 20), (9, 20)), L((15, 20), (20, 20)),
                  L((4, 4), (4, 9)), L((20, 15), (20, 20)), L((12, 8), (12, 16)), L((8, 12), (16, 12))],
    "pause": [("rect", 7, 5, 10, 19), ("rect", 14, 5, 17, 19)],
    "volume": speaker() + [L((16, 9), (17, 12), (16, 15)), L((19, 6), (21, 12), (19, 18))],
    "volume_off": speaker() + [L((16, 9), (21, 15)), L((21, 9), (16, 15))],
    "microphone": [("rrect", 9, 3, 15, 14, 3), L((6, 11), (7, 15), (12, 17), (17, 15), (18, 11)), L((12, 17), (12, 21))],
    "manual_recording": [("ring", 12, 12, 8, 2), ("circle", 12, 12, 5)],
    "iris": [("ring", 12, 12, 8, 2), ("ring", 12, 12, 4, 2)],
    "focus": [L((4, 8), (4, 4), (8, 4)), L((16, 4), (20, 4), (20, 8)), L((20, 16), (20, 20), (16, 20)),
              L((8, 20), (4, 20), (4, 16)), L((12, 8), (12, 16)), L((8, 12), (16, 12))],
    "fix_aspect_ratio": [L((3, 6), (21, 6), (21, 18), (3, 18), (3, 6)), L((7, 10), (7, 14)), L((17, 10), (17, 14))],
    "time": [("ring", 12, 12, 8, 2), L((12, 7), (12, 12), (16, 14))],
    "download": [L((12, 4), (12, 15)), ("poly", [(7, 11), (17, 11), (12, 17)]), L((5, 20), (19, 20))],
    "advanced": [L((4, 7), (20, 7)), ("circle", 9, 7, 2.5), L((4, 12), (20, 12)), ("circle", 15, 12, 2.5),
                 L((4, 17), (20, 17)), ("circle", 8, 17, 2.5)],
    "wiper": [L((4, 16), (7, 10), (12, 7), (17, 10), (20, 16)), L((12, 19), (17, 10), w=2.5)],
    "led": [("circle", 12, 12, 4), L((12, 3), (12, 5)), L((12, 19), (12, 21)), L((3, 12), (5, 12)), L((19, 12), (21, 12)),
            L((6, 6), (7.5, 7.5)), L((16.5, 16.5), (18, 18)), L((18, 6), (16.5, 7.5)), L((7.5, 16.5), (6, 18))],
    "zoom_in": [L((12, 6), (12, 18), w=3), L((6, 12), (18, 12), w=3)],
    "zoom_out": [L((6, 12), (18, 12), w=3)],
    "start": [("poly", [(8, 5), (19, 12), (8, 19)])],
    "stop": [("rect", 7, 7, 17, 17)],
    "autofocus": [L((6, 19), (12, 5), (18, 19)), L((8.5, 14), (15.5, 14))],
    "stream_by_cam": [("rect", 5, 14, 8, 19), ("rect", 10.5, 10, 13.5, 19), ("rect", 16, 6, 19, 19)],
    "stream_high_quality": [("rect", 5, 5, 8, 19), ("rect", 10.5, 5, 13.5, 19), ("rect", 16, 5, 19, 19)],
    "stream_balanced": [("rect", 5, 10, 8, 19), ("rect", 10.5, 10, 13.5, 19), ("rect", 16, 10, 19, 19)],
    "stream_low_bandwith": [("rect", 5, 15, 8, 19), ("rect", 10.5, 15, 13.5, 19), ("rect", 16, 15, 19, 19)],
    "on": [("circle", 12, 12, 6)],
    "off": [("ring", 12, 12, 6, 2)],
    "next": [("poly", [(9, 5), (17, 12), (9, 19)])],
    "prev": [("poly", [(15, 5), (7, 12), (15, 19)])],
    "preview": [L((3, 12), (8, 7), (16, 7), (21, 12), (16, 17), (8, 17), (3, 12)), ("circle", 12, 12, 3)],
    "snapshot_download": [L((12, 4), (12, 15)), ("poly", [(7, 11), (17, 11), (12, 17)]), L((5, 20), (19, 20))],
    "snapshot_edit": [L((5, 19), (18, 6), w=3), ("poly", [(4, 20), (5, 16), (8, 19)])],
    "snapshot_delete": [("rect", 7, 8, 17, 20), L((5, 6), (19, 6)), ("rect", 10, 3, 14, 5)],
    "snapshot_close": [L((6, 6), (18, 18), w=2.5), L((18, 6), (6, 18), w=2.5)],
    "zoom_reset": [L((17, 7), (12, 5), (7, 7), (5, 12), (7, 17), (12, 19), (17, 17), (19, 12)),
                   ("poly", [(15, 3), (20, 6), (15, 9)])],
}

# The status icons of the icon row: a dark rounded tile with a coloured glyph.
ICONS = {
    "pause": (WHITE, [("rect", 7, 6, 10, 18), ("rect", 14, 6, 17, 18)]),
    "analytics_red": (RED, [("circle", 12, 8, 3), ("poly", [(7, 19), (8, 13), (16, 13), (17, 19)])]),
    "analytics_blue": (BLUE, [("circle", 12, 8, 3), ("poly", [(7, 19), (8, 13), (16, 13), (17, 19)])]),
    "joystick": (WHITE, [("rrect", 5, 16, 19, 20, 1), L((12, 16), (12, 9), w=2), ("circle", 12, 7, 3)]),
    "hw": (g.hexrgb("#7CD444"), [L((7, 7), (17, 7), (17, 17), (7, 17), (7, 7)), ("rect", 10, 10, 14, 14),
                                 L((10, 4), (10, 7)), L((14, 4), (14, 7)), L((10, 17), (10, 20)),
                                 L((14, 17), (14, 20))]),
}


def draw_glyph(c, parts, k, rgb, alpha=255):
    for part in parts:
        kind = part[0]
        if kind == "line":
            g.line(c, [(x * k, y * k) for x, y in part[1]], part[2] * k, rgb, alpha)
        elif kind == "poly":
            g.polygon(c, [(x * k, y * k) for x, y in part[1]], rgb, alpha)
        elif kind == "circle":
            g.circle(c, part[1] * k, part[2] * k, part[3] * k, rgb, alpha)
        elif kind == "ring":
            g.ring(c, part[1] * k, part[2] * k, part[3] * k, part[4] * k, rgb, alpha)
        elif kind == "rect":
            g.rect(c, part[1] * k, part[2] * k, part[3] * k, part[4] * k, rgb, alpha)
        elif kind == "rrect":
            g.rrect(c, part[1] * k, part[2] * k, part[3] * k, part[4] * k, part[5] * k, rgb, alpha)
        elif kind == "hole":
            # A lens: cut through to the background colour of the state.
            g.circle(c, part[1] * k, part[2] * k, part[3] * k, DARK)


def tinted(mask, size, back, back_alpha, fore):
    """The mask's white glyph in `fore` over a rounded square of `back`."""
    c = g.Canvas(size, size)
    if back_alpha:
        g.rrect(c, 0, 0, size, size, size / 8, back, back_alpha)
    for y in range(size):
        for x in range(size):
            r, gg, b, a = mask.px[y][x]
            if a:
                # The lens cut is drawn dark in the mask; keep it dark in every state.
                c.blend(x, y, fore if r > 128 else DARK, a)
    return c


def gen_buttons():
    states = {"normal": (DARK, 0, WHITE), "hover": (DARK, 140, BLUE), "pressed": (BLUE, 200, WHITE)}
    for scale in (1, 2):
        for folder, unit in (("A", 24), ("B", 32)):
            size = unit * scale
            for name, parts in GLYPHS.items():
                mask = g.Canvas(size, size)
                draw_glyph(mask, parts, size / 24.0, WHITE)
                for state, (back, alpha, fore) in states.items():
                    save("%dx/OSD/%s/bt_%s_%s.png" % (scale, folder, name, state), tinted(mask, size, back, alpha, fore))
            for name, (rgb, parts) in ICONS.items():
                c = g.Canvas(size, size)
                g.rrect(c, 1 * scale, 1 * scale, size - scale, size - scale, 3 * scale, DARK, 150)
                draw_glyph(c, parts, size / 24.0, rgb)
                save("%dx/OSD/%s/icon_%s.png" % (scale, folder, name), c)
            bar = g.Canvas(8 * scale, (28 if folder == "A" else 40) * scale)
            for y in range(bar.h):
                a = int(110 + 70 * y / max(1, bar.h - 1))
                for x in range(bar.w):
                    bar.set(x, y, (0, 0, 0, a))
            save("%dx/OSD/%s/bar_bg.png" % (scale, folder), bar)
        for state, rgb in (("normal", WHITE), ("hover", BLUE), ("pressed", g.hexrgb("#0079BC"))):
            c = g.Canvas(16 * scale, 16 * scale)
            g.circle(c, 8 * scale, 8 * scale, 7.5 * scale, (120, 120, 120))
            g.circle(c, 8 * scale, 8 * scale, 6.5 * scale, rgb)
            save("%dx/OSD/Common/thumb_%s.png" % (scale, state), c)


# ---- zoom ratio images: "1.5x" in segment digits ---------------------------------

SEGMENTS = {  # a b c d e f g
    "0": "abcdef", "1": "bc", "2": "abged", "3": "abgcd", "4": "fgbc", "5": "afgcd", "6": "afgedc",
    "7": "abc", "8": "abcdefg", "9": "abcdfg",
}


def fill(c, x0, y0, x1, y1, rgba):
    for y in range(max(0, int(y0)), min(c.h, int(y1))):
        for x in range(max(0, int(x0)), min(c.w, int(x1))):
            c.set(x, y, rgba)


def digit(c, ch, x, y, w, h, t, rgba):
    segs = {
        "a": (x, y, x + w, y + t), "d": (x, y + h - t, x + w, y + h), "g": (x, y + (h - t) // 2, x + w, y + (h + t) // 2),
        "f": (x, y, x + t, y + h // 2), "e": (x, y + h // 2, x + t, y + h),
        "b": (x + w - t, y, x + w, y + h // 2), "c": (x + w - t, y + h // 2, x + w, y + h),
    }
    for s in SEGMENTS[ch]:
        fill(c, *segs[s], rgba)


def ratio_image(n, width, height):
    c = g.Canvas(width, height)
    fill(c, 0, 0, width, height, (0, 0, 0, 130))
    text = "%d.%d" % (n // 10, n % 10)
    t = max(1, height // 10)
    dh = height - 4 * t
    dw = max(3 * t, dh // 2)
    x, y = 2 * t, 2 * t
    rgba = WHITE + (255,)
    for ch in text:
        if ch == ".":
            fill(c, x, y + dh - t, x + t, y + dh, rgba)
            x += 2 * t
        else:
            digit(c, ch, x, y, dw, dh, t, rgba)
            x += dw + t
    # The "x": two short strokes of a small cross.
    for i in range(dh // 2):
        fill(c, x + i, y + dh // 2 + i, x + i + t, y + dh // 2 + i + 1, rgba)
        fill(c, x + dh // 2 - 1 - i, y + dh // 2 + i, x + dh // 2 - 1 - i + t, y + dh // 2 + i + 1, rgba)
    return c


def gen_ratio_images():
    for scale in (1, 2):
        for folder, (w, h) in (("A", (47, 20)), ("B", (58, 25))):
            for n in range(10, 161):
                save("%dx/OSD/%s/zoom_in_ratio/icon_zoom_number_%03d.png" % (scale, folder, n),
                     ratio_image(n, w * scale, h * scale))


# The type -> icon table of the button bar; button 39 takes the chosen profile's type.
BUTTON_ICONS = {
    0: "instant_playback", 1: "setting", 2: "setting", 3: "transactions", 4: "home", 5: "zoom", 6: "zoom_in",
    7: "zoom_out", 8: "preview", 9: "stop", 10: "absolute_position", 11: "auto_pan", 12: "start", 13: "stop",
    14: "obj_tracking", 15: "start", 16: "stop", 17: "snapshot", 18: "drag_zoom", 19: "pause", 20: "volume",
    21: "volume_off", 22: "microphone", 23: "manual_recording", 24: "iris", 25: "zoom_in", 26: "zoom_out",
    27: "focus", 28: "zoom_in", 29: "zoom_out", 30: "autofocus", 31: "fix_aspect_ratio", 32: "time",
    33: "download", 34: "advanced", 35: "snapshot_download", 36: "snapshot_edit", 37: "snapshot_delete",
    38: "snapshot_close", 39: "stream_by_cam", 40: "stream_by_cam", 41: "stream_high_quality",
    42: "stream_balanced", 43: "stream_low_bandwith", 44: "wiper", 45: "on", 46: "off", 47: "led", 48: "on",
    49: "off", 50: "wiper", 51: "split", 52: "split", 53: "next", 54: "prev",
}
QSS_BEGIN = "/* On-screen display: written by tools/gen_osd_images.py */"
QSS_END = "/* On-screen display: end */"


def write_qss():
    folder = ":/gui/images/%x/OSD/"
    rules = [QSS_BEGIN]
    for size, sub in ((0, "A"), (1, "B")):
        rules.append('UlvoOsdPanel QWidget#OsdBtnPanel[OsdBtnSize="%d"] { background-image: url(%s%s/bar_bg.png); }'
                     % (size, folder, sub))
        rules.append('UlvoOsdPanel QPushButton#OsdZoomReset[OsdBtnSize="%d"] { border-image: url(%s%s/bt_zoom_reset_normal.png);'
                     ' background-image: none; padding: 0px; outline: none; }' % (size, folder, sub))
        rules.append('UlvoOsdPanel QPushButton#OsdZoomReset[OsdBtnSize="%d"]:hover { border-image: url(%s%s/bt_zoom_reset_hover.png); }'
                     % (size, folder, sub))
        for t, icon in sorted(BUTTON_ICONS.items()):
            sel = 'UlvoOsdPanel QPushButton[OsdBtnSize="%d"][OsdBtnType="%d"]' % (size, t)
            base = "%s%s/bt_%s_" % (folder, sub, icon)
            rules.append("%s { border-image: url(%snormal.png); background-image: none; padding: 0px; outline: none; }"
                         % (sel, base))
            rules.append("%s:hover, %s:checked { border-image: url(%shover.png); }" % (sel, sel, base))
            rules.append("%s:pressed { border-image: url(%spressed.png); }" % (sel, base))
    for holder in ("OsdSliderWidget", "MicSliderWidget"):
        rules.append("UlvoOsdPanel QWidget#%s QSlider::groove:vertical { background: transparent; width: 8px; }" % holder)
        rules.append("UlvoOsdPanel QWidget#%s QSlider::add-page:vertical { background: #313131; border: 1px solid #787878; }"
                     % holder)
        rules.append("UlvoOsdPanel QWidget#%s QSlider::sub-page:vertical { background: #40BCFB; border: 1px solid #787878; }"
                     % holder)
    thumb = ":/gui/images/%x/OSD/Common/thumb_"
    sel = "UlvoOsdPanel QWidget#OsdSliderWidget QSlider::handle:vertical"
    rules.append("%s { image: url(%snormal.png); width: 16px; height: 16px; margin: 0px -4px; }" % (sel, thumb))
    rules.append("%s:hover { image: url(%shover.png); }" % (sel, thumb))
    rules.append("%s:pressed { image: url(%spressed.png); }" % (sel, thumb))
    rules.append(QSS_END)
    path = os.path.join(OUT, "UlvoStyleSheet.qss")
    with open(path) as f:
        text = f.read()
    if QSS_BEGIN in text:
        text = text[:text.index(QSS_BEGIN)] + text[text.index(QSS_END) + len(QSS_END) + 1:]
    with open(path, "w") as f:
        f.write(text.rstrip("\n") + "\n" + "\n".join(rules) + "\n")


def write_qrc():
    lines = ['<!DOCTYPE RCC><RCC version="1.0">', '<qresource prefix="/gui">']
    lines += ["  <file>%s</file>" % p for p in sorted(set(written))]
    lines += ["</qresource>", "</RCC>", ""]
    with open(os.path.join(OUT, "UlvoOsd.qrc"), "w") as f:
        f.write("\n".join(lines))


if __name__ == "__main__":
    only_qss = "--qss" in sys.argv
    if not only_qss:
        gen_buttons()
        gen_ratio_images()
        write_qrc()
    write_qss()
    print("%d OSD images written" % len(written), file=sys.stderr)
