#!/usr/bin/python3
"""Writes the task bar's images into resources/TaskBar/images and its resource list
resources/TaskBar/UlvoTaskBar.qrc (the wallpaper already there is kept):
- the tray buttons ":/TaskBar/images/<n>x/TaskBtn/tray_icon_<name>_<state>.png" (32 px at
  scale 1, 64 px at scale 2; states normal, hover, checked, disabled) and the download
  button's animation "tray_icon_download.gif";
- the main-menu and show-desktop buttons ("TaskBtn/main_menu_<state>.png",
  "TaskBtn/show_desktop_<state>.png");
- the message badge "Notification/01.png" to "99.png" and "99_plus.png" (19 x 14);
- the app icons' badges on the desktop and in the main menu "Desktop/badge_num_01.png" to
  "badge_num_99.png", "badge_num_99_plus.png" and the alert badge "Desktop/badge_alert.png"
  (34 x 24);
- the shadow strip under the bar "Desktop/taskbar_shadow.png" and the main menu's search
  glass "MainMenu/icon_search.png";
- the resource monitor's pictures under "ResourceMonitor": the CPU and RAM labels and load
  bars (30 x 12: the grey back and the blue, yellow and red fronts), the upload and download
  arrows (12 x 12), and the rate read-outs' digits (9 x 12), decimal points (3 x 12) and units
  (32 x 12) in both directions.
The style sheet (resources/gui/UlvoStyleSheet.qss) maps the buttons' object names and
properties to these files; the resource monitor's rules are written here too. Uses the drawing helpers of gen_gui_images.py; standard library
only."""
import math
import os
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import gen_gui_images as img  # noqa: E402

OUT = os.path.join(img.ROOT, "resources", "TaskBar")
KEEP = ["images/1x/Desktop/wallpaper_02.jpg", "images/2x/Desktop/wallpaper_02.jpg"]
WHITE = img.hexrgb("#FFFFFF")
DOT = img.hexrgb("#E04A3F")
# Glyph colour and backing plate per state: the bar lies on the wallpaper, so the glyphs
# are light and the pressed look is a darker plate.
STATES = {
    "normal": (WHITE, 235, None),
    "hover": (WHITE, 255, (img.hexrgb("#FFFFFF"), 46)),
    "checked": (WHITE, 255, (img.hexrgb("#000000"), 80)),
    "disabled": (WHITE, 110, None),
}
written = []


def save(rel, data):
    img.save_bundle("TaskBar", rel, data, written)


# ---- glyphs, drawn on a 32 x 32 grid scaled by k -------------------------------------

def full_screen_on(c, k, rgb, a):
    for sx, sy in ((1, 1), (-1, 1), (1, -1), (-1, -1)):
        cx, cy = 16 + sx * 8, 16 + sy * 8
        img.line(c, [(cx * k, (cy - sy * 4.5) * k), (cx * k, cy * k), ((cx - sx * 4.5) * k, cy * k)], 2 * k, rgb, a)


def full_screen_off(c, k, rgb, a):
    for sx, sy in ((1, 1), (-1, 1), (1, -1), (-1, -1)):
        cx, cy = 16 + sx * 3, 16 + sy * 3
        img.line(c, [(cx * k, (cy + sy * 4.5) * k), (cx * k, cy * k), ((cx + sx * 4.5) * k, cy * k)], 2 * k, rgb, a)


def joystick(c, k, rgb, a):
    img.rrect(c, 8 * k, 20 * k, 24 * k, 25 * k, 2 * k, rgb, a)
    img.line(c, [(16 * k, 20 * k), (16 * k, 12 * k)], 2 * k, rgb, a)
    img.circle(c, 16 * k, 10 * k, 3.5 * k, rgb, a)


