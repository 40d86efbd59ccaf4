"""The playback buttons' glyphs, shared by the recording player's and the timeline's image
generators so that both windows show the same pictures for the same actions.

Every glyph is drawn on a 24-unit grid: glyph(c, u, rgb) with u the size of one unit in
pixels (a 24 px button at scale 1 has u = 1, a 22 px one u = 22/24, a 32 px one at scale 2
u = 64/24). The button states share one shape and differ in colour only; the round buttons
(play and pause) are a filled disc with a white glyph, as the largest buttons of the row.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gen_gui_images as g  # noqa: E402

WHITE = (255, 255, 255)
# Glyph colours by button state, the widget library's own (gen_gui_images.STATE_RGB), with
# "checked" the pressed colour as the style sheet asks of a checked button.
STATE_RGB = dict(g.STATE_RGB)
STATE_RGB["checked"] = g.STATE_RGB["pressed"]
# Disc colours of the round buttons: the client's blue, lighter when hovered.
DISC_RGB = {"normal": "#0079BC", "hover": "#1A9BE0", "pressed": "#005A8C", "checked": "#005A8C",
            "disabled": "#C0C6CA"}


def tri_right(c, u, x0, x1, rgb, h=10.0):
    g.polygon(c, [(x0 * u, (12 - h / 2) * u), (x1 * u, 12 * u), (x0 * u, (12 + h / 2) * u)], rgb)


def tri_left(c, u, x0, x1, rgb, h=10.0):
    g.polygon(c, [(x1 * u, (12 - h / 2) * u), (x0 * u, 12 * u), (x1 * u, (12 + h / 2) * u)], rgb)


def bar(c, u, x, rgb, h=10.0, w=2.0):
    g.rect(c, x * u, (12 - h / 2) * u, (x + w) * u, (12 + h / 2) * u, rgb)


# ---- transport ---------------------------------------------------------------------

def play(c, u, rgb):
    tri_right(c, u, 8.5, 17.5, rgb, 11)


def pause(c, u, rgb):
    g.rect(c, 8 * u, 7 * u, 10.8 * u, 17 * u, rgb)
    g.rect(c, 13.2 * u, 7 * u, 16 * u, 17 * u, rgb)


def prev_frame(c, u, rgb):
    bar(c, u, 6, rgb)
    tri_left(c, u, 8.5, 17.5, rgb)


def next_frame(c, u, rgb):
    tri_right(c, u, 6.5, 15.5, rgb)
    bar(c, u, 16, rgb)


def prev_event(c, u, rgb):
    bar(c, u, 3.5, rgb)
    tri_left(c, u, 5.5, 12.5, rgb)
    tri_left(c, u, 12.5, 19.5, rgb)


def next_event(c, u, rgb):
    tri_right(c, u, 4.5, 11.5, rgb)
    tri_right(c, u, 11.5, 18.5, rgb)
    bar(c, u, 18.5, rgb)


def slow(c, u, rgb):
    # Rewind-like double arrow with a hollow second head: slower, not backwards.
    tri_left(c, u, 4, 12, rgb)
    g.line(c, [(20 * u, 7 * u), (12 * u, 12 * u), (20 * u, 17 * u), (20 * u, 7 * u)], 1.6 * u, rgb)


def fast(c, u, rgb):
    tri_right(c, u, 4, 12, rgb)
    tri_right(c, u, 12, 20, rgb)


def disc(glyph):
    """A round button: a filled disc in the state's colour with the glyph in white."""
    def draw(c, u, rgb, state):
        g.circle(c, 12 * u, 12 * u, 11.5 * u, g.hexrgb(DISC_RGB[state]))
        glyph(c, u, WHITE)
    return draw


# ---- audio, download, settings, list, loop ----------------------------------------------

def speaker(c, u, rgb):
    g.polygon(c, [(4 * u, 9.5 * u), (7.5 * u, 9.5 * u), (12 * u, 5.5 * u), (12 * u, 18.5 * u), (7.5 * u, 14.5 * u),
                  (4 * u, 14.5 * u)], rgb)


