#!/usr/bin/python3
"""Writes the app icons of the windows the client has into resources/AppIcons and its resource
list resources/AppIcons/UlvoAppIcons.qrc:
":/<Folder>/images/<n>x/AppIcon/<Folder>_<size>.png" for the folders Liveview, Timeline,
Camera, RecordingPlayer, PreviewPlayer, Options, Joystick, CMS, Emap (with the e-map viewer's "EmapViewer"), Log, Notification, Snapshot (with "SnapshotEditor"), SmartSearch and Recording (the standalone recording process's icon), in the sizes the desktop asks for
(xs 16, s 24, m 32: task bar and window header, l 64: desktop shortcut, xl 72: main menu),
at scale 1 and 2. Each app's picture is a white glyph on a rounded plate of the app's own
colour, drawn on a 64 x 64 grid with the helpers of gen_gui_images.py; standard library only.
The bundle is separate from the apps' own bundles (their generators rewrite those lists);
Qt merges the prefixes."""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import gen_gui_images as img  # noqa: E402

BUNDLE_DIR = os.path.join(img.ROOT, "resources", "AppIcons")
QRC = "UlvoAppIcons.qrc"
SIZES = {"xs": 16, "s": 24, "m": 32, "l": 64, "xl": 72}
WHITE = img.hexrgb("#FFFFFF")
RED = img.hexrgb("#E04A3F")


def plate(c, k, colour):
    img.rrect(c, 2 * k, 2 * k, 62 * k, 62 * k, 13 * k, img.hexrgb(colour))


def liveview(c, k):
    # Four live cells, the first with a recording dot.
    plate(c, k, "#1F6FB2")
    for col in (0, 1):
        for row in (0, 1):
            x0, y0 = (13 + col * 20) * k, (15 + row * 18) * k
            img.rrect(c, x0, y0, x0 + 18 * k, y0 + 15 * k, 2.5 * k, WHITE, 235)
    img.circle(c, 17.5 * k, 19.5 * k, 2.5 * k, RED)


def timeline(c, k):
    # Recording bars of three cameras and the play head across them.
    plate(c, k, "#2E8B6E")
    for row, (a, b) in enumerate(((12, 30), (20, 50), (10, 42))):
        y = (18 + row * 11) * k
        img.rrect(c, a * k, y, b * k, y + 6 * k, 3 * k, WHITE, 235)
    img.rect(c, 35 * k, 12 * k, 38 * k, 52 * k, img.hexrgb("#FFD54A"))
    img.polygon(c, [(31 * k, 10 * k), (42 * k, 10 * k), (36.5 * k, 16 * k)], img.hexrgb("#FFD54A"))


def recording_player(c, k):
    # A film frame with the play triangle.
    plate(c, k, "#5B4FB5")
    img.rrect(c, 11 * k, 16 * k, 53 * k, 48 * k, 4 * k, WHITE, 235)
    img.rrect(c, 15 * k, 20 * k, 49 * k, 44 * k, 2 * k, img.hexrgb("#5B4FB5"))
    img.polygon(c, [(27 * k, 24 * k), (27 * k, 40 * k), (40 * k, 32 * k)], WHITE)


def recording(c, k):
    # A strip of film with the recording dot.
    plate(c, k, "#A83A4C")
    img.rrect(c, 10 * k, 18 * k, 54 * k, 46 * k, 3 * k, WHITE, 235)
    for x in range(14, 52, 8):
        img.rect(c, x * k, 20 * k, (x + 4) * k, 23 * k, img.hexrgb("#A83A4C"))
        img.rect(c, x * k, 41 * k, (x + 4) * k, 44 * k, img.hexrgb("#A83A4C"))
    img.circle(c, 32 * k, 32 * k, 6 * k, RED)


def preview_player(c, k):
    # One camera in a small window: the lens in a frame with its title bar.
    plate(c, k, "#C26A1B")
    img.rrect(c, 11 * k, 14 * k, 53 * k, 50 * k, 4 * k, WHITE, 235)
    img.rect(c, 11 * k, 20 * k, 53 * k, 22 * k, img.hexrgb("#C26A1B"))
    img.circle(c, 32 * k, 36 * k, 10 * k, img.hexrgb("#C26A1B"))
    img.circle(c, 32 * k, 36 * k, 5 * k, WHITE)