def user(c, k, rgb, a):
    img.circle(c, 16 * k, 11.5 * k, 4.5 * k, rgb, a)
    c.shape(lambda x, y: y >= 18 * k and y < 25 * k and ((x - 16 * k) / (8.5 * k)) ** 2 + ((y - 25 * k) / (7 * k)) ** 2 <= 1,
            rgb, a)


def message(c, k, rgb, a):
    img.line(c, [(8 * k, 9 * k), (24 * k, 9 * k), (24 * k, 20 * k), (14 * k, 20 * k), (10 * k, 24 * k),
                 (10 * k, 20 * k), (8 * k, 20 * k), (8 * k, 9 * k)], 1.8 * k, rgb, a)
    img.line(c, [(12 * k, 13.5 * k), (20 * k, 13.5 * k)], 1.6 * k, rgb, a)
    img.line(c, [(12 * k, 16.5 * k), (18 * k, 16.5 * k)], 1.6 * k, rgb, a)


def application(c, k, rgb, a):
    for y in (10, 16, 22):
        img.line(c, [(9 * k, y * k), (23 * k, y * k)], 2.2 * k, rgb, a)


def application_dot(c, k, rgb, a):
    application(c, k, rgb, a)
    img.circle(c, 25 * k, 8 * k, 3.5 * k, DOT)


def lock_body(c, k, rgb, a):
    img.rrect(c, 9 * k, 15 * k, 23 * k, 25 * k, 1.5 * k, rgb, a)


def cms_lock(c, k, rgb, a):
    lock_body(c, k, rgb, a)
    arc = [(16 * k + 4.5 * k * math.cos(math.radians(t)), 15 * k - 5 * k * math.sin(math.radians(t)))
           for t in range(0, 181, 15)]
    img.line(c, arc, 2 * k, rgb, a)


def cms_unlock(c, k, rgb, a):
    lock_body(c, k, rgb, a)
    arc = [(16 * k + 4.5 * k * math.cos(math.radians(t)), 12 * k - 5 * k * math.sin(math.radians(t)))
           for t in range(0, 181, 15)]
    img.line(c, arc + [(11.5 * k, 14 * k)], 2 * k, rgb, a)


def widget(c, k, rgb, a):
    for x0, y0 in ((8, 8), (17, 8), (8, 17), (17, 17)):
        img.rrect(c, x0 * k, y0 * k, (x0 + 7) * k, (y0 + 7) * k, 1.2 * k, rgb, a)


def non_rec(c, k, rgb, a):
    img.polygon(c, [(16 * k, 7 * k), (26 * k, 25 * k), (6 * k, 25 * k)], img.hexrgb("#F5A623"), max(a, 200))
    img.line(c, [(16 * k, 12.5 * k), (16 * k, 19 * k)], 2 * k, WHITE)
    img.circle(c, 16 * k, 22 * k, 1.2 * k, WHITE)


def download(c, k, rgb, a, drop=0.0):
    img.line(c, [(16 * k, (7 + drop) * k), (16 * k, (17 + drop) * k)], 2 * k, rgb, a)
    img.polygon(c, [(11 * k, (13 + drop) * k), (21 * k, (13 + drop) * k), (16 * k, (19 + drop) * k)], rgb, a)
    img.line(c, [(8.5 * k, 19 * k), (8.5 * k, 24 * k), (23.5 * k, 24 * k), (23.5 * k, 19 * k)], 2 * k, rgb, a)


TRAY = {"full_screen_on": full_screen_on, "full_screen_off": full_screen_off, "joystick": joystick, "user": user,
        "message": message, "application": application, "application_dot": application_dot, "cms_lock": cms_lock,
        "cms_unlock": cms_unlock, "widget": widget, "non_rec": non_rec, "download": download}


def plate(c, k, state):
    back = STATES[state][2]
    if back:
        img.rrect(c, 0, 0, c.w, c.h, 3 * k, back[0], back[1])