def arc(c, u, cx, cy, r, a0, a1, width, rgb):
    """An arc of a circle from angle a0 to a1 (degrees, 0 to the right, counter-clockwise up)."""
    def inside(x, y):
        if abs(math.hypot(x - cx, y - cy) - r) > width / 2:
            return False
        a = math.degrees(math.atan2(cy - y, x - cx))
        return a0 <= a <= a1
    c.shape(inside, rgb)


def volume_on(c, u, rgb):
    speaker(c, u, rgb)
    arc(c, u, 12 * u, 12 * u, 4 * u, -50, 50, 1.6 * u, rgb)
    arc(c, u, 12 * u, 12 * u, 7.5 * u, -50, 50, 1.6 * u, rgb)


def volume_off(c, u, rgb):
    speaker(c, u, rgb)
    g.line(c, [(14.5 * u, 9 * u), (20.5 * u, 15 * u)], 1.8 * u, rgb)
    g.line(c, [(20.5 * u, 9 * u), (14.5 * u, 15 * u)], 1.8 * u, rgb)


def download(c, u, rgb):
    g.line(c, [(12 * u, 4 * u), (12 * u, 14 * u)], 2 * u, rgb)
    g.polygon(c, [(7 * u, 11 * u), (17 * u, 11 * u), (12 * u, 16.5 * u)], rgb)
    g.line(c, [(5 * u, 15.5 * u), (5 * u, 19.5 * u), (19 * u, 19.5 * u), (19 * u, 15.5 * u)], 1.8 * u, rgb)


def setting(c, u, rgb):
    # A gear: eight teeth around a ring with a hole.
    for i in range(8):
        a = math.radians(i * 45)
        ca, sa = math.cos(a), math.sin(a)
        g.line(c, [((12 + 5 * ca) * u, (12 + 5 * sa) * u), ((12 + 8.3 * ca) * u, (12 + 8.3 * sa) * u)], 3.2 * u, rgb)
    g.ring(c, 12 * u, 12 * u, 4.8 * u, 3.4 * u, rgb)


def show_list(c, u, rgb):
    for y in (7, 12, 17):
        g.circle(c, 5.5 * u, y * u, 1.3 * u, rgb)
        g.rect(c, 9 * u, (y - 0.9) * u, 19.5 * u, (y + 0.9) * u, rgb)


def loop_arrows(c, u, rgb):
    # Two arrows chasing each other round a rounded rectangle.
    g.line(c, [(5 * u, 13 * u), (5 * u, 8 * u), (17 * u, 8 * u)], 1.8 * u, rgb)
    g.polygon(c, [(16 * u, 4.8 * u), (20 * u, 8 * u), (16 * u, 11.2 * u)], rgb)
    g.line(c, [(19 * u, 11 * u), (19 * u, 16 * u), (7 * u, 16 * u)], 1.8 * u, rgb)
    g.polygon(c, [(8 * u, 12.8 * u), (4 * u, 16 * u), (8 * u, 19.2 * u)], rgb)


def loop_none(c, u, rgb):
    # Straight arrows one after the other: play on to the end, no repeat.
    g.line(c, [(4 * u, 9 * u), (16 * u, 9 * u)], 1.8 * u, rgb)
    g.polygon(c, [(15 * u, 6 * u), (19 * u, 9 * u), (15 * u, 12 * u)], rgb)
    g.line(c, [(4 * u, 15 * u), (16 * u, 15 * u)], 1.8 * u, rgb)
    g.polygon(c, [(15 * u, 12 * u), (19 * u, 15 * u), (15 * u, 18 * u)], rgb)


def loop_one(c, u, rgb):
    loop_arrows(c, u, rgb)
    # A small "1" inside the loop.
    g.line(c, [(10.8 * u, 11 * u), (12.4 * u, 9.9 * u), (12.4 * u, 14.2 * u)], 1.4 * u, rgb)


def chevron_right(c, u, rgb):
    g.line(c, [(9.5 * u, 6.5 * u), (15 * u, 12 * u), (9.5 * u, 17.5 * u)], 2 * u, rgb)