def options(c, k):
    # A gear.
    plate(c, k, "#4A5A68")
    cx = cy = 32 * k
    teeth = 8

    def inside(x, y):
        r = math.hypot(x - cx, y - cy)
        if r <= 15 * k:
            return r >= 6 * k
        if r > 21 * k:
            return False
        angle = (math.atan2(y - cy, x - cx) / (2 * math.pi) * teeth) % 1.0
        return 0.3 <= angle <= 0.7
    c.shape(inside, WHITE)


def joystick(c, k):
    # A stick with its ball on a base.
    plate(c, k, "#7A3E8E")
    img.rrect(c, 14 * k, 40 * k, 50 * k, 50 * k, 5 * k, WHITE, 235)
    img.line(c, [(32 * k, 40 * k), (32 * k, 24 * k)], 5 * k, WHITE)
    img.circle(c, 32 * k, 20 * k, 8 * k, WHITE)
    img.circle(c, 44 * k, 45 * k, 2.5 * k, RED)


def camera(c, k):
    # A camera body with its lens, side on.
    plate(c, k, "#C2571A")
    img.rrect(c, 12 * k, 22 * k, 42 * k, 44 * k, 4 * k, WHITE, 240)
    img.polygon(c, [(42 * k, 29 * k), (53 * k, 22 * k), (53 * k, 44 * k), (42 * k, 37 * k)], WHITE)
    img.circle(c, 22 * k, 33 * k, 5 * k, img.hexrgb("#C2571A"))


def bar_icon(colour, glyph):
    """An icon of the camera window's app bar: a glyph on a round plate of the app's colour."""
    def draw(c, k):
        img.circle(c, 32 * k, 32 * k, 29 * k, img.hexrgb(colour))
        glyph(c, k)
    return draw


def glyph_intercom(c, k):
    img.rrect(c, 22 * k, 14 * k, 42 * k, 50 * k, 4 * k, WHITE)
    img.circle(c, 32 * k, 24 * k, 4 * k, img.hexrgb("#3A7D44"))
    img.rect(c, 26 * k, 36 * k, 38 * k, 38 * k, img.hexrgb("#3A7D44"))
    img.rect(c, 26 * k, 42 * k, 38 * k, 44 * k, img.hexrgb("#3A7D44"))


def glyph_event(c, k):
    img.ring(c, 32 * k, 32 * k, 15 * k, 4 * k, WHITE)
    img.circle(c, 32 * k, 32 * k, 5 * k, WHITE)


def glyph_io(c, k):
    for x in (20, 32, 44):
        img.rect(c, (x - 3) * k, 16 * k, (x + 3) * k, 48 * k, WHITE)


def glyph_ptz(c, k):
    for pts in (((32, 12), (24, 22), (40, 22)), ((32, 52), (24, 42), (40, 42)),
                ((12, 32), (22, 24), (22, 40)), ((52, 32), (42, 24), (42, 40))):
        img.polygon(c, [(x * k, y * k) for x, y in pts], WHITE)


def glyph_audio(c, k):
    img.polygon(c, [(16 * k, 26 * k), (24 * k, 26 * k), (34 * k, 16 * k), (34 * k, 48 * k), (24 * k, 38 * k),
                    (16 * k, 38 * k)], WHITE)
    img.ring(c, 34 * k, 32 * k, 12 * k, 3 * k, WHITE)


def glyph_fisheye(c, k):
    img.ring(c, 32 * k, 32 * k, 17 * k, 4 * k, WHITE)
    img.ring(c, 32 * k, 32 * k, 8 * k, 3 * k, WHITE)


def glyph_analytics(c, k):
    img.rect(c, 16 * k, 36 * k, 22 * k, 48 * k, WHITE)
    img.rect(c, 29 * k, 26 * k, 35 * k, 48 * k, WHITE)
    img.rect(c, 42 * k, 16 * k, 48 * k, 48 * k, WHITE)