def gen_tray():
    for k in (1, 2):
        for name, draw in TRAY.items():
            for state, (rgb, alpha, _) in STATES.items():
                c = img.Canvas(32 * k, 32 * k)
                plate(c, k, state)
                draw(c, k, rgb, alpha)
                save("%dx/TaskBtn/tray_icon_%s_%s.png" % (k, name, state), img.png_bytes(c))


def download_gif(k, frames=6):
    """The download arrow sinking into its tray, looping; index 0 transparent."""
    size = 32 * k
    palette = [(0, 0, 0)] + [(255, 255, 255)] * 255
    data = bytearray(b"GIF89a" + struct.pack("<HHBBB", size, size, 0xF7, 0, 0))
    data += b"".join(struct.pack("3B", *p) for p in palette)
    data += b"\x21\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00"
    for f in range(frames):
        c = img.Canvas(size, size)
        download(c, k, WHITE, 255, drop=-3 + 4.0 * f / (frames - 1))
        idx = [0 if p[3] < 110 else 1 for row in c.px for p in row]
        data += b"\x21\xf9\x04\x09" + struct.pack("<H", 12) + b"\x00\x00"
        data += b"\x2c" + struct.pack("<HHHHB", 0, 0, size, size, 0)
        data += img.lzw_gif_data(idx)
    data += b"\x3b"
    return bytes(data)


def gen_bar_buttons():
    for k in (1, 2):
        save("%dx/TaskBtn/tray_icon_download.gif" % k, download_gif(k))
        for state, (rgb, alpha, back) in STATES.items():
            if state == "disabled":
                continue
            c = img.Canvas(90 * k, 40 * k)
            if back:
                img.rect(c, 0, 0, c.w, c.h, back[0], back[1])
            for i in range(3):
                for j in range(3):
                    x, y = (36 + 7 * i) * k, (11 + 7 * j) * k
                    img.rrect(c, x, y, x + 5 * k, y + 5 * k, 1 * k, rgb, alpha)
            save("%dx/TaskBtn/main_menu_%s.png" % (k, state), img.png_bytes(c))
            c = img.Canvas(22 * k, 40 * k)
            if back:
                img.rect(c, 0, 0, c.w, c.h, back[0], back[1])
            img.line(c, [(11 * k, 12 * k), (11 * k, 28 * k)], 1 * k, rgb, alpha * 0.6)
            save("%dx/TaskBtn/show_desktop_%s.png" % (k, state), img.png_bytes(c))


# ---- the badges: a red pill with the count in pixel digits ---------------------------

# Each character is a bitmap on the font's pixel grid, drawn as k x k blocks. Anti-aliased
# strokes blur into each other at 14 px: a "1" against a "0" read as "[0]" and "14" as "H".
# Whole pixels, a narrow "1" and a blank column between characters keep two digits and the
# "99+" apart at both scales.
GLYPHS = {
    "0": [".##.", "#..#", "#..#", "#..#", "#..#", "#..#", ".##."],
    "1": [".#.", "##.", ".#.", ".#.", ".#.", ".#.", "###"],
    "2": [".##.", "#..#", "...#", "..#.", ".#..", "#...", "####"],
    "3": [".##.", "#..#", "...#", ".##.", "...#", "#..#", ".##."],
    "4": ["#..#", "#..#", "#..#", "####", "...#", "...#", "...#"],
    "5": ["####", "#...", "###.", "...#", "...#", "#..#", ".##."],
    "6": [".##.", "#...", "#...", "###.", "#..#", "#..#", ".##."],
    "7": ["####", "...#", "..#.", "..#.", ".#..", ".#..", ".#.."],
    "8": [".##.", "#..#", "#..#", ".##.", "#..#", "#..#", ".##."],
    "9": [".##.", "#..#", "#..#", ".###", "...#", "...#", ".##."],
    "+": [".....", "..#..", "..#..", "#####", "..#..", "..#..", "....."],
}
GLYPH_ROWS = 7
GLYPH_GAP = 1


