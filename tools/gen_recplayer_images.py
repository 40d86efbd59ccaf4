#!/usr/bin/python3
"""Writes the recording player's images into resources/RecordingPlayer, its resource list
UlvoRecordingPlayer.qrc and its rules in the application style sheet
(resources/gui/UlvoStyleSheet.qss, between the "Recording player" comment lines):
- ClipsDownload/clip_left_normal.png and clip_right_normal.png: the clip handles of the clip
  download window's bar (6 x 22, the bar's height less its border);
- CtrlPanel/btn_<name>_<state>.png: the control panel's buttons (24 px, play and pause 32 px)
  in the states normal, hover, pressed and disabled; a checked button shows its pressed
  picture on a light patch; the loop button has one picture set per repeat mode ("PropertyLoop" 0, 1, 2);
- Setting/btn_arrow_<right|left>_<state>.png: the settings panel's arrows (22 px);
- Overlay/btn_play_<state>.png: the stop overlay's large play button (108 px);
- Section/section_marker_<n>.png: the time-slice markers of the four sections (45 x 20).
Every image at scale 1 and 2. Drawn with the widget library's generator and the playback
glyphs shared with the timeline.

A clip handle is a dark blue rounded grip with two light grooves; the left one is rounded on
its left side and the right one on its right side, so the clip reads as a bracket.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_gui_images as g  # noqa: E402
import playback_glyphs as pg  # noqa: E402

BUNDLE = "RecordingPlayer"
PREFIX = ":/RecordingPlayer/images/%x/"
GRIP = g.hexrgb("#2E6E9E")
GROOVE = g.hexrgb("#D8E6F0")
W, H = 6, 22
STATES = ("normal", "hover", "pressed", "disabled")
QSS_BEGIN = "/* Recording player: written by tools/gen_recplayer_images.py */"
QSS_END = "/* Recording player: end */"

# Control panel buttons: object name, file word, glyph, size.
PANEL_BUTTONS = [
    ("BtnPrevRec", "prev_rec", pg.prev_event, 24),
    ("BtnPrevFrame", "prev_frame", pg.prev_frame, 24),
    ("BtnSlow", "slow", pg.slow, 24),
    ("BtnPlay", "play", pg.disc(pg.play), 32),
    ("BtnPause", "pause", pg.disc(pg.pause), 32),
    ("BtnFast", "fast", pg.fast, 24),
    ("BtnNextFrame", "next_frame", pg.next_frame, 24),
    ("BtnNextRec", "next_rec", pg.next_event, 24),
    ("BtnDownload", "download", pg.download, 24),
    ("BtnSetting", "setting", pg.setting, 24),
    ("BtnShowList", "show_list", pg.show_list, 24),
    ("BtnVolumeOn", "volume_on", pg.volume_on, 24),
    ("BtnVolumeOff", "volume_off", pg.volume_off, 24),
]
# The loop button's pictures by repeat mode: none, all, one.
LOOP_WORDS = [(0, "repeat_none", pg.loop_none), (1, "repeat_all", pg.loop_arrows), (2, "repeat_one", pg.loop_one)]
CHECKABLE = ("BtnSetting", "BtnShowList")
MARKER_RGB = ("#E0493F", "#F2A100", "#1CA600", "#7C4DC4")


def handle(side, scale):
    w, h = W * scale, H * scale
    c = g.Canvas(w, h)
    rad = 2.5 * scale
    # A rounded box widened past the straight edge rounds one side only.
    if side == "left":
        g.rrect(c, 0, 0, w + rad, h, rad, GRIP)
    else:
        g.rrect(c, -rad, 0, w, h, rad, GRIP)
    for k in (-1, 1):
        y = h / 2 + k * 2.5 * scale
        g.rect(c, 1.5 * scale, y - 0.5 * scale, w - 1.5 * scale, y + 0.5 * scale, GROOVE)
    return c


def overlay_play(scale, state):
    """The stop overlay's play button: a round shade with a white triangle over the last frame."""
    px = 108 * scale
    c = g.Canvas(px, px)
    u = px / 24.0
    shade = {"normal": ("#000000", 130), "hover": ("#0079BC", 210), "pressed": ("#005A8C", 230)}[state]
    g.circle(c, 12 * u, 12 * u, 11.6 * u, g.hexrgb(shade[0]), shade[1])
    g.ring(c, 12 * u, 12 * u, 11 * u, 0.5 * u, pg.WHITE, 230)
    pg.tri_right(c, u, 9, 17.5, pg.WHITE, 10)
    return c


DIGITS = {
    1: [(2, 2), (4, 0), (4, 10)],
    2: [(0, 2), (1, 0), (5, 0), (6, 2), (6, 3.5), (0, 10), (6, 10)],
    3: [(0, 0), (6, 0), (3, 4), (5, 4.5), (6, 7), (5, 9.5), (3, 10), (0, 9)],
    4: [(5, 10), (5, 0), (0, 7), (6.5, 7)],
}


def marker(scale, index):
    """A time slice's marker: a coloured tag with the slice's number, left of the section's header."""
    s = scale
    c = g.Canvas(45 * s, 20 * s)
    g.rrect(c, 3 * s, 2 * s, 42 * s, 18 * s, 3 * s, g.hexrgb(MARKER_RGB[index]))
    x0, y0 = 19.5, 5
    g.line(c, [((x0 + x) * s, (y0 + y) * s) for x, y in DIGITS[index + 1]], 1.7 * s, pg.WHITE)
    return c