def emap(c, k):
    # A folded floor plan with a location pin.
    plate(c, k, "#2E8B57")
    img.polygon(c, [(12 * k, 18 * k), (26 * k, 13 * k), (38 * k, 18 * k), (52 * k, 13 * k), (52 * k, 46 * k),
                    (38 * k, 51 * k), (26 * k, 46 * k), (12 * k, 51 * k)], WHITE)
    img.circle(c, 32 * k, 27 * k, 7 * k, RED)
    img.polygon(c, [(26 * k, 29 * k), (38 * k, 29 * k), (32 * k, 41 * k)], RED)
    img.circle(c, 32 * k, 27 * k, 2.5 * k, WHITE)


def emap_viewer(c, k):
    # The map with an eye over its lower corner.
    emap(c, k)
    img.circle(c, 46 * k, 46 * k, 12 * k, img.hexrgb("#1F6FB2"))
    img.ring(c, 46 * k, 46 * k, 6 * k, 2.5 * k, WHITE)
    img.circle(c, 46 * k, 46 * k, 2.5 * k, WHITE)


def cms(c, k):
    # Three stacked servers, each with its status light.
    plate(c, k, "#34495E")
    for row in range(3):
        y0 = (13 + row * 13) * k
        img.rrect(c, 14 * k, y0, 50 * k, y0 + 10 * k, 2 * k, WHITE, 235)
        img.circle(c, 44 * k, y0 + 5 * k, 2 * k, img.hexrgb("#2ECC71"))


def log(c, k):
    # A list page with level marks before its lines.
    plate(c, k, "#5D6D7E")
    img.rrect(c, 14 * k, 10 * k, 50 * k, 54 * k, 4 * k, WHITE, 240)
    for row, colour in enumerate(("#2E86C1", "#E0A800", "#E04A3F", "#2E86C1")):
        y = (18 + row * 9) * k
        img.circle(c, 20 * k, y + 2 * k, 2.5 * k, img.hexrgb(colour))
        img.rect(c, 26 * k, y + 0.5 * k, 44 * k, y + 3.5 * k, img.hexrgb("#5D6D7E"))


def notification(c, k):
    # A bell with a dot of news.
    plate(c, k, "#C0642B")
    img.circle(c, 32 * k, 28 * k, 13 * k, WHITE)
    img.rect(c, 19 * k, 28 * k, 45 * k, 42 * k, WHITE)
    img.rrect(c, 14 * k, 40 * k, 50 * k, 45 * k, 2 * k, WHITE)
    img.circle(c, 32 * k, 49 * k, 4 * k, WHITE)
    img.circle(c, 45 * k, 18 * k, 6 * k, RED)


def snapshot(c, k):
    # A still camera with its flash lit.
    plate(c, k, "#C0612B")
    img.rrect(c, 11 * k, 21 * k, 53 * k, 48 * k, 5 * k, WHITE, 240)
    img.rrect(c, 22 * k, 15 * k, 36 * k, 22 * k, 2 * k, WHITE, 240)
    img.ring(c, 32 * k, 34.5 * k, 8.5 * k, 3 * k, img.hexrgb("#C0612B"))
    img.circle(c, 46 * k, 26 * k, 2.5 * k, img.hexrgb("#FFD54A"))


def smart_search(c, k):
    # A magnifier over the lines of a day's time scale.
    plate(c, k, "#227CC4")
    for y in (16, 26, 36, 46):
        img.rect(c, 12 * k, y * k, 52 * k, (y + 1.5) * k, WHITE, 90)
    img.circle(c, 27 * k, 27 * k, 11.5 * k, img.hexrgb("#78BEF0"))
    img.ring(c, 27 * k, 27 * k, 13 * k, 4 * k, WHITE)
    img.line(c, [(37 * k, 37 * k), (50 * k, 50 * k)], 6 * k, WHITE)


