#!/usr/bin/python3
"""Writes the widget library's images at scale 1 and 2 into resources/gui/images
and the resource list resources/gui/UlvoGui.qrc.

Shadows, fading edges and progress pieces follow fixed geometry (sizes and alpha
bands that the windows and masks rely on), so they are computed here rather than
drawn by hand. Glyph icons are drawn from simple shapes with 4x4 supersampling.
Standard library only: PNG through zlib, GIF through a small LZW encoder.
"""
import math
import os
import re
import struct
import sys
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "resources", "gui")
written = []


def hexrgb(s):
    s = s.lstrip("#")
    return tuple(int(s[i:i + 2], 16) for i in (0, 2, 4))


class Canvas:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = [[(0, 0, 0, 0)] * w for _ in range(h)]

    def set(self, x, y, rgba):
        self.px[y][x] = rgba

    def blend(self, x, y, rgb, a):
        if a <= 0 or not (0 <= x < self.w and 0 <= y < self.h):
            return
        r0, g0, b0, a0 = self.px[y][x]
        a0f, af = a0 / 255.0, a / 255.0
        out = af + a0f * (1 - af)
        if out <= 0:
            return
        col = [(c * af + c0 * a0f * (1 - af)) / out for c, c0 in zip(rgb, (r0, g0, b0))]
        self.px[y][x] = (int(round(col[0])), int(round(col[1])), int(round(col[2])), int(round(out * 255)))

    def shape(self, inside, rgb, alpha=255, ss=4):
        """Fills every pixel by the covered share of its ss x ss sub-samples."""
        for y in range(self.h):
            for x in range(self.w):
                n = 0
                for sy in range(ss):
                    for sx in range(ss):
                        if inside(x + (sx + 0.5) / ss, y + (sy + 0.5) / ss):
                            n += 1
                if n:
                    self.blend(x, y, rgb, alpha * n / (ss * ss))


def seg_dist(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    L = dx * dx + dy * dy
    t = 0 if L == 0 else max(0, min(1, ((px - ax) * dx + (py - ay) * dy) / L))
    qx, qy = ax + t * dx, ay + t * dy
    return math.hypot(px - qx, py - qy)


def line(c, pts, width, rgb, alpha=255):
    segs = list(zip(pts, pts[1:]))
    c.shape(lambda x, y: any(seg_dist(x, y, a[0], a[1], b[0], b[1]) <= width / 2 for a, b in segs), rgb, alpha)


def circle(c, cx, cy, r, rgb, alpha=255):
    c.shape(lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r, rgb, alpha)


def ring(c, cx, cy, r, width, rgb, alpha=255):
    c.shape(lambda x, y: abs(math.hypot(x - cx, y - cy) - r) <= width / 2, rgb, alpha)


def rect(c, x0, y0, x1, y1, rgb, alpha=255):
    c.shape(lambda x, y: x0 <= x < x1 and y0 <= y < y1, rgb, alpha)


def rrect(c, x0, y0, x1, y1, rad, rgb, alpha=255):
    def inside(x, y):
        if not (x0 <= x < x1 and y0 <= y < y1):
            return False
        cx = min(max(x, x0 + rad), x1 - rad)
        cy = min(max(y, y0 + rad), y1 - rad)
        return (x - cx) ** 2 + (y - cy) ** 2 <= rad * rad
    c.shape(inside, rgb, alpha)


def polygon(c, pts, rgb, alpha=255):
    def inside(x, y):
        n, j, res = len(pts), len(pts) - 1, False
        for i in range(n):
            xi, yi = pts[i]
            xj, yj = pts[j]
            if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                res = not res
            j = i
        return res
    c.shape(inside, rgb, alpha)


def png_bytes(c):
    raw = b"".join(b"\x00" + b"".join(struct.pack("4B", *p) for p in row) for row in c.px)

    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xffffffff)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", c.w, c.h, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def save(rel, data):
    path = os.path.join(OUT, "images", rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)
    written.append("images/" + rel)


def both(folder, name, draw):
    """draw(scale) -> Canvas, saved as 1x and 2x."""
    for s in (1, 2):
        save("%dx/%s/%s" % (s, folder, name), png_bytes(draw(s)))


# ---- geometric images ---------------------------------------------------------

def ramp(i, n, lo, hi):
    """Alpha of the i-th pixel (0 = outer edge) of a band n pixels wide."""
    return lo if n <= 1 else lo + (hi - lo) * i / (n - 1)


def band_alpha(i, size, near, centre, far, amax_near, amax_far):
    """Alpha of the i-th pixel across a shadow: a band near each edge, None in the centre."""
    if i < near:
        return ramp(i, near, 1, amax_near)
    if i >= near + centre:
        return ramp(size - 1 - i, far, 1, amax_far)
    return None


def band_shadow(s, left, top, bottom, centre, amax_side, amax_top, amax_bottom, centre_rgba):
    L, T, B, C = left * s, top * s, bottom * s, centre * s
    w, h = 2 * L + C, T + C + B
    c = Canvas(w, h)
    for y in range(h):
        for x in range(w):
            ah = band_alpha(x, w, L, C, L, amax_side, amax_side)
            av = band_alpha(y, h, T, C, B, amax_top, amax_bottom)
            if ah is None and av is None:
                c.set(x, y, centre_rgba)
            else:
                a = min(v for v in (ah, av) if v is not None)
                c.set(x, y, (0, 0, 0, int(round(a))))
    return c


def fading_edge(s, alphas):
    c = Canvas(s, len(alphas) * s)
    for i, a in enumerate(alphas):
        for dy in range(s):
            for x in range(s):
                c.set(x, i * s + dy, (238, 238, 238, a))
    return c


def progress_piece(s, w, kind):
    c = Canvas(w * s, 16 * s)
    rgb = hexrgb("#0079BC")
    if kind == "body":
        rect(c, 0, 0, w * s, 16 * s, rgb)
    elif kind == "head":
        rrect(c, 0, 0, w * s + 2 * s, 16 * s, 2 * s, rgb)
    else:
        rrect(c, -2 * s, 0, w * s, 16 * s, 2 * s, rgb)
    return c