def text_width(text):
    return sum(len(GLYPHS[ch][0]) for ch in text) + GLYPH_GAP * (len(text) - 1)


def draw_text(c, text, k, centre_x, centre_y):
    """Draws text centred on (centre_x, centre_y), given in font pixels, at k device pixels
    per font pixel."""
    x = int(centre_x - text_width(text) / 2.0)
    top = int(centre_y - GLYPH_ROWS / 2.0)
    for ch in text:
        rows = GLYPHS[ch]
        for j, row in enumerate(rows):
            for i, bit in enumerate(row):
                if bit == "#":
                    img.rect(c, (x + i) * k, (top + j) * k, (x + i + 1) * k, (top + j + 1) * k, WHITE)
        x += len(rows[0]) + GLYPH_GAP


def badge(text, k):
    c = img.Canvas(19 * k, 14 * k)
    img.rrect(c, 0, 0, c.w, c.h, 7 * k, DOT)
    draw_text(c, text, k, 19 / 2.0, 14 / 2.0)
    return c


def desktop_badge(text, k):
    """The badge at an app icon's top right corner: a red pill with a white border, the
    count (or "!" for an alert) in white."""
    c = img.Canvas(34 * k, 24 * k)
    img.rrect(c, 2 * k, 2 * k, 32 * k, 22 * k, 10 * k, WHITE)
    img.rrect(c, 4 * k, 4 * k, 30 * k, 20 * k, 8 * k, DOT)
    if text == "!":
        img.rect(c, 16 * k, 7 * k, 18 * k, 14 * k, WHITE)
        img.rect(c, 16 * k, 15.5 * k, 18 * k, 17.5 * k, WHITE)
        return c
    draw_text(c, text, k, 34 / 2.0, 24 / 2.0)
    return c


def gen_badges():
    for k in (1, 2):
        for n in range(1, 100):
            save("%dx/Notification/%02d.png" % (k, n), img.png_bytes(badge(str(n), k)))
        save("%dx/Notification/99_plus.png" % k, img.png_bytes(badge("99+", k)))
        for n in range(1, 100):
            save("%dx/Desktop/badge_num_%02d.png" % (k, n), img.png_bytes(desktop_badge(str(n), k)))
        save("%dx/Desktop/badge_num_99_plus.png" % k, img.png_bytes(desktop_badge("99+", k)))
        save("%dx/Desktop/badge_alert.png" % k, img.png_bytes(desktop_badge("!", k)))


def gen_misc():
    for k in (1, 2):
        c = img.Canvas(8 * k, 4 * k)
        for y in range(c.h):
            img.rect(c, 0, y, c.w, y + 1, (0, 0, 0), int(70 * (1 - y / float(c.h))))
        save("%dx/Desktop/taskbar_shadow.png" % k, img.png_bytes(c))
        c = img.Canvas(16 * k, 16 * k)
        img.ring(c, 7 * k, 7 * k, 4.5 * k, 1.6 * k, img.hexrgb("#828A91"))
        img.line(c, [(10.5 * k, 10.5 * k), (14 * k, 14 * k)], 2 * k, img.hexrgb("#828A91"))
        save("%dx/MainMenu/icon_search.png" % k, img.png_bytes(c))


# ---- resource monitor ----------------------------------------------------------------