def snapshot_editor(c, k):
    # The camera with a pen across its lower corner.
    snapshot(c, k)
    img.polygon(c, [(40 * k, 56 * k), (56 * k, 40 * k), (60 * k, 44 * k), (44 * k, 60 * k)], img.hexrgb("#1F6FB2"))
    img.polygon(c, [(40 * k, 56 * k), (44 * k, 60 * k), (37 * k, 62 * k)], img.hexrgb("#FFD54A"))


# The camera window's app bar: (folder, name, draw). Size l is the bar's own; s and m are the
# header and task-bar icons of the windows the bar opens.
BAR_SIZES = ("s", "m", "l")
BAR_ICONS = [
    ("Camera", "Intercom", bar_icon("#3A7D44", glyph_intercom)),
    ("Camera", "EventDetection", bar_icon("#B8860B", glyph_event)),
    ("Camera", "IOPort", bar_icon("#4A5FA8", glyph_io)),
    ("Camera", "PTZ", bar_icon("#1F6FB2", glyph_ptz)),
    ("Camera", "TwoWayAudio", bar_icon("#8E44AD", glyph_audio)),
    ("Camera", "Fisheye", bar_icon("#16808A", glyph_fisheye)),
    ("Camera", "LiveviewAnalytics", bar_icon("#C0392B", glyph_analytics)),
]

APPS = [
    ("Liveview", liveview),
    ("Timeline", timeline),
    ("Camera", camera),
    ("RecordingPlayer", recording_player),
    ("PreviewPlayer", preview_player),
    ("Options", options),
    ("Joystick", joystick),
    ("Emap", emap),
    ("CMS", cms),
    ("Log", log),
    ("Notification", notification),
    ("Snapshot", snapshot),
    ("SmartSearch", smart_search),
    ("Recording", recording),
]

# Further windows of an app's folder, in every size: (folder, name, draw).
EXTRA_ICONS = [
    ("Emap", "EmapViewer", emap_viewer),
    ("Snapshot", "SnapshotEditor", snapshot_editor),
]


def main():
    entries = {}
    for folder, name, draw in [(f, f, d) for f, d in APPS] + EXTRA_ICONS:
        for scale in (1, 2):
            for suffix, size in SIZES.items():
                n = size * scale
                c = img.Canvas(n, n)
                draw(c, n / 64.0)
                alias = "images/%dx/AppIcon/%s_%s.png" % (scale, name, suffix)
                rel = "images/%s/%dx/AppIcon/%s_%s.png" % (folder, scale, name, suffix)
                path = os.path.join(BUNDLE_DIR, rel)
                os.makedirs(os.path.dirname(path), exist_ok=True)
                with open(path, "wb") as f:
                    f.write(img.png_bytes(c))
                entries.setdefault(folder, []).append((alias, rel))
    for folder, name, draw in BAR_ICONS:
        for scale in (1, 2):
            for suffix in BAR_SIZES:
                n = SIZES[suffix] * scale
                c = img.Canvas(n, n)
                draw(c, n / 64.0)
                alias = "images/%dx/AppIcon/%s_%s.png" % (scale, name, suffix)
                rel = "images/%s/%dx/AppIcon/%s_%s.png" % (folder, scale, name, suffix)
                path = os.path.join(BUNDLE_DIR, rel)
                os.makedirs(os.path.dirname(path), exist_ok=True)
                with open(path, "wb") as f:
                    f.write(img.png_bytes(c))
                entries.setdefault(folder, []).append((alias, rel))
    lines = ['<!DOCTYPE RCC><RCC version="1.0">']
    for folder in sorted(entries):
        lines.append('<qresource prefix="/%s">' % folder)
        lines += ['  <file alias="%s">%s</file>' % pair for pair in sorted(entries[folder])]
        lines.append("</qresource>")
    lines += ["</RCC>", ""]
    with open(os.path.join(BUNDLE_DIR, QRC), "w") as f:
        f.write("\n".join(lines))
    count = sum(len(v) for v in entries.values())
    print("%d app icons written under %s" % (count, BUNDLE_DIR), file=sys.stderr)


if __name__ == "__main__":
    main()