def gen_images(listing):
    def save(rel, canvas):
        g.save_bundle(BUNDLE, rel, g.png_bytes(canvas), listing)
    for s in (1, 2):
        for side in ("left", "right"):
            save("%dx/ClipsDownload/clip_%s_normal.png" % (s, side), handle(side, s))
        for _name, word, glyph, size in PANEL_BUTTONS:
            for st in STATES:
                save("%dx/CtrlPanel/btn_%s_%s.png" % (s, word, st), pg.draw(glyph, size, s, st))
        for _mode, word, glyph in LOOP_WORDS:
            for st in STATES:
                save("%dx/CtrlPanel/btn_%s_%s.png" % (s, word, st), pg.draw(glyph, 24, s, st))
        for word, glyph in (("right", pg.chevron_right), ("left", pg.chevron_left)):
            for st in ("normal", "hover", "pressed"):
                save("%dx/Setting/btn_arrow_%s_%s.png" % (s, word, st), pg.draw(glyph, 22, s, st))
        for st in ("normal", "hover", "pressed"):
            save("%dx/Overlay/btn_play_%s.png" % (s, st), overlay_play(s, st))
        for i in range(4):
            save("%dx/Section/section_marker_%d.png" % (s, i), marker(s, i))


def button_rules(sel, folder, word, checkable):
    base = PREFIX + folder + "/btn_" + word + "_"
    rules = ["%s { border-image: url(%snormal.png); background: none; border: none; padding: 0px; }" % (sel, base),
             "%s:hover:!pressed { border-image: url(%shover.png); }" % (sel, base),
             "%s:pressed { border-image: url(%spressed.png); }" % (sel, base)]
    if checkable:
        # Its pressed picture on a light patch: an open list or settings panel shows at a glance.
        rules.append("%s:checked { border-image: url(%spressed.png); background: #C6DBEC; border-radius: 3px; }"
                     % (sel, base))
    rules.append("%s:disabled { border-image: url(%sdisabled.png); }" % (sel, base))
    return rules


def qss_rules():
    rules = ["RecPlayerCtrlPanel { background-color: #E1E1E1; }"]
    for name, word, _glyph, _size in PANEL_BUTTONS:
        rules += button_rules("RecPlayerCtrlPanel QPushButton#%s" % name, "CtrlPanel", word, name in CHECKABLE)
    for mode, word, _glyph in LOOP_WORDS:
        rules += button_rules('RecPlayerCtrlPanel QPushButton#BtnLoop[PropertyLoop="%d"]' % mode, "CtrlPanel", word,
                              False)
    rules += [
        "RecPlayerCtrlPanel QSlider#SliderVolume::groove:horizontal { height: 4px; background: #727272; border: none; }",
        "RecPlayerCtrlPanel QSlider#SliderVolume::sub-page:horizontal { background: #0092E3; }",
        "RecPlayerCtrlPanel QSlider#SliderVolume::add-page:horizontal { background: #727272; }",
        "RecPlayerCtrlPanel QSlider#SliderVolume::handle:horizontal { width: 10px; margin: -3px 0px; border-radius: 5px;"
        " background: #0092E3; }",
        "RecPlayerSlider { background: transparent; }",
        'RecPlayerSlider::groove:horizontal { height: 4px; background: #727272; border: none; }',
        'RecPlayerSlider[Hover="true"]::groove:horizontal { height: 6px; }',
        "RecPlayerSlider::add-page:horizontal { background: #727272; }",
        "RecPlayerSlider::sub-page:horizontal { background: #0092E3; }",
        "RecPlayerSlider::handle:horizontal { width: 0px; background: transparent; border: none; }",
        "RecPlayerSetting { background-color: #DFDFDF; }",
        "RecPlayerSettingItem:hover { background-color: rgba(255, 255, 255, 102); }",
        "RecPlayerSettingItem QLabel { color: #36434D; font-size: 12px; }",
        "RecPlayerSetting UlvoFlatButton#BtnSettingBackwardText { color: #36434D; font-size: 12px; font-weight: bold; }",
        "RecPlayerSetting UlvoFlatButton#BtnSettingBackwardText:hover { color: #0079BC; }",
    ]
    for name, word in (("BtnImgEnhance", "right"), ("BtnSettingBackward", "left")):
        sel = "RecPlayerSetting UlvoFlatButton#%s" % name
        base = PREFIX + "Setting/btn_arrow_" + word + "_"
        rules += ["%s { border-image: url(%snormal.png); background: none; border: none; padding: 0px; }" % (sel, base),
                  "%s:hover:!pressed { border-image: url(%shover.png); }" % (sel, base),
                  "%s:pressed { border-image: url(%spressed.png); }" % (sel, base)]
    play = PREFIX + "Overlay/btn_play_"
    rules += ["FadeOutImageLabel QWidget#ButtonPlay { border-image: url(%snormal.png); }" % play,
              "FadeOutImageLabel QWidget#ButtonPlay:hover { border-image: url(%shover.png); }" % play,
              'FadeOutImageLabel QWidget#ButtonPlay[BtnPlayPressed="true"] { border-image: url(%spressed.png); }' % play]
    for i in range(4):
        rules.append("SectionView QLabel#SectionIcon_%d { border-image: url(%sSection/section_marker_%d.png); }" % (i, PREFIX, i))
    return rules


def main():
    listing = []
    if "--qss" not in sys.argv:
        gen_images(listing)
        g.write_bundle_qrc(BUNDLE, "UlvoRecordingPlayer.qrc", listing)
    g.write_qss_section(QSS_BEGIN, QSS_END, qss_rules())
    print("%d images written under resources/%s" % (len(listing), BUNDLE), file=sys.stderr)


if __name__ == "__main__":
    main()