def chevron_left(c, u, rgb):
    g.line(c, [(14.5 * u, 6.5 * u), (9 * u, 12 * u), (14.5 * u, 17.5 * u)], 2 * u, rgb)


# ---- timeline window's buttons and icons --------------------------------------------------

def info(c, u, rgb):
    g.ring(c, 12 * u, 12 * u, 8.5 * u, 1.7 * u, rgb)
    g.circle(c, 12 * u, 8 * u, 1.3 * u, rgb)
    g.rect(c, 11 * u, 10.5 * u, 13 * u, 16.5 * u, rgb)


def fixed_ratio(c, u, rgb):
    # A 16:9 frame with its corners marked: the picture keeps its proportions.
    g.line(c, [(4 * u, 7 * u), (20 * u, 7 * u), (20 * u, 17 * u), (4 * u, 17 * u), (4 * u, 7 * u)], 1.5 * u, rgb)
    g.line(c, [(7 * u, 12 * u), (7 * u, 10 * u), (9.5 * u, 10 * u)], 1.5 * u, rgb)
    g.line(c, [(17 * u, 12 * u), (17 * u, 14 * u), (14.5 * u, 14 * u)], 1.5 * u, rgb)


def full_screen(c, u, rgb):
    for (ax, ay, dx, dy) in ((5, 5, 1, 1), (19, 5, -1, 1), (5, 19, 1, -1), (19, 19, -1, -1)):
        g.line(c, [(ax * u, (ay + 5 * dy) * u), (ax * u, ay * u), ((ax + 5 * dx) * u, ay * u)], 2 * u, rgb)


def zoom(sign):
    """The time scale's zoom buttons: a magnifier with a plus (more detail) or a minus."""
    def draw(c, u, rgb):
        g.ring(c, 10.5 * u, 10.5 * u, 6 * u, 2 * u, rgb)
        g.line(c, [(15 * u, 15 * u), (20 * u, 20 * u)], 2.6 * u, rgb)
        g.rect(c, 7.5 * u, 9.6 * u, 13.5 * u, 11.4 * u, rgb)
        if sign == "+":
            g.rect(c, 9.6 * u, 7.5 * u, 11.4 * u, 13.5 * u, rgb)
    return draw


def camera(c, u, x, y, s, rgb):
    """A small camera body with its lens hood, s the scale against a 24-unit glyph."""
    g.rrect(c, x * u, y * u, (x + 11 * s) * u, (y + 8 * s) * u, 1.2 * s * u, rgb)
    g.polygon(c, [((x + 11 * s) * u, (y + 4 * s) * u), ((x + 15 * s) * u, (y + 1 * s) * u),
                  ((x + 15 * s) * u, (y + 7 * s) * u)], rgb)


def camera_union(c, u, rgb):
    # Two cameras one behind the other: all cameras together.
    camera(c, u, 8, 3, 0.95, rgb)
    camera(c, u, 2.5, 13, 0.95, rgb)


def camera_focus(c, u, rgb):
    # One camera inside a focus frame: the focused cell.
    for (ax, ay, dx, dy) in ((2, 3, 1, 1), (22, 3, -1, 1), (2, 21, 1, -1), (22, 21, -1, -1)):
        g.line(c, [(ax * u, (ay + 4 * dy) * u), (ax * u, ay * u), ((ax + 4 * dx) * u, ay * u)], 1.6 * u, rgb)
    camera(c, u, 5.5, 8, 0.95, rgb)


def draw(glyph, size, scale, state, rgb=None):
    """One picture: glyph on a transparent size x size square (at the scale), in the state's colour."""
    px = int(round(size * scale))
    c = g.Canvas(px, px)
    u = px / 24.0
    colour = g.hexrgb(rgb or STATE_RGB[state])
    if getattr(glyph, "__code__", None) is not None and glyph.__code__.co_argcount == 4:
        glyph(c, u, colour, state)
    else:
        glyph(c, u, colour)
    return c
