#!/usr/bin/python3
"""Writes the live-view window's images into resources/Liveview/images/{1x,2x}, their
resource list resources/Liveview/UlvoLiveviewImages.qrc (prefix /Liveview) and the window's
rules in the application style sheet (between the "Live-view window" comment lines), drawn
with the widget library's generator:
- PTZ/: the PTZ pad (its panel names these files in its own style sheet);
- Action/icon_btn_<info|emap|fixed_ratio|full_screen>_<state>.png: the action bar under the
  layout choice (32 px; normal, hover, pressed, disabled, and checked for the info and
  fixed-ratio toggles), the same glyphs and look as the timeline's action buttons;
- InfoBar/: the tile info bar's camera-connecting animation (28 x 20, a camera with three dots
  lighting in turn) and the audio icon (28 x 20, a speaker) for "AudioIcon".

The pad is a 170-unit disc; the eight direction buttons (56 units) carry an arrow pointing
their way, the zoom rocker halves (38 x 76) a minus and a plus, home (36) a house. States:
normal, hover, pressed; home and zoom also disabled, zoom also sibling_pressed (the other
half held).
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_gui_images as g  # noqa: E402
import playback_glyphs as pg  # noqa: E402

BUNDLE = "Liveview"
PREFIX = ":/Liveview/images/%x/"
QSS_BEGIN = "/* Live-view window: written by tools/gen_liveview_images.py */"
QSS_END = "/* Live-view window: end */"
# Object name, file word, glyph, checkable.
ACTIONS = [
    ("ActionInfo", "info", pg.info, True),
    ("ActionEmap", "emap", pg.emap, False),
    ("ActionFixedRatio", "fixed_ratio", pg.fixed_ratio, True),
    ("ActionFullScreen", "full_screen", pg.full_screen, False),
]
WHITE = (255, 255, 255)
GLYPH = {"normal": g.hexrgb("#5A5A5A"), "hover": g.hexrgb("#40BCFB"), "pressed": g.hexrgb("#0079BC"),
         "disabled": g.hexrgb("#C8C8C8"), "sibling_pressed": g.hexrgb("#0079BC")}
FACE = {"normal": g.hexrgb("#F4F4F4"), "hover": g.hexrgb("#FFFFFF"), "pressed": g.hexrgb("#E0E0E0"),
        "disabled": g.hexrgb("#F4F4F4"), "sibling_pressed": g.hexrgb("#E8E8E8")}
written = []

# Direction of each arrow in degrees, counter-clockwise from right.
ARROWS = {"right": 0, "upright": 45, "up": 90, "upleft": 135, "left": 180, "downleft": 225, "down": 270,
          "downright": 315}


def save(rel, canvas):
    g.save_bundle(BUNDLE, rel, g.png_bytes(canvas), written)


def arrow(c, size, degrees, rgb):
    cx = cy = size / 2
    a = math.radians(degrees)
    dx, dy = math.cos(a), -math.sin(a)
    px, py = -dy, dx
    tip = (cx + dx * size * 0.22, cy + dy * size * 0.22)
    base = (cx - dx * size * 0.08, cy - dy * size * 0.08)
    half = size * 0.16
    g.polygon(c, [tip, (base[0] + px * half, base[1] + py * half), (base[0] - px * half, base[1] - py * half)], rgb)


def gen(scale):
    folder = "%dx/PTZ/" % scale
    s = scale
    back = g.Canvas(170 * s, 170 * s)
    g.circle(back, 85 * s, 85 * s, 84 * s, g.hexrgb("#E6E6E6"))
    g.circle(back, 85 * s, 85 * s, 80 * s, g.hexrgb("#F8F8F8"))
    g.ring(back, 85 * s, 85 * s, 45 * s, 1 * s, g.hexrgb("#D0D0D0"))
    save(folder + "background_normal.png", back)
    for name, degrees in ARROWS.items():
        for state in ("normal", "hover", "pressed"):
            c = g.Canvas(56 * s, 56 * s)
            if state != "normal":
                g.circle(c, 28 * s, 28 * s, 20 * s, FACE[state])
            arrow(c, 56 * s, degrees, GLYPH[state])
            save(folder + "%s_%s.png" % (name, state), c)
    for name, plus in (("zoom_out", False), ("zoom_in", True)):
        for state in ("normal", "hover", "pressed", "disabled", "sibling_pressed"):
            c = g.Canvas(38 * s, 76 * s)
            x0, x1 = (2 * s, 38 * s) if not plus else (0, 36 * s)
            g.rrect(c, x0, 2 * s, x1, 74 * s, 10 * s, FACE[state])
            # The home button (36 x 36 in the pad's middle) covers the inner 18 px of each half:
            # each sign stands in the middle of the part left open, 11 px from the outer edge
            # for the minus and 27 px for the plus.
            cx = 27 if plus else 11
            g.rect(c, (cx - 6) * s, 37 * s, (cx + 6) * s, 40 * s, GLYPH[state])
            if plus:
                g.rect(c, (cx - 1.5) * s, 32.5 * s, (cx + 1.5) * s, 44.5 * s, GLYPH[state])
            save(folder + "%s_%s.png" % (name, state), c)
    for state in ("normal", "hover", "pressed", "disabled"):
        c = g.Canvas(36 * s, 36 * s)
        g.circle(c, 18 * s, 18 * s, 17 * s, FACE[state])
        g.polygon(c, [(18 * s, 8 * s), (28 * s, 17 * s), (25 * s, 17 * s), (25 * s, 27 * s), (11 * s, 27 * s),
                      (11 * s, 17 * s), (8 * s, 17 * s)], GLYPH[state])
        save(folder + "home_%s.png" % state, c)


INFO_BLUE = g.hexrgb("#0079BC")


def connecting_gif(scale):
    """The camera being connected: a small camera, then three dots lit one after the other."""
    s = scale
    frames = []
    for lit in range(4):
        c = g.Canvas(28 * s, 20 * s)
        pg.camera(c, s, 2, 6, 1.0, INFO_BLUE)
        for i in range(3):
            g.circle(c, (19.5 + 3 * i) * s, 10 * s, 1.2 * s, INFO_BLUE, 255 if i < lit else 70)
        frames.append(c)
    return g.mono_gif(28 * s, 20 * s, INFO_BLUE, frames, delay=25)


def audio_icon(scale):
    """The speaker of a camera with sound, 20 px in the middle of the 28 x 20 info-bar slot."""
    c = g.Canvas(28 * scale, 20 * scale)
    pg.paste(c, pg.draw(pg.volume_on, 20, scale, "normal"), 4 * scale, 0)
    return c


def gen_info_bar(scale):
    g.save_bundle(BUNDLE, "%dx/InfoBar/icon_info_camera_connecting.gif" % scale, connecting_gif(scale), written)
    save("%dx/InfoBar/icon_info_audio.png" % scale, audio_icon(scale))


def qss_rules():
    return pg.action_button_rules("LiveviewWidget", PREFIX + "Action/", ACTIONS) + [
        "QLabel#ViewInfoBar QWidget#AudioIcon { border-image: url(%sInfoBar/icon_info_audio.png); }" % PREFIX]


def gen_actions(scale):
    for _name, word, glyph, checkable in ACTIONS:
        for state in pg.action_button_states(checkable):
            save("%dx/Action/icon_btn_%s_%s.png" % (scale, word, state), pg.action_button(glyph, scale, state))


if __name__ == "__main__":
    if "--qss" not in sys.argv:
        for scale in (1, 2):
            gen(scale)
            gen_actions(scale)
            gen_info_bar(scale)
        g.write_bundle_qrc(BUNDLE, "UlvoLiveviewImages.qrc", written)
    g.write_qss_section(QSS_BEGIN, QSS_END, qss_rules())
    print("%d images" % len(written))