MONITOR_GLYPHS = {
    "C": [".##.", "#..#", "#...", "#...", "#...", "#..#", ".##."],
    "P": ["###.", "#..#", "#..#", "###.", "#...", "#...", "#..."],
    "U": ["#..#", "#..#", "#..#", "#..#", "#..#", "#..#", ".##."],
    "R": ["###.", "#..#", "#..#", "###.", "#.#.", "#..#", "#..#"],
    "A": [".##.", "#..#", "#..#", "####", "#..#", "#..#", "#..#"],
    "M": ["#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"],
    "K": ["#..#", "#.#.", "##..", "##..", "#.#.", "#..#", "#..#"],
    "B": ["###.", "#..#", "#..#", "###.", "#..#", "#..#", "###."],
    "G": [".##.", "#..#", "#...", "#.##", "#..#", "#..#", ".###"],
    "T": ["###", ".#.", ".#.", ".#.", ".#.", ".#.", ".#."],
    "/": ["...#", "...#", "..#.", ".#..", ".#..", "#...", "#..."],
    "s": ["...", "...", ".##", "#..", ".#.", "..#", "##."],
}
MONITOR_GLYPHS.update({d: GLYPHS[d] for d in "0123456789"})
# The read-outs' colours: the upload in white, the download in a pale blue, so that the two
# rows tell apart at a glance on the blue bar.
DIRECTIONS = {"upload": WHITE, "download": img.hexrgb("#BFE8FF")}
BAR_FRONTS = {"blue": "#40BCFB", "yellow": "#F5C518", "red": "#E04A3F"}
UNITS = {"kbps": "KB/s", "mbps": "MB/s", "gbps": "GB/s", "tbps": "TB/s"}
MONITOR_TOP = 2  # the glyphs' first row in the 12-pixel line
# The read-outs' digits fill their 9 x 12 cells, one blank column on each side, so that a rate
# reads as one number: the 4-pixel badge digits left five blank columns between two digits.
# They stand a row above and below the unit's letters; the decimal point sits on their base.
RATE_DIGITS = {
    "0": [".#####.", "#.....#", "#.....#", "#.....#", "#.....#", "#.....#", "#.....#", "#.....#", ".#####."],
    "1": ["...#...", "..##...", ".#.#...", "...#...", "...#...", "...#...", "...#...", "...#...", ".#####."],
    "2": [".#####.", "#.....#", "......#", ".....#.", "...##..", "..#....", ".#.....", "#......", "#######"],
    "3": [".#####.", "#.....#", "......#", "......#", "..####.", "......#", "......#", "#.....#", ".#####."],
    "4": [".....#.", "....##.", "...#.#.", "..#..#.", ".#...#.", "#######", ".....#.", ".....#.", ".....#."],
    "5": ["#######", "#......", "#......", "######.", "......#", "......#", "......#", "#.....#", ".#####."],
    "6": ["..####.", ".#.....", "#......", "######.", "#.....#", "#.....#", "#.....#", "#.....#", ".#####."],
    "7": ["#######", "......#", ".....#.", "....#..", "...#...", "...#...", "..#....", "..#....", "..#...."],
    "8": [".#####.", "#.....#", "#.....#", "#.....#", ".#####.", "#.....#", "#.....#", "#.....#", ".#####."],
    "9": [".#####.", "#.....#", "#.....#", "#.....#", ".######", "......#", "......#", ".....#.", ".####.."],
}
RATE_DIGIT_TOP = 1


def monitor_text(c, text, k, left, rgb):
    """Draws text from its left edge at glyph row MONITOR_TOP, k device pixels per font pixel."""
    x = left
    for ch in text:
        rows = MONITOR_GLYPHS[ch]
        for j, row in enumerate(rows):
            for i, bit in enumerate(row):
                if bit == "#":
                    img.rect(c, (x + i) * k, (MONITOR_TOP + j) * k, (x + i + 1) * k, (MONITOR_TOP + j + 1) * k, rgb)
        x += len(rows[0]) + GLYPH_GAP


def monitor_text_width(text):
    return sum(len(MONITOR_GLYPHS[ch][0]) for ch in text) + GLYPH_GAP * (len(text) - 1)