def gen_geometry():
    both("Shadow", "window_shadow.png", lambda s: band_shadow(s, 11, 7, 15, 100, 54, 20, 113, (255, 255, 255, 255)))
    both("Shadow", "panel_shadow.png", lambda s: band_shadow(s, 5, 5, 5, 10, 40, 30, 52, (0, 0, 0, 0)))
    both("Shadow", "button_shadow.png", lambda s: band_shadow(s, 4, 4, 4, 38, 16, 12, 20, (0, 0, 0, 0)))
    both("Shadow", "mask_top.png", lambda s: fading_edge(s, [255, 230, 195, 153, 111, 76]))
    both("Shadow", "mask_btm.png", lambda s: fading_edge(s, [51, 76, 111, 153, 195, 230]))

    def top_shadow(s):
        c = Canvas(4 * s, 4 * s)
        for y in range(4 * s):
            for x in range(4 * s):
                c.set(x, y, (0, 0, 0, int(ramp(4 * s - 1 - y, 4 * s, 2, 36))))
        return c
    both("Shadow", "shadow_top.png", top_shadow)
    both("ProgressBar", "progress_head.png", lambda s: progress_piece(s, 2, "head"))
    both("ProgressBar", "progress_body.png", lambda s: progress_piece(s, 12, "body"))
    both("ProgressBar", "progress_tail.png", lambda s: progress_piece(s, 2, "tail"))

    def dash(s):
        c = Canvas(68 * s, 2 * s)
        for x in range(68 * s):
            if (x // (4 * s)) % 2 == 0:
                for y in range(2 * s):
                    c.set(x, y, (168, 171, 173, 255))
        return c
    both("TimelinePanel", "tooltips_dashline.png", dash)
    gen_timeline_tuner()


# The timeline slider's handle (59 x 14): a line across the recording bars and a grip at
# its right end, one colour per state.
TUNER_RGB = {"normal": "#0079BC", "hover": "#1A9BE0", "pressed": "#005A8C"}


def gen_timeline_tuner():
    for state, colour in TUNER_RGB.items():
        def draw(s, colour=colour):
            c = Canvas(59 * s, 14 * s)
            rect(c, 0, 6 * s, 44 * s, 8 * s, hexrgb(colour))
            polygon(c, [(38 * s, 7 * s), (45 * s, 1 * s), (45 * s, 13 * s)], hexrgb(colour))
            rrect(c, 44 * s, 1 * s, 58 * s, 13 * s, 2 * s, hexrgb(colour))
            rect(c, 48 * s, 4 * s, 54 * s, 5 * s, (255, 255, 255), 200)
            rect(c, 48 * s, 9 * s, 54 * s, 10 * s, (255, 255, 255), 200)
            return c
        both("TimelinePanel", "tuner_%s.png" % state, draw)


# ---- glyph icons ------------------------------------------------------------

STATE_RGB = {"normal": "#6E7A82", "hover": "#0079BC", "pressed": "#005A8C", "disabled": "#C0C6CA"}
STATES4 = ("normal", "hover", "pressed", "disabled")


def header_glyph(kind, state, s):
    c = Canvas(24 * s, 24 * s)
    rgb = hexrgb(STATE_RGB[state])
    k = s
    if kind == "close":
        line(c, [(7 * k, 7 * k), (17 * k, 17 * k)], 2 * k, rgb)
        line(c, [(17 * k, 7 * k), (7 * k, 17 * k)], 2 * k, rgb)
    elif kind == "minimize":
        rect(c, 6 * k, 15 * k, 18 * k, 17 * k, rgb)
    elif kind == "maximize":
        line(c, [(7 * k, 7 * k), (17 * k, 7 * k), (17 * k, 17 * k), (7 * k, 17 * k), (7 * k, 7 * k)], 2 * k, rgb)
    elif kind == "restore":
        line(c, [(9 * k, 6 * k), (18 * k, 6 * k), (18 * k, 15 * k)], 1.6 * k, rgb)
        line(c, [(6 * k, 9 * k), (15 * k, 9 * k), (15 * k, 18 * k), (6 * k, 18 * k), (6 * k, 9 * k)], 1.6 * k, rgb)
    elif kind == "help":
        ring(c, 12 * k, 12 * k, 8 * k, 1.6 * k, rgb)
        line(c, [(9.5 * k, 10 * k), (10 * k, 8 * k), (12 * k, 7.5 * k), (14 * k, 8.5 * k), (14 * k, 10.5 * k),
                 (12 * k, 12 * k), (12 * k, 13.5 * k)], 1.6 * k, rgb)
        circle(c, 12 * k, 16.3 * k, 1.1 * k, rgb)
    elif kind in ("message", "message_new"):
        line(c, [(5 * k, 7 * k), (19 * k, 7 * k), (19 * k, 17 * k), (5 * k, 17 * k), (5 * k, 7 * k)], 1.6 * k, rgb)
        line(c, [(5 * k, 7 * k), (12 * k, 13 * k), (19 * k, 7 * k)], 1.6 * k, rgb)
        if kind == "message_new":
            circle(c, 19 * k, 6 * k, 3.5 * k, hexrgb("#FA4B4B"))
    elif kind == "full_screen_on":
        for (ax, ay, dx, dy) in ((6, 6, 1, 1), (18, 6, -1, 1), (6, 18, 1, -1), (18, 18, -1, -1)):
            line(c, [(ax * k, (ay + 4 * dy) * k), (ax * k, ay * k), ((ax + 4 * dx) * k, ay * k)], 1.8 * k, rgb)
    elif kind == "full_screen_off":
        for (ax, ay, dx, dy) in ((10, 10, -1, -1), (14, 10, 1, -1), (10, 14, -1, 1), (14, 14, 1, 1)):
            line(c, [(ax * k, (ay + 4 * dy) * k), (ax * k, ay * k), ((ax + 4 * dx) * k, ay * k)], 1.8 * k, rgb)
    return c


def gen_icons():
    for kind in ("help", "minimize", "close", "maximize", "restore", "message", "message_new",
                 "full_screen_on", "full_screen_off"):
        for st in STATES4:
            both("WindowHeader", "bt_%s_%s.png" % (kind, st), lambda s, kind=kind, st=st: header_glyph(kind, st, s))

    def info_icon(s, size, mark, rgb):
        c = Canvas(size * s, size * s)
        r = size * s / 2.0
        circle(c, r, r, r - 1 * s, hexrgb(rgb))
        white = (255, 255, 255)
        u = size * s / 24.0
        if mark == "i":
            circle(c, r, 7 * u, 1.6 * u, white)
            rrect(c, r - 1.4 * u, 10 * u, r + 1.4 * u, 18 * u, 0.8 * u, white)
        elif mark == "?":
            line(c, [(9 * u, 9.5 * u), (10 * u, 7 * u), (12 * u, 6.3 * u), (14.5 * u, 7.3 * u), (14.5 * u, 10 * u),
                     (12 * u, 12 * u), (12 * u, 14 * u)], 2.2 * u, white)
            circle(c, 12 * u, 17.5 * u, 1.5 * u, white)
        elif mark == "!":
            rrect(c, r - 1.4 * u, 5.5 * u, r + 1.4 * u, 14 * u, 0.8 * u, white)
            circle(c, r, 17.5 * u, 1.6 * u, white)
        elif mark == "tick":
            line(c, [(7 * u, 12.5 * u), (10.5 * u, 16 * u), (17 * u, 8.5 * u)], 2.4 * u, white)
        elif mark == "cross":
            line(c, [(8 * u, 8 * u), (16 * u, 16 * u)], 2.4 * u, white)
            line(c, [(16 * u, 8 * u), (8 * u, 16 * u)], 2.4 * u, white)
        return c
    both("MsgWidget", "icon_information.png", lambda s: info_icon(s, 48, "i", "#2DA3FF"))
    both("MsgWidget", "icon_question.png", lambda s: info_icon(s, 48, "?", "#2DA3FF"))
    both("MsgWidget", "icon_warning.png", lambda s: info_icon(s, 48, "!", "#FA4B4B"))
    both("Info", "icon_indicator_status_info.png", lambda s: info_icon(s, 24, "i", "#8C9AA5"))
    both("Info", "icon_indicator_status_warn.png", lambda s: info_icon(s, 24, "!", "#FA4B4B"))
    both("Info", "icon_indicator_status_tick.png", lambda s: info_icon(s, 24, "tick", "#1CA600"))
    both("Connection", "icon_syncing_saved.png", lambda s: info_icon(s, 28, "tick", "#1CA600"))
    both("Connection", "icon_syncing_error.png", lambda s: info_icon(s, 28, "cross", "#FA4B4B"))

    def indicator(s, st):
        c = Canvas(26 * s, 28 * s)
        polygon(c, [(9 * s, 12 * s), (17 * s, 12 * s), (13 * s, 17 * s)], hexrgb(STATE_RGB[st]))
        return c
    for st in STATES4:
        both("ComboBox", "cmb_indicator_%s.png" % st, lambda s, st=st: indicator(s, st))

    def check(s, checked, st):
        c = Canvas(22 * s, 22 * s)
        border = {"normal": "#A6A6A6", "hover": "#0079BC", "disabled": "#D2D2D2"}[st]
        fill = "#EBEEF0" if st == "disabled" else "#FFFFFF"
        rrect(c, 3 * s, 3 * s, 19 * s, 19 * s, 2 * s, hexrgb(border))
        rrect(c, 4 * s, 4 * s, 18 * s, 18 * s, 1.5 * s, hexrgb(fill))
        if checked:
            mark = "#A8ABAD" if st == "disabled" else "#0079BC"
            line(c, [(6.5 * s, 11 * s), (9.5 * s, 14 * s), (15.5 * s, 7.5 * s)], 2 * s, hexrgb(mark))
        return c

    def radio(s, checked, st):
        c = Canvas(22 * s, 22 * s)
        border = {"normal": "#A6A6A6", "hover": "#0079BC", "disabled": "#D2D2D2"}[st]
        circle(c, 11 * s, 11 * s, 8 * s, hexrgb(border))
        circle(c, 11 * s, 11 * s, 7 * s, hexrgb("#EBEEF0" if st == "disabled" else "#FFFFFF"))
        if checked:
            circle(c, 11 * s, 11 * s, 4 * s, hexrgb("#A8ABAD" if st == "disabled" else "#0079BC"))
        return c
    for st in ("normal", "hover", "disabled"):
        for chk in (False, True):
            tag = "chk" if chk else "unchk"
            both("CheckBox", "checkbox_%s_%s.png" % (tag, st), lambda s, chk=chk, st=st: check(s, chk, st))
            both("RadioButton", "radio_button_%s_%s.png" % (tag, st), lambda s, chk=chk, st=st: radio(s, chk, st))

    def tick(s, st):
        c = Canvas(24 * s, 24 * s)
        line(c, [(7 * s, 12 * s), (10.5 * s, 15.5 * s), (17 * s, 8.5 * s)], 2 * s,
             hexrgb("#FFFFFF" if st == "hover" else "#0079BC"))
        return c
    for st in ("normal", "hover"):
        both("CheckBox", "preview_chk_%s.png" % st, lambda s, st=st: tick(s, st))

    def cancel(s, st):
        c = Canvas(16 * s, 16 * s)
        circle(c, 8 * s, 8 * s, 7 * s, hexrgb(STATE_RGB[st]))
        line(c, [(5.5 * s, 5.5 * s), (10.5 * s, 10.5 * s)], 1.5 * s, (255, 255, 255))
        line(c, [(10.5 * s, 5.5 * s), (5.5 * s, 10.5 * s)], 1.5 * s, (255, 255, 255))
        return c
    for st in STATES4:
        both("LineEdit", "search_cancel_%s.png" % st, lambda s, st=st: cancel(s, st))

    def dd_indicator(s, st):
        c = Canvas(6 * s, 28 * s)
        polygon(c, [(0, 12 * s), (6 * s, 12 * s), (3 * s, 16 * s)], hexrgb(STATE_RGB[st]))
        return c

    def dd_list(s, st, thumb):
        c = Canvas(24 * s, 24 * s)
        rgb = hexrgb(STATE_RGB[st])
        if thumb:
            for (x, y) in ((5, 5), (13, 5), (5, 13), (13, 13)):
                rect(c, x * s, y * s, (x + 6) * s, (y + 6) * s, rgb)
        else:
            for y in (6, 11, 16):
                rect(c, 5 * s, y * s, 19 * s, (y + 2) * s, rgb)
        return c
    for st in STATES4:
        both("MenuButton", "bt_dropdown_indicator_%s.png" % st, lambda s, st=st: dd_indicator(s, st))
        both("MenuButton", "bt_dropdown_list_%s.png" % st, lambda s, st=st: dd_list(s, st, False))
        both("MenuButton", "bt_dropdown_thumb_%s.png" % st, lambda s, st=st: dd_list(s, st, True))

    def arrow_right(s, st):
        c = Canvas(16 * s, 16 * s)
        rgb = hexrgb({"normal": "#6E7A82", "hover": "#FFFFFF", "disabled": "#C0C6CA"}[st])
        polygon(c, [(6 * s, 4 * s), (11 * s, 8 * s), (6 * s, 12 * s)], rgb)
        return c
    for st in ("normal", "hover", "disabled"):
        both("TreeWidget", "tree_arrow_right_%s.png" % st, lambda s, st=st: arrow_right(s, st))

    def play(s, st):
        c = Canvas(32 * s, 32 * s)
        circle(c, 16 * s, 16 * s, 15 * s, (0, 0, 0), {"normal": 120, "hover": 160, "pressed": 200}[st])
        polygon(c, [(12 * s, 9 * s), (23 * s, 16 * s), (12 * s, 23 * s)], (255, 255, 255))
        return c
    for st in ("normal", "hover", "pressed"):
        both("List", "icon_btn_on_screen_dark_play_%s.png" % st, lambda s, st=st: play(s, st))

    def no_data(s):
        c = Canvas(108 * s, 108 * s)
        circle(c, 54 * s, 54 * s, 50 * s, hexrgb("#DADEE0"))
        rrect(c, 30 * s, 28 * s, 78 * s, 80 * s, 4 * s, (255, 255, 255))
        for y in (40, 52, 64):
            rect(c, 38 * s, y * s, 70 * s, (y + 4) * s, hexrgb("#C0C6CA"))
        return c
    both("List", "icon_default_no_data_l.png", no_data)


def gen_fieldset():
    def expand(s, direction, st):
        c = Canvas(24 * s, 24 * s)
        rgb = hexrgb(STATE_RGB[st])
        if direction == "down":
            pts = [(8 * s, 10 * s), (12 * s, 14 * s), (16 * s, 10 * s)]
        else:
            pts = [(8 * s, 14 * s), (12 * s, 10 * s), (16 * s, 14 * s)]
        line(c, pts, 1.8 * s, rgb)
        return c
    for direction in ("up", "down"):
        for st in STATES4:
            both("FieldSet", "fieldset_expand_%s_%s.png" % (direction, st),
                 lambda s, d=direction, st=st: expand(s, d, st))

    # The header's border image: transparent with a one-pixel line along the bottom at
    # both scales, because the style sheet cuts one image pixel off as the bottom border.
    def header_line(s, rgb):
        c = Canvas(4 * s, 4 * s)
        for y in range(4 * s - 1, 4 * s):
            for x in range(4 * s):
                c.set(x, y, rgb + (255,))
        return c
    for name, rgb in (("normal", "#CCCCCC"), ("hover", "#0092E3"), ("click", "#0079BC")):
        both("FieldSet", "fieldset_header_%s.png" % name, lambda s, rgb=rgb: header_line(s, hexrgb(rgb)))


def gen_audio():
    """Round 32 px mic/play/stop buttons and the 20 px mini play/stop toggle."""
    fill = {"normal": "#F5F6FA", "hover": "#FFFFFF", "pressed": "#549AD8", "disabled": "#EBEEF0"}
    glyph = {"normal": "#6E7A82", "hover": "#0079BC", "pressed": "#FFFFFF", "disabled": "#C0C6CA"}
    ring_rgb = {"normal": "#C6C6C6", "hover": "#0079BC", "pressed": "#3482C8", "disabled": "#D2D2D2"}

    def draw_glyph(c, kind, size, rgb):
        u = size / 32.0
        if kind == "play":
            polygon(c, [(12.5 * u, 9.5 * u), (23 * u, 16 * u), (12.5 * u, 22.5 * u)], rgb)
        elif kind == "stop":
            rect(c, 11 * u, 11 * u, 21 * u, 21 * u, rgb)
        elif kind == "mic":
            rrect(c, 13 * u, 7 * u, 19 * u, 18 * u, 3 * u, rgb)
            line(c, [(10 * u, 15 * u), (10.5 * u, 18 * u), (13 * u, 21 * u), (16 * u, 22 * u), (19 * u, 21 * u),
                     (21.5 * u, 18 * u), (22 * u, 15 * u)], 1.5 * u, rgb)
            line(c, [(16 * u, 22 * u), (16 * u, 25 * u)], 1.5 * u, rgb)
            line(c, [(12.5 * u, 25.5 * u), (19.5 * u, 25.5 * u)], 1.5 * u, rgb)

    def round_button(s, kind, st, incapable=False):
        size = 32 * s
        c = Canvas(size, size)
        circle(c, size / 2.0, size / 2.0, size / 2.0 - 0.5 * s, hexrgb(ring_rgb[st]))
        circle(c, size / 2.0, size / 2.0, size / 2.0 - 1.5 * s, hexrgb(fill[st]))
        draw_glyph(c, kind, size, hexrgb(glyph[st]))
        if incapable:
            line(c, [(9 * s, 9 * s), (23 * s, 23 * s)], 2 * s, hexrgb("#FA4B4B"))
        return c

    def mini_button(s, kind, st):
        size = 20 * s
        c = Canvas(size, size)
        circle(c, size / 2.0, size / 2.0, size / 2.0 - 0.5 * s, hexrgb(glyph[st] if st != "pressed" else "#005A8C"))
        draw_glyph(c, kind, size, (255, 255, 255))
        return c

    for kind in ("mic", "play", "stop"):
        for st in STATES4:
            both("Audio", "icon_btn_round_%s_%s.png" % (kind, st), lambda s, k=kind, st=st: round_button(s, k, st))
    both("Audio", "icon_btn_round_mic_incapable.png", lambda s: round_button(s, "mic", "normal", True))
    for kind in ("play", "stop"):
        for st in STATES4:
            both("Audio", "icon_btn_mini_%s_%s.png" % (kind, st), lambda s, k=kind, st=st: mini_button(s, k, st))


def gen_scroll_and_tree():
    """Scroll-bar handles (the style sheet stretches them as border images with 4-pixel
    ends), the tree's down arrow and the sort arrows of tree-view headers."""
    handle = {"normal": ("#A8ABAD", 170), "hover": ("#8C9AA5", 220), "pressed": ("#6E7A82", 255)}

    def bar(s, vertical, st):
        rgb, alpha = handle[st]
        long_side, short_side = 20 * s, 10 * s
        w, h = (short_side, long_side) if vertical else (long_side, short_side)
        c = Canvas(w, h)
        if vertical:
            rrect(c, 2 * s, 1 * s, 8 * s, long_side - 1 * s, 3 * s, hexrgb(rgb), alpha)
        else:
            rrect(c, 1 * s, 2 * s, long_side - 1 * s, 8 * s, 3 * s, hexrgb(rgb), alpha)
        return c
    for st in ("normal", "hover", "pressed"):
        both("ScrollBar", "scrollbar_v_%s.png" % st, lambda s, st=st: bar(s, True, st))
        both("ScrollBar", "scrollbar_h_%s.png" % st, lambda s, st=st: bar(s, False, st))

    def arrow_down(s):
        c = Canvas(16 * s, 16 * s)
        polygon(c, [(4 * s, 6 * s), (12 * s, 6 * s), (8 * s, 11 * s)], hexrgb("#6E7A82"))
        return c
    both("TreeWidget", "tree_arrow_down_normal.png", arrow_down)

    def header_arrow(s, down):
        c = Canvas(6 * s, 6 * s)
        pts = [(0, 1 * s), (6 * s, 1 * s), (3 * s, 5 * s)] if down else [(0, 5 * s), (6 * s, 5 * s), (3 * s, 1 * s)]
        polygon(c, pts, hexrgb("#575D61"))
        return c
    both("List", "table_header_down_arrow.png", lambda s: header_arrow(s, True))
    both("List", "table_header_up_arrow.png", lambda s: header_arrow(s, False))

    def back(s, st):
        c = Canvas(16 * s, 16 * s)
        line(c, [(10 * s, 3 * s), (5 * s, 8 * s), (10 * s, 13 * s)], 2 * s, hexrgb(STATE_RGB[st]))
        return c
    for st in STATES4:
        both("CategoryPage", "icon_btn_back_%s.png" % st, lambda s, st=st: back(s, st))

    # The detail tab panel's toggle: a chevron down folds the panel, up unfolds it.
    def tab_toggle(s, fold, st):
        c = Canvas(24 * s, 24 * s)
        pts = [(7 * s, 10 * s), (12 * s, 15 * s), (17 * s, 10 * s)] if fold else [(7 * s, 14 * s), (12 * s, 9 * s), (17 * s, 14 * s)]
        line(c, pts, 2 * s, hexrgb(STATE_RGB[st]))
        return c
    for st in STATES4:
        both("CategoryPage", "tab_collapse_%s.png" % st, lambda s, st=st: tab_toggle(s, True, st))
        both("CategoryPage", "tab_expand_%s.png" % st, lambda s, st=st: tab_toggle(s, False, st))

    def paging(s, kind, st):
        c = Canvas(28 * s, 28 * s)
        rgb = hexrgb(STATE_RGB[st])
        if kind == "refresh":
            ring(c, 14 * s, 14 * s, 6 * s, 1.6 * s, rgb)
            polygon(c, [(18 * s, 6 * s), (22 * s, 10 * s), (17 * s, 11 * s)], rgb)
            return c
        left = kind in ("first", "previous")
        tip, back_x = (10, 16) if left else (18, 12)
        polygon(c, [(tip * s, 14 * s), (back_x * s, 9 * s), (back_x * s, 19 * s)], rgb)
        if kind in ("first", "last"):
            x = 8 if left else 19
            rect(c, x * s, 9 * s, (x + 1.6) * s, 19 * s, rgb)
        return c
    for kind in ("first", "previous", "next", "last", "refresh"):
        for st in STATES4:
            both("PagingBar", "bt_%s_%s.png" % (kind, st), lambda s, kind=kind, st=st: paging(s, kind, st))


def gen_source_tree_icons():
    """20 px icons of the source tree: one glyph per kind, coloured by state."""
    state_rgb = {"normal": "#5A6B78", "hover": "#0079BC", "disabled": "#C0C6CA", "disconnected": "#FA4B4B",
                 "disconnected_hover": "#D93636", "error": "#FA4B4B"}

    def glyph(c, kind, rgb, k):
        if kind in ("camera", "camera_fisheye", "intercom"):
            rrect(c, 3 * k, 6 * k, 13 * k, 14 * k, 1.5 * k, rgb)
            polygon(c, [(13 * k, 9 * k), (17 * k, 6.5 * k), (17 * k, 13.5 * k), (13 * k, 11 * k)], rgb)
            if kind == "camera_fisheye":
                ring(c, 8 * k, 10 * k, 2.5 * k, 1 * k, (255, 255, 255))
            elif kind == "intercom":
                circle(c, 8 * k, 10 * k, 1.5 * k, (255, 255, 255))
        elif kind.startswith("fisheye_"):
            ring(c, 10 * k, 10 * k, 7 * k, 1.5 * k, rgb)
            n = {"fisheye_region": 1, "fisheye_panorama": 2, "fisheye_double_panorama": 2,
                 "fisheye_triple_view": 3, "fisheye_quad_view": 4}[kind]
            for i in range(n):
                a = 2 * math.pi * i / n
                line(c, [(10 * k, 10 * k), ((10 + 6 * math.cos(a)) * k, (10 + 6 * math.sin(a)) * k)], 1.2 * k, rgb)
        elif kind == "door":
            rrect(c, 5 * k, 3 * k, 15 * k, 17 * k, 1 * k, rgb)
            circle(c, 12.5 * k, 10 * k, 1 * k, (255, 255, 255))
        elif kind in ("io_module", "do_port", "di_port"):
            rrect(c, 3 * k, 5 * k, 17 * k, 15 * k, 1.5 * k, rgb)
            for x in (6, 10, 14):
                circle(c, x * k, 10 * k, 1.2 * k, (255, 255, 255))
            if kind == "do_port":
                polygon(c, [(14 * k, 1 * k), (18 * k, 4 * k), (14 * k, 7 * k)], rgb)
            elif kind == "di_port":
                polygon(c, [(6 * k, 1 * k), (2 * k, 4 * k), (6 * k, 7 * k)], rgb)
        elif kind == "pos":
            rrect(c, 4 * k, 3 * k, 16 * k, 17 * k, 1.5 * k, rgb)
            rect(c, 6 * k, 5 * k, 14 * k, 8 * k, (255, 255, 255))
        elif kind == "emap":
            polygon(c, [(2 * k, 5 * k), (7 * k, 3 * k), (13 * k, 5 * k), (18 * k, 3 * k), (18 * k, 15 * k),
                        (13 * k, 17 * k), (7 * k, 15 * k), (2 * k, 17 * k)], rgb)
        elif kind in ("camera_group", "all_cameras"):
            for (x, y) in ((2, 3), (11, 3), (2, 11), (11, 11)):
                rrect(c, x * k, y * k, (x + 7) * k, (y + 6) * k, 1 * k, rgb)
        elif kind == "server":
            for y in (3, 8, 13):
                rrect(c, 4 * k, y * k, 16 * k, (y + 4) * k, 1 * k, rgb)
        elif kind == "mount":
            ring(c, 10 * k, 10 * k, 7 * k, 2 * k, rgb)
            circle(c, 10 * k, 10 * k, 2 * k, rgb)
        elif kind == "archiving":
            rrect(c, 3 * k, 4 * k, 17 * k, 8 * k, 1 * k, rgb)
            rrect(c, 4 * k, 9 * k, 16 * k, 17 * k, 1 * k, rgb)

    def icon(s, kind, st):
        c = Canvas(20 * s, 20 * s)
        glyph(c, kind, hexrgb(state_rgb[st]), s)
        return c

    plans = {
        ("camera", "camera_fisheye", "intercom"): ("normal", "hover", "disabled", "disconnected", "disconnected_hover"),
        ("fisheye_region", "fisheye_panorama", "fisheye_double_panorama", "fisheye_triple_view",
         "fisheye_quad_view"): ("normal", "hover", "disabled"),
        ("door", "io_module", "do_port", "di_port", "pos"): ("normal", "disabled", "disconnected"),
        ("emap", "camera_group", "server", "mount", "all_cameras"): ("normal",),
        ("archiving",): ("normal", "error", "disabled"),
    }
    for kinds, states in plans.items():
        for kind in kinds:
            for st in states:
                both("TreeWidget", "icon_%s_%s.png" % (kind, st), lambda s, kind=kind, st=st: icon(s, kind, st))


# ---- animated GIFs --------------------------------------------------------------

def lzw_gif_data(indices, min_code=8):
    clear, eoi = 1 << min_code, (1 << min_code) + 1
    out, bitbuf, nbits = bytearray(), 0, 0
    size = min_code + 1

    def emit(code):
        nonlocal bitbuf, nbits
        bitbuf |= code << nbits
        nbits += size
        while nbits >= 8:
            out.append(bitbuf & 0xff)
            bitbuf >>= 8
            nbits -= 8
    table = {bytes([i]): i for i in range(clear)}
    nxt = eoi + 1
    emit(clear)
    w = b""
    for v in indices:
        wc = w + bytes([v])
        if wc in table:
            w = wc
            continue
        emit(table[w])
        if nxt < 4096:
            table[wc] = nxt
            nxt += 1
            if nxt > (1 << size) and size < 12:
                size += 1
        else:
            emit(clear)
            table = {bytes([i]): i for i in range(clear)}
            nxt, size = eoi + 1, min_code + 1
        w = bytes([v])
    if w:
        emit(table[w])
    emit(eoi)
    if nbits:
        out.append(bitbuf & 0xff)
    blocks = bytearray([min_code])
    for i in range(0, len(out), 255):
        part = out[i:i + 255]
        blocks += bytes([len(part)]) + part
    return bytes(blocks + b"\x00")


def mono_gif(w, h, rgb, canvases, delay=8):
    """A looping GIF of the canvases in one colour: each pixel's alpha picks a shade of the
    colour over white; palette 0 is transparent."""
    palette = [(255, 255, 255)] + [tuple(int(round(255 + (c - 255) * i / 254.0)) for c in rgb) for i in range(255)]
    data = bytearray(b"GIF89a" + struct.pack("<HHBBB", w, h, 0xF7, 0, 0))
    data += b"".join(struct.pack("3B", *p) for p in palette)
    data += b"\x21\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00"
    for c in canvases:
        idx = [0 if p[3] < 8 else max(1, min(255, p[3])) for row in c.px for p in row]
        data += b"\x21\xf9\x04\x09" + struct.pack("<H", delay) + b"\x00\x00"
        data += b"\x2c" + struct.pack("<HHHHB", 0, 0, w, h, 0)
        data += lzw_gif_data(idx)
    data += b"\x3b"
    return bytes(data)


def spinner_gif(size, rgb, frames=8):
    """An arc of dots turning around the centre."""
    canvases = []
    for f in range(frames):
        c = Canvas(size, size)
        for i in range(8):
            ang = 2 * math.pi * (i + f) / 8.0
            a = 40 + 215 * i / 7.0
            circle(c, size / 2 + math.cos(ang) * size * 0.33, size / 2 + math.sin(ang) * size * 0.33,
                   size * 0.09, rgb, a)
        canvases.append(c)
    return mono_gif(size, size, rgb, canvases)


def gen_gifs():
    for s in (1, 2):
        save("%dx/Loading/icon_loading.gif" % s, spinner_gif(24 * s, hexrgb("#0079BC")))
        save("%dx/Connection/icon_syncing.gif" % s, spinner_gif(28 * s, hexrgb("#2DA3FF")))


# ---- Item views: tables, lists, thumbnails, alert cards, paging and the add/delete panel.
def gen_item_view_images():
    blue, grey, dark = hexrgb("#0079BC"), hexrgb("#6E7A82"), hexrgb("#36434D")

    def tick_box(s, st):
        # A check box holding a dash: checked, but only partly.
        c = Canvas(22 * s, 22 * s)
        border = {"normal": "#A6A6A6", "hover": "#0079BC", "disabled": "#D2D2D2"}[st]
        rrect(c, 3 * s, 3 * s, 19 * s, 19 * s, 2 * s, hexrgb(border))
        rrect(c, 4 * s, 4 * s, 18 * s, 18 * s, 1.5 * s, hexrgb("#EBEEF0" if st == "disabled" else "#FFFFFF"))
        rect(c, 7 * s, 10 * s, 15 * s, 12 * s, hexrgb("#A8ABAD" if st == "disabled" else "#0079BC"))
        return c
    for st in ("normal", "hover", "disabled"):
        both("CheckBox", "checkbox_tick_%s.png" % st, lambda s, st=st: tick_box(s, st))

    def preview_dash(s):
        c = Canvas(24 * s, 24 * s)
        rect(c, 7 * s, 11 * s, 17 * s, 13 * s, blue)
        return c

    def preview_empty(s):
        c = Canvas(24 * s, 24 * s)
        line(c, [(8 * s, 12 * s), (16 * s, 12 * s)], 1 * s, hexrgb("#C0C6CA"))
        return c
    both("CheckBox", "preview_tick_normal.png", preview_dash)
    both("CheckBox", "preview_untick_normal.png", preview_empty)

    # The states the batch tables ask for besides: an empty box under the tick name, and the
    # preview marks' hover and disabled looks (white on the hover row, grey when disabled).
    def empty_box(s, st):
        c = Canvas(22 * s, 22 * s)
        border = {"normal": "#A6A6A6", "hover": "#0079BC", "disabled": "#D2D2D2"}[st]
        rrect(c, 3 * s, 3 * s, 19 * s, 19 * s, 2 * s, hexrgb(border))
        rrect(c, 4 * s, 4 * s, 18 * s, 18 * s, 1.5 * s, hexrgb("#EBEEF0" if st == "disabled" else "#FFFFFF"))
        return c

    def preview_mark(s, kind, st):
        c = Canvas(24 * s, 24 * s)
        rgb = hexrgb({"normal": "#0079BC", "hover": "#FFFFFF", "disabled": "#A8ABAD"}[st])
        if kind == "chk":
            line(c, [(7 * s, 12 * s), (10.5 * s, 15.5 * s), (17 * s, 8.5 * s)], 2 * s, rgb)
        elif kind == "tick":
            rect(c, 7 * s, 11 * s, 17 * s, 13 * s, rgb)
        else:
            line(c, [(8 * s, 12 * s), (16 * s, 12 * s)], 1 * s, hexrgb("#C0C6CA") if st != "hover" else rgb)
        return c
    for st in ("normal", "hover", "disabled"):
        both("CheckBox", "checkbox_untick_%s.png" % st, lambda s, st=st: empty_box(s, st))
        both("CheckBox", "preview_unchk_%s.png" % st, lambda s, st=st: preview_mark(s, "unchk", st))
    for st in ("hover", "disabled"):
        both("CheckBox", "preview_tick_%s.png" % st, lambda s, st=st: preview_mark(s, "tick", st))
        both("CheckBox", "preview_untick_%s.png" % st, lambda s, st=st: preview_mark(s, "untick", st))
    both("CheckBox", "preview_chk_disabled.png", lambda s: preview_mark(s, "chk", "disabled"))

    def play_large(s, st):
        c = Canvas(48 * s, 48 * s)
        circle(c, 24 * s, 24 * s, 23 * s, (0, 0, 0), {"normal": 120, "hover": 170}[st])
        polygon(c, [(18 * s, 13 * s), (35 * s, 24 * s), (18 * s, 35 * s)], (255, 255, 255))
        return c
    for st in ("normal", "hover"):
        both("List", "icon_btn_on_screen_dark_play_l_%s.png" % st, lambda s, st=st: play_large(s, st))

    def cancel_xs(s, st):
        c = Canvas(8 * s, 8 * s)
        rgb = hexrgb({"normal": "#8C9AA5", "hover": "#0079BC", "pressed": "#005A8C", "playing": "#FFFFFF"}[st])
        line(c, [(1 * s, 1 * s), (7 * s, 7 * s)], 1.5 * s, rgb)
        line(c, [(7 * s, 1 * s), (1 * s, 7 * s)], 1.5 * s, rgb)
        return c
    for st in ("normal", "hover", "pressed", "playing"):
        both("List", "icon_btn_cancel_xs_%s.png" % st, lambda s, st=st: cancel_xs(s, st))

    def thumb_tile(s, kind):
        c = Canvas(160 * s, 120 * s)
        if kind == "iomodule":
            rrect(c, 62 * s, 40 * s, 98 * s, 80 * s, 3 * s, grey)
            for y in (48, 58, 68):
                rect(c, 70 * s, y * s, 90 * s, (y + 4) * s, (255, 255, 255))
        else:
            rrect(c, 60 * s, 36 * s, 100 * s, 84 * s, 3 * s, grey)
            for y in (46, 56, 66):
                rect(c, 68 * s, y * s, 92 * s, (y + 3) * s, (255, 255, 255))
        return c
    both("List", "icon_thumb_iomodule_large.png", lambda s: thumb_tile(s, "iomodule"))
    both("List", "icon_thumb_transaction_large.png", lambda s: thumb_tile(s, "transaction"))

    def lock(s):
        c = Canvas(16 * s, 16 * s)
        ring(c, 8 * s, 6 * s, 3 * s, 1.5 * s, (255, 255, 255))
        rrect(c, 3 * s, 7 * s, 13 * s, 15 * s, 1.5 * s, (255, 255, 255))
        circle(c, 8 * s, 11 * s, 1.2 * s, dark)
        return c
    both("List", "icon_on_screen_lock.png", lock)

    def paging(s, kind, st):
        c = Canvas(24 * s, 24 * s)
        rgb = hexrgb(STATE_RGB[st])
        left = kind in ("first", "previous")
        tri = [(14 * s, 7 * s), (14 * s, 17 * s), (8 * s, 12 * s)] if left else \
              [(10 * s, 7 * s), (10 * s, 17 * s), (16 * s, 12 * s)]
        polygon(c, tri, rgb)
        if kind == "first":
            rect(c, 7 * s, 7 * s, 8.5 * s, 17 * s, rgb)
        elif kind == "last":
            rect(c, 15.5 * s, 7 * s, 17 * s, 17 * s, rgb)
        return c

    def refresh(s, st):
        c = Canvas(28 * s, 28 * s)
        rgb = hexrgb(STATE_RGB[st])
        pts = [(14 * s + math.cos(a) * 6 * s, 14 * s + math.sin(a) * 6 * s)
               for a in [math.radians(d) for d in range(-60, 240, 15)]]
        line(c, pts, 1.6 * s, rgb)
        polygon(c, [(18 * s, 6 * s), (21 * s, 10.5 * s), (16 * s, 11 * s)], rgb)
        return c
    for st in STATES4:
        for kind in ("first", "previous", "next", "last"):
            both("PagingBar", "bt_%s_%s.png" % (kind, st), lambda s, kind=kind, st=st: paging(s, kind, st))
        both("PagingBar", "bt_refresh_%s.png" % st, lambda s, st=st: refresh(s, st))

    def add_del(s, kind, st):
        c = Canvas(16 * s, 16 * s)
        rgb = hexrgb(STATE_RGB[st])
        rect(c, 3 * s, 7 * s, 13 * s, 9 * s, rgb)
        if kind == "add":
            rect(c, 7 * s, 3 * s, 9 * s, 13 * s, rgb)
        return c
    # The zone buttons' other two: a box filled to its frame (select all), an empty frame (clear).
    def select_clean(s, kind, st):
        c = Canvas(16 * s, 16 * s)
        rgb = hexrgb(STATE_RGB[st])
        for x0, y0, x1, y1 in ((3, 3, 13, 4), (3, 12, 13, 13), (3, 4, 4, 12), (12, 4, 13, 12)):
            rect(c, x0 * s, y0 * s, x1 * s, y1 * s, rgb)
        if kind == "select_all":
            rect(c, 5 * s, 5 * s, 11 * s, 11 * s, rgb)
        return c
    for st in STATES4:
        both("SelectPanel", "icon_btn_add_%s.png" % st, lambda s, st=st: add_del(s, "add", st))
        both("SelectPanel", "icon_btn_delete_%s.png" % st, lambda s, st=st: add_del(s, "delete", st))
        both("SelectPanel", "icon_btn_select_all_%s.png" % st, lambda s, st=st: select_clean(s, "select_all", st))
        both("SelectPanel", "icon_btn_clean_%s.png" % st, lambda s, st=st: select_clean(s, "clean", st))

    for s in (1, 2):
        save("%dx/Loading/loading_spinner_s.gif" % s, spinner_gif(16 * s, blue))
        save("%dx/Loading/loading_spinner_l.gif" % s, spinner_gif(32 * s, blue))
        save("%dx/Loading/loading_spinner_xl.gif" % s, spinner_gif(48 * s, blue))


# The camera and recording bundles hold the few images the item views draw from them.
def save_bundle(bundle, rel, data, listing):
    path = os.path.join(ROOT, "resources", bundle, "images", rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)
    listing.append("images/" + rel)


def write_bundle_qrc(bundle, name, listing):
    """Lists the generated images; the bundle's other files (scripts and the like) stay listed."""
    path = os.path.join(ROOT, "resources", bundle, name)
    kept = []
    if os.path.exists(path):
        with open(path) as f:
            for entry in re.findall(r"<file>([^<]+)</file>", f.read()):
                if not entry.startswith("images/"):
                    kept.append(entry)
    lines = ['<!DOCTYPE RCC><RCC version="1.0">', '<qresource prefix="/%s">' % bundle]
    lines += ["  <file>%s</file>" % p for p in sorted(set(listing)) + sorted(set(kept))]
    lines += ["</qresource>", "</RCC>", ""]
    with open(os.path.join(ROOT, "resources", bundle, name), "w") as f:
        f.write("\n".join(lines))


def write_qss_section(begin, end, rules):
    """Puts the rules between the begin and end comment lines of the application style sheet:
    in place when the section is there already, else at the end."""
    path = os.path.join(OUT, "UlvoStyleSheet.qss")
    with open(path) as f:
        text = f.read()
    block = "\n".join([begin] + rules + [end]) + "\n"
    if begin in text and end in text:
        head, rest = text.split(begin, 1)
        text = head + block + rest.split(end, 1)[1].lstrip("\n")
    else:
        text = text.rstrip("\n") + "\n" + block
    with open(path, "w") as f:
        f.write(text)


def gen_item_view_bundles():
    camera, recording = [], []

    # The schedule cells take the colours of the legend icons that paint them, so an entry
    # looks like the cells it paints.
    def slot(s, kind):
        c = Canvas(11 * s, 24 * s)
        fill = {"delete": "#DEDFE0", "continuous": "#A8ABAD", "customize": "#4D8FCA",
                "motion_detection": "#84D700", "digital_input": "#FFAB49"}[kind]
        rect(c, 0, 0, 11 * s, 24 * s, hexrgb(fill))
        return c
    for kind in ("delete", "continuous", "customize", "motion_detection", "digital_input"):
        for s in (1, 2):
            save_bundle("Camera", "%dx/Schedule/slot_%s.png" % (s, kind), png_bytes(slot(s, kind)), camera)

    # The schedule picker's locked cell and select-all corner, the legends' frames and icons.
    def slot_disable(s):
        c = Canvas(11 * s, 24 * s)
        rect(c, 0, 0, 11 * s, 24 * s, hexrgb("#C3C5C6"))
        line(c, [(0, 14 * s), (11 * s, 3 * s)], 1 * s, hexrgb("#B0B3B5"))
        line(c, [(0, 24 * s), (11 * s, 13 * s)], 1 * s, hexrgb("#B0B3B5"))
        return c

    def slot_all(s, hover):
        c = Canvas(38 * s, 26 * s)
        rgb = hexrgb("#2DA3FF" if hover else "#DBE5EA")
        polygon(c, [(26 * s, 6 * s), (34 * s, 6 * s), (34 * s, 14 * s)], rgb)
        rect(c, 4 * s, 17 * s, 34 * s, 20 * s, rgb)
        return c

    def frame_schedule(s, pressed):
        c = Canvas(24 * s, 24 * s)
        rgb = hexrgb("#0079BC" if pressed else "#5FB3E0")
        w = (2 if pressed else 1) * s
        rect(c, 0, 0, 24 * s, w, rgb)
        rect(c, 0, 24 * s - w, 24 * s, 24 * s, rgb)
        rect(c, 0, 0, w, 24 * s, rgb)
        rect(c, 24 * s - w, 0, 24 * s, 24 * s, rgb)
        return c

    def btn_schedule(s, kind):
        c = Canvas(24 * s, 24 * s)
        colour = {"delete": "#84898C", "continuous": "#A8ABAD", "motion_detection": "#84D700",
                  "alarm": "#FFAB49", "custom": "#4D8FCA"}[kind]
        rrect(c, 4 * s, 4 * s, 20 * s, 20 * s, 2 * s, hexrgb(colour))
        if kind == "delete":
            line(c, [(8 * s, 8 * s), (16 * s, 16 * s)], 1.6 * s, (255, 255, 255))
            line(c, [(16 * s, 8 * s), (8 * s, 16 * s)], 1.6 * s, (255, 255, 255))
        return c
    for s in (1, 2):
        save_bundle("Camera", "%dx/Schedule/slot_disable.png" % s, png_bytes(slot_disable(s)), camera)
        for name, hover in (("normal", False), ("hover", True)):
            save_bundle("Camera", "%dx/Schedule/slot_all_%s.png" % (s, name), png_bytes(slot_all(s, hover)), camera)
        for name, pressed in (("hover", False), ("pressed", True)):
            save_bundle("Camera", "%dx/Schedule/frame_schedule_%s.png" % (s, name),
                        png_bytes(frame_schedule(s, pressed)), camera)
        for kind in ("delete", "continuous", "motion_detection", "alarm", "custom"):
            save_bundle("Camera", "%dx/Schedule/btn_schedule_%s.png" % (s, kind), png_bytes(btn_schedule(s, kind)),
                        camera)

    def cancel_xxs(s, st):
        c = Canvas(8 * s, 8 * s)
        rgb = hexrgb({"normal": "#8C9AA5", "hover": "#0079BC", "pressed": "#005A8C"}[st])
        line(c, [(1.5 * s, 1.5 * s), (6.5 * s, 6.5 * s)], 1.4 * s, rgb)
        line(c, [(6.5 * s, 1.5 * s), (1.5 * s, 6.5 * s)], 1.4 * s, rgb)
        return c
    for st in ("normal", "hover", "pressed"):
        for s in (1, 2):
            save_bundle("Camera", "%dx/Common/icon_btn_cancel_xxs_%s.png" % (s, st), png_bytes(cancel_xxs(s, st)),
                        camera)

    def recording_dot(s):
        c = Canvas(16 * s, 16 * s)
        circle(c, 8 * s, 8 * s, 6 * s, (255, 255, 255))
        circle(c, 8 * s, 8 * s, 4.5 * s, hexrgb("#FA4B4B"))
        return c
    for s in (1, 2):
        save_bundle("Recording", "%dx/List/icon_indicator_recording.png" % s, png_bytes(recording_dot(s)), recording)
    write_bundle_qrc("Camera", "UlvoCamera.qrc", camera)
    write_bundle_qrc("Recording", "UlvoRecording.qrc", recording)


def gen_field_images():
    """Drag badges and states, the filter bar's close buttons."""
    white = (255, 255, 255)

    def minus(s):
        c = Canvas(24 * s, 24 * s)
        circle(c, 12 * s, 12 * s, 11 * s, hexrgb("#8C9AA5"))
        rrect(c, 7 * s, 11 * s, 17 * s, 13.4 * s, 0.8 * s, white)
        return c
    both("Info", "icon_indicator_status_minus.png", minus)

    def badge(s, kind):
        c = Canvas(36 * s, 36 * s)
        circle(c, 18 * s, 18 * s, 16 * s, white)
        circle(c, 18 * s, 18 * s, 14 * s, hexrgb("#1CA600" if kind == "add" else "#FA4B4B"))
        if kind == "add":
            rrect(c, 11 * s, 16.6 * s, 25 * s, 19.4 * s, 1 * s, white)
            rrect(c, 16.6 * s, 11 * s, 19.4 * s, 25 * s, 1 * s, white)
        else:
            ring(c, 18 * s, 18 * s, 8 * s, 2.6 * s, white)
            line(c, [(12.5 * s, 23.5 * s), (23.5 * s, 12.5 * s)], 2.6 * s, white)
        return c
    both("DragDrop", "icon_drag_add.png", lambda s: badge(s, "add"))
    both("DragDrop", "icon_drag_ban.png", lambda s: badge(s, "ban"))

    def cross(s, size, st, ring_rgb):
        c = Canvas(size * s, size * s)
        h = size * s / 2.0
        if ring_rgb:
            circle(c, h, h, h - 1 * s, hexrgb(ring_rgb))
        rgb = white if ring_rgb else hexrgb(STATE_RGB[st])
        d = size * s * 0.18
        line(c, [(h - d, h - d), (h + d, h + d)], 1.5 * s, rgb)
        line(c, [(h + d, h - d), (h - d, h + d)], 1.5 * s, rgb)
        return c
    for st in ("normal", "hover", "pressed"):
        both("Filter", "filter_bar_cancel_%s.png" % st, lambda s, st=st: cross(s, 24, st, None))
        both("Filter/SuperBox", "superbox_btn_cancel_%s.png" % st,
             lambda s, st=st: cross(s, 16, st, {"normal": "#8FB8D6", "hover": "#0079BC", "pressed": "#005A8C"}[st]))
def gen_panel_images():
    """Status pictures of video tiles (a camera, struck through when disabled, with a cross
    when its connection failed; grey and black tile variants, normal and small) and the
    handle of the image enhance sliders."""
    tiles = {"Grey": ("#8C969C", "#6B757B"), "Black": ("#5C6166", "#3F4347")}

    def camera(s, w, h, variant, kind):
        c = Canvas(w * s, h * s)
        body, mark = (hexrgb(x) for x in tiles[variant])
        k = min(w / 185.0, h / 138.0) * s
        cx, cy = w * s / 2.0, h * s / 2.0
        rrect(c, cx - 40 * k, cy - 24 * k, cx + 22 * k, cy + 24 * k, 6 * k, body)
        polygon(c, [(cx + 22 * k, cy - 6 * k), (cx + 42 * k, cy - 18 * k), (cx + 42 * k, cy + 18 * k),
                    (cx + 22 * k, cy + 6 * k)], body)
        if kind == "disabled":
            line(c, [(cx - 46 * k, cy + 34 * k), (cx + 46 * k, cy - 34 * k)], 6 * k, mark)
        else:
            r = 14 * k
            circle(c, cx + 34 * k, cy + 26 * k, r, mark)
            line(c, [(cx + 28 * k, cy + 20 * k), (cx + 40 * k, cy + 32 * k)], 3 * k, (255, 255, 255))
            line(c, [(cx + 40 * k, cy + 20 * k), (cx + 28 * k, cy + 32 * k)], 3 * k, (255, 255, 255))
        return c
    for variant in tiles:
        for kind in ("disabled", "disconnected"):
            both("View/" + variant, "icon_thumb_camera_empty_%s.png" % kind,
                 lambda s, v=variant, k=kind: camera(s, 185, 138, v, k))
            both("View/" + variant, "icon_thumb_camera_empty_%s_s.png" % kind,
                 lambda s, v=variant, k=kind: camera(s, 56, 36, v, k))

    def enhance_handle(s, st):
        c = Canvas(13 * s, 17 * s)
        rgb = hexrgb({"normal": "#FFFFFF", "hover": "#E6F2F8", "pressed": "#CCE4F1"}[st])
        polygon(c, [(1 * s, 1 * s), (12 * s, 1 * s), (12 * s, 11 * s), (6.5 * s, 16 * s), (1 * s, 11 * s)],
                hexrgb("#8C9AA5"))
        polygon(c, [(2 * s, 2 * s), (11 * s, 2 * s), (11 * s, 10.5 * s), (6.5 * s, 14.6 * s), (2 * s, 10.5 * s)], rgb)
        return c
    for st in ("normal", "hover", "pressed"):
        both("ImgEnhance", "advance_adjust_bar_button_%s.png" % st, lambda s, st=st: enhance_handle(s, st))


def gen_filter_images():
    """The search glass of the filter button and the filter text bar."""
    def search(s):
        c = Canvas(24 * s, 24 * s)
        rgb = hexrgb("#8C9AA5")
        ring(c, 11 * s, 11 * s, 5 * s, 1.6 * s, rgb)
        line(c, [(14.6 * s, 14.6 * s), (19 * s, 19 * s)], 2 * s, rgb)
        return c
    both("Filter", "icon_search.png", search)

    def funnel(s, st):
        """The mode button of the source list panel: a funnel, 24 x 24."""
        c = Canvas(24 * s, 24 * s)
        rgb = hexrgb(STATE_RGB[st])
        polygon(c, [(5 * s, 6 * s), (19 * s, 6 * s), (13.5 * s, 12.5 * s), (10.5 * s, 12.5 * s)], rgb)
        rect(c, 10.5 * s, 12 * s, 13.5 * s, 19 * s, rgb)
        return c
    for st in STATES4:
        both("Filter", "icon_filter_%s.png" % st, lambda s, st=st: funnel(s, st))


def gen_date_images():
    """The calendar icon of date fields and the arrows of the date picker."""
    def calendar(s, st):
        c = Canvas(28 * s, 28 * s)
        rgb = hexrgb(STATE_RGB[st])
        rrect(c, 7 * s, 8 * s, 21 * s, 21 * s, 1.5 * s, rgb)
        rect(c, 8.5 * s, 12 * s, 19.5 * s, 19.5 * s, (255, 255, 255))
        rect(c, 10 * s, 6 * s, 11.5 * s, 10 * s, rgb)
        rect(c, 16.5 * s, 6 * s, 18 * s, 10 * s, rgb)
        for x in (10, 13.5, 17):
            rect(c, x * s, 14 * s, (x + 1.5) * s, 15.5 * s, rgb)
        return c
    for st in STATES4:
        both("DateField", "date_field_%s.png" % st, lambda s, st=st: calendar(s, st))

    white = {"normal": "#FFFFFF", "hover": "#D9ECF8", "pressed": "#A9CDE6", "disabled": "#7FB8DA"}
    grey = {"normal": "#8C9AA5", "hover": "#0079BC", "pressed": "#005A8C", "disabled": "#C0C6CA"}

    def arrow(s, w, h, direction, rgb):
        c = Canvas(w * s, h * s)
        cx, cy = w * s / 2.0, h * s / 2.0
        d = 3 * s
        pts = {"left": [(cx + d / 2, cy - d), (cx + d / 2, cy + d), (cx - d, cy)],
               "right": [(cx - d / 2, cy - d), (cx - d / 2, cy + d), (cx + d, cy)],
               "up": [(cx - d, cy + d / 2), (cx + d, cy + d / 2), (cx, cy - d)],
               "down": [(cx - d, cy - d / 2), (cx + d, cy - d / 2), (cx, cy + d)]}[direction]
        polygon(c, pts, hexrgb(rgb))
        return c
    for st in STATES4:
        both("DatePicker", "date_picker_prev_month_%s.png" % st, lambda s, st=st: arrow(s, 18, 18, "left", white[st]))
        both("DatePicker", "date_picker_next_month_%s.png" % st, lambda s, st=st: arrow(s, 18, 18, "right", white[st]))
        both("DatePicker", "date_picker_dropdown_%s.png" % st, lambda s, st=st: arrow(s, 16, 27, "down", white[st]))
        both("DatePicker", "date_picker_prev_year_%s.png" % st, lambda s, st=st: arrow(s, 40, 12, "up", grey[st]))
        both("DatePicker", "date_picker_next_year_%s.png" % st, lambda s, st=st: arrow(s, 40, 12, "down", grey[st]))


# ---- mouse cursors ------------------------------------------------------------

def gen_cursors():
    """The client's own cursors; the hot spots the cursor set uses are noted per image."""
    white, dark = (255, 255, 255), hexrgb("#1E2328")
    blue = hexrgb("#0079BC")

    def outlined(c, pts, s, fill):
        polygon(c, pts, dark)
        cx = sum(p[0] for p in pts) / len(pts)
        cy = sum(p[1] for p in pts) / len(pts)
        inner = [(cx + (x - cx) * 0.78, cy + (y - cy) * 0.78) for x, y in pts]
        polygon(c, inner, fill)

    def arrow(s):  # hot spot (0, 0)
        c = Canvas(20 * s, 24 * s)
        polygon(c, [(0, 0), (0, 19 * s), (5 * s, 15 * s), (8.5 * s, 22 * s), (11 * s, 21 * s),
                    (7.5 * s, 14 * s), (13.5 * s, 14 * s)], dark)
        polygon(c, [(1.3 * s, 3 * s), (1.3 * s, 16 * s), (5.3 * s, 12.8 * s), (9 * s, 20.2 * s),
                    (9.4 * s, 20 * s), (5.8 * s, 12.6 * s), (10.5 * s, 12.6 * s)], white)
        return c
    both("Cursor/Common", "mouse_cursor_arrow.png", arrow)

    def hand(s):  # hot spot (6, 0)
        c = Canvas(20 * s, 24 * s)
        rrect(c, 3.5 * s, 0, 8.5 * s, 14 * s, 2.5 * s, dark)
        rrect(c, 3.5 * s, 9 * s, 17 * s, 23 * s, 3 * s, dark)
        rrect(c, 4.8 * s, 1.2 * s, 7.2 * s, 14 * s, 1.2 * s, white)
        rrect(c, 4.8 * s, 10.3 * s, 15.7 * s, 21.7 * s, 2 * s, white)
        return c
    both("Cursor/Common", "mouse_cursor_hand_point.png", hand)

    def cross(s, rgb):  # hot spot (16, 16)
        c = Canvas(32 * s, 32 * s)
        rect(c, 14.5 * s, 2 * s, 17.5 * s, 30 * s, dark)
        rect(c, 2 * s, 14.5 * s, 30 * s, 17.5 * s, dark)
        rect(c, 15.25 * s, 3 * s, 16.75 * s, 29 * s, rgb)
        rect(c, 3 * s, 15.25 * s, 29 * s, 16.75 * s, rgb)
        return c
    both("Cursor/Common", "mouse_cursor_crosswhite.png", lambda s: cross(s, white))
    both("Cursor/Common", "mouse_cursor_crosswhite_pressed.png", lambda s: cross(s, blue))

    def two_way(s, angles):  # hot spot (9, 9)
        c = Canvas(19 * s, 19 * s)
        h = 9.5 * s
        for a in angles:
            dx, dy = math.cos(a), -math.sin(a)
            px, py = -dy, dx
            tip = (h + dx * 8.5 * s, h + dy * 8.5 * s)
            base = (h + dx * 4 * s, h + dy * 4 * s)
            polygon(c, [tip, (base[0] + px * 4 * s, base[1] + py * 4 * s),
                        (base[0] - px * 4 * s, base[1] - py * 4 * s)], dark)
            line(c, [(h, h), base], 3 * s, dark)
        for a in angles:
            dx, dy = math.cos(a), -math.sin(a)
            px, py = -dy, dx
            tip = (h + dx * 7 * s, h + dy * 7 * s)
            base = (h + dx * 4.6 * s, h + dy * 4.6 * s)
            polygon(c, [tip, (base[0] + px * 2.6 * s, base[1] + py * 2.6 * s),
                        (base[0] - px * 2.6 * s, base[1] - py * 2.6 * s)], white)
            line(c, [(h, h), base], 1.2 * s, white)
        return c
    pi = math.pi
    both("Cursor/Common", "mouse_cursor_move.png", lambda s: two_way(s, [0, pi / 2, pi, 3 * pi / 2]))
    both("Cursor/Common", "mouse_cursor_size_vertical.png", lambda s: two_way(s, [pi / 2, 3 * pi / 2]))
    both("Cursor/Common", "mouse_cursor_size_horizontal.png", lambda s: two_way(s, [0, pi]))
    both("Cursor/Common", "mouse_cursor_size_bdiag.png", lambda s: two_way(s, [pi / 4, 5 * pi / 4]))
    both("Cursor/Common", "mouse_cursor_size_fdiag.png", lambda s: two_way(s, [3 * pi / 4, 7 * pi / 4]))

    def absolute(s, rgb):  # hot spot (16, 16)
        c = Canvas(32 * s, 32 * s)
        ring(c, 16 * s, 16 * s, 10 * s, 4 * s, dark)
        ring(c, 16 * s, 16 * s, 10 * s, 2 * s, rgb)
        circle(c, 16 * s, 16 * s, 3 * s, dark)
        circle(c, 16 * s, 16 * s, 2 * s, rgb)
        return c

    def direction(s, k, rgb):  # hot spot (16, 16); sector k, k * 11.25 degrees counter-clockwise from right
        c = Canvas(32 * s, 32 * s)
        a = math.radians(k * 11.25)
        dx, dy = math.cos(a), -math.sin(a)
        px, py = -dy, dx
        h = 16 * s

        def at(along, side):
            return (h + dx * along * s + px * side * s, h + dy * along * s + py * side * s)
        outlined(c, [at(15, 0), at(5, 8), at(5, 3.5), at(-6, 3.5), at(-6, -3.5), at(5, -3.5), at(5, -8)], s, rgb)
        return c
    for state, rgb in (("Normal", white), ("Pressed", blue)):
        both("Cursor/PTZ/" + state, "mouse_absolute_position.png", lambda s, rgb=rgb: absolute(s, rgb))
        for k in range(32):
            both("Cursor/PTZ/" + state, "mouse_%02d.png" % (k + 1), lambda s, k=k, rgb=rgb: direction(s, k, rgb))


def write_qrc():
    lines = ['<!DOCTYPE RCC><RCC version="1.0">', '<qresource prefix="/gui">', "  <file>UlvoStyleSheet.qss</file>"]
    lines += ["  <file>%s</file>" % p for p in sorted(set(written))]
    lines += ["</qresource>", "</RCC>", ""]
    with open(os.path.join(OUT, "UlvoGui.qrc"), "w") as f:
        f.write("\n".join(lines))


if __name__ == "__main__":
    gen_geometry()
    gen_icons()
    gen_fieldset()
    gen_audio()
    gen_scroll_and_tree()
    gen_source_tree_icons()
    gen_gifs()
    gen_item_view_images()
    gen_item_view_bundles()
    gen_field_images()
    gen_cursors()
    gen_panel_images()
    gen_filter_images()
    gen_date_images()
    write_qrc()
    print("%d images written under %s" % (len(written), os.path.join(OUT, "images")), file=sys.stderr)
