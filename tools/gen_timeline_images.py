#!/usr/bin/python3
"""Writes the timeline window's images into resources/Timeline, its resource list
UlvoTimeline.qrc and its rules in the application style sheet
(resources/gui/UlvoStyleSheet.qss, between the "Timeline window" comment lines):
- Playback/icon_btn_panel_<word>_<state>.png: the play row's eight buttons, which name these
  files in their own style sheets (words prev_frame_xs, play, next_frame_xs, prev_xs, slow_xs,
  pause, fast_xs, next_xs; 22 px, play and pause 32 px; states normal, hover, pressed,
  disabled);
- Action/icon_btn_<name>_<state>.png: the info, fixed-ratio and full-screen buttons under the
  layout choice (32 px; also checked for the two toggles);
- Strip/icon_btn_timespan_<plus|minus>_<state>.png: the zoom buttons under the time strip
  (20 px), and Strip/icon_camera_<union|focus>.png: the headers over the two recording
  bars (18 px).
Every image at scale 1 and 2. Drawn with the widget library's generator and the playback
glyphs shared with the recording player.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_gui_images as g  # noqa: E402
import playback_glyphs as pg  # noqa: E402

BUNDLE = "Timeline"
PREFIX = ":/Timeline/images/%x/"
STATES = ("normal", "hover", "pressed", "disabled")
QSS_BEGIN = "/* Timeline window: written by tools/gen_timeline_images.py */"
QSS_END = "/* Timeline window: end */"

PLAY_ROW = [
    ("prev_frame_xs", pg.prev_frame, 22), ("play", pg.disc(pg.play), 32), ("next_frame_xs", pg.next_frame, 22),
    ("prev_xs", pg.prev_event, 22), ("slow_xs", pg.slow, 22), ("pause", pg.disc(pg.pause), 32),
    ("fast_xs", pg.fast, 22), ("next_xs", pg.next_event, 22),
]
# Object name, file word, glyph, checkable.
ACTIONS = [
    ("ActionInfo", "info", pg.info, True),
    ("ActionFixedRatio", "fixed_ratio", pg.fixed_ratio, True),
    ("ActionFullScreen", "full_screen", pg.full_screen, False),
]
ZOOMS = [("BtnTimespanPlus", "plus", pg.zoom("+")), ("BtnTimespanMinus", "minus", pg.zoom("-"))]
ICONS = [("IconCameraUnion", "union", pg.camera_union), ("IconCameraFocus", "focus", pg.camera_focus)]
PLATE = g.hexrgb("#D5E8F5")


def action(glyph, scale, state):
    """A 32 px action button: the glyph at 24 px in the middle; checked adds a light blue plate."""
    px = 32 * scale
    c = g.Canvas(px, px)
    if state == "checked":
        g.rrect(c, 1 * scale, 1 * scale, 31 * scale, 31 * scale, 3 * scale, PLATE)
    inner = pg.draw(glyph, 24, scale, state)
    off = 4 * scale
    for y in range(inner.h):
        for x in range(inner.w):
            r, gg, b, a = inner.px[y][x]
            c.blend(x + off, y + off, (r, gg, b), a)
    return c


def gen_images(listing):
    def save(rel, canvas):
        g.save_bundle(BUNDLE, rel, g.png_bytes(canvas), listing)
    for s in (1, 2):
        for word, glyph, size in PLAY_ROW:
            for st in STATES:
                save("%dx/Playback/icon_btn_panel_%s_%s.png" % (s, word, st), pg.draw(glyph, size, s, st))
        for _name, word, glyph, checkable in ACTIONS:
            for st in STATES + (("checked",) if checkable else ()):
                save("%dx/Action/icon_btn_%s_%s.png" % (s, word, st), action(glyph, s, st))
        for _name, word, glyph in ZOOMS:
            for st in STATES:
                save("%dx/Strip/icon_btn_timespan_%s_%s.png" % (s, word, st), pg.draw(glyph, 20, s, st))
        for _name, word, glyph in ICONS:
            save("%dx/Strip/icon_camera_%s.png" % (s, word), pg.draw(glyph, 18, s, "normal"))


def qss_rules():
    rules = []
    for name, word, _glyph, checkable in ACTIONS:
        sel = "TimelineWidget QPushButton#%s" % name
        base = PREFIX + "Action/icon_btn_" + word + "_"
        rules += ["%s { border-image: url(%snormal.png); background: none; border: none; padding: 0px; }" % (sel, base),
                  "%s:hover:!pressed { border-image: url(%shover.png); }" % (sel, base),
                  "%s:pressed { border-image: url(%spressed.png); }" % (sel, base)]
        if checkable:
            rules.append("%s:checked { border-image: url(%schecked.png); }" % (sel, base))
        rules.append("%s:disabled { border-image: url(%sdisabled.png); }" % (sel, base))
    for name, word, _glyph in ZOOMS:
        sel = "TimelineWidget QPushButton#%s" % name
        base = PREFIX + "Strip/icon_btn_timespan_" + word + "_"
        rules += ["%s { border-image: url(%snormal.png); background: none; border: none; padding: 0px; }" % (sel, base),
                  "%s:hover:!pressed { border-image: url(%shover.png); }" % (sel, base),
                  "%s:pressed { border-image: url(%spressed.png); }" % (sel, base),
                  "%s:disabled { border-image: url(%sdisabled.png); }" % (sel, base)]
    for name, word, _glyph in ICONS:
        rules.append("TimelineWidget QWidget#%s { border-image: url(%sStrip/icon_camera_%s.png); }" % (name, PREFIX, word))
    rules.append("TimelineWidget QWidget#BtnSplit { background-color: #C8C8C8; }")
    return rules


def main():
    listing = []
    if "--qss" not in sys.argv:
        gen_images(listing)
        g.write_bundle_qrc(BUNDLE, "UlvoTimeline.qrc", listing)
    g.write_qss_section(QSS_BEGIN, QSS_END, qss_rules())
    print("%d images written under resources/%s" % (len(listing), BUNDLE), file=sys.stderr)


if __name__ == "__main__":
    main()