def gen_resource_monitor():
    def put(k, name, c):
        save("%dx/ResourceMonitor/%s" % (k, name), img.png_bytes(c))

    for k in (1, 2):
        for name, label in (("cpu_icon.png", "CPU"), ("ram_icon.png", "RAM")):
            c = img.Canvas(30 * k, 12 * k)
            # Right-aligned, so the label sits close to its bar.
            monitor_text(c, label, k, 29 - monitor_text_width(label), WHITE)
            put(k, name, c)
        c = img.Canvas(30 * k, 12 * k)
        img.rrect(c, 0, 2 * k, 30 * k, 10 * k, 2 * k, img.hexrgb("#1B3A52"), 150)
        put(k, "progressbar_gray.png", c)
        for colour, rgb in BAR_FRONTS.items():
            c = img.Canvas(30 * k, 12 * k)
            img.rrect(c, 0, 2 * k, 30 * k, 10 * k, 2 * k, img.hexrgb(rgb))
            put(k, "progressbar_%s.png" % colour, c)
        for direction, rgb in DIRECTIONS.items():
            c = img.Canvas(12 * k, 12 * k)
            tip, tail = (1.5, 10.5) if direction == "upload" else (10.5, 1.5)
            img.line(c, [(6 * k, tip * k), (6 * k, tail * k)], 1.6 * k, rgb)
            wing = 4.5 if direction == "upload" else 7.5
            img.line(c, [(2.5 * k, wing * k), (6 * k, tip * k), (9.5 * k, wing * k)], 1.6 * k, rgb)
            put(k, "network_%s_icon.png" % direction, c)
            for digit, rows in RATE_DIGITS.items():
                c = img.Canvas(9 * k, 12 * k)
                for j, row in enumerate(rows):
                    for i, bit in enumerate(row):
                        if bit == "#":
                            img.rect(c, (1 + i) * k, (RATE_DIGIT_TOP + j) * k, (2 + i) * k,
                                     (RATE_DIGIT_TOP + j + 1) * k, rgb)
                put(k, "network_%s_digit_%s.png" % (direction, digit), c)
            c = img.Canvas(3 * k, 12 * k)
            base = RATE_DIGIT_TOP + len(RATE_DIGITS["0"]) - 1
            img.rect(c, 1 * k, base * k, 2 * k, (base + 1) * k, rgb)
            put(k, "network_%s_digit_dot.png" % direction, c)
            for unit, text in UNITS.items():
                c = img.Canvas(32 * k, 12 * k)
                monitor_text(c, text, k, 1, rgb)
                put(k, "network_%s_unit_%s.png" % (direction, unit), c)


QSS_BEGIN = "/* Task bar's resource monitor: labels, load bars by colour, rate arrows and decimal points */"
QSS_END = "/* Task bar's resource monitor: end */"


def monitor_qss_rules():
    folder = ":/TaskBar/images/%x/ResourceMonitor"
    rules = []
    for name, picture in (("CpuIcon", "cpu_icon"), ("RamIcon", "ram_icon"), ("UploadIcon", "network_upload_icon"),
                          ("DownloadIcon", "network_download_icon"), ("ProgressBack", "progressbar_gray"),
                          ("NetworkUploadDot", "network_upload_digit_dot"),
                          ("NetworkDownloadDot", "network_download_digit_dot")):
        rules.append("ResourceMonitor QWidget#%s { border-image: url(%s/%s.png); }" % (name, folder, picture))
    for colour in BAR_FRONTS:
        rules.append('ResourceMonitor QWidget#ProgressFront[color="%s"] { border-image: url(%s/progressbar_%s.png); }'
                     % (colour, folder, colour))
    return rules


def write_qrc():
    img.write_bundle_qrc("TaskBar", "UlvoTaskBar.qrc", set(written) | set(KEEP))


def main():
    gen_tray()
    gen_bar_buttons()
    gen_badges()
    gen_misc()
    gen_resource_monitor()
    img.write_qss_section(QSS_BEGIN, QSS_END, monitor_qss_rules())
    write_qrc()
    print("%d images written under %s" % (len(written), OUT), file=sys.stderr)


if __name__ == "__main__":
    main()
