#!/usr/bin/python3
"""Writes the central management app's row pictures into resources/CMS and its resource list
resources/CMS/UlvoCms.qrc: ":/CMS/images/<n>x/Default/icon_default_server_<state>.png" for a
normal, disabled and faulty server and "icon_default_failover.png" for a failed-over one,
64 x 48 at scale 1 and 2: a server front of two drive bays on the state's colour, drawn
with the helpers of gen_gui_images.py; standard library only."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import gen_gui_images as img  # noqa: E402

WHITE = img.hexrgb("#FFFFFF")
STATES = {
    "icon_default_server_normal": ("#2F80C0", "#2ECC71"),
    "icon_default_server_disable": ("#9AA3A8", "#D0D4D6"),
    "icon_default_server_error": ("#C0463C", "#FFD54A"),
    "icon_default_failover": ("#E07B1F", "#FFFFFF"),
}


def server(c, k, body, light, failover):
    img.rrect(c, 14 * k, 4 * k, 50 * k, 44 * k, 4 * k, img.hexrgb(body))
    for row in range(2):
        y0 = (10 + row * 15) * k
        img.rrect(c, 19 * k, y0, 45 * k, y0 + 10 * k, 2 * k, WHITE, 225)
        img.circle(c, 40 * k, y0 + 5 * k, 2 * k, img.hexrgb(light))
    if failover:
        # A turning arrow: another server has taken this one's place.
        img.ring(c, 32 * k, 40 * k, 5 * k, 2 * k, WHITE)


def main():
    listing = []
    for name, (body, light) in sorted(STATES.items()):
        for scale in (1, 2):
            c = img.Canvas(64 * scale, 48 * scale)
            server(c, float(scale), body, light, name == "icon_default_failover")
            img.save_bundle("CMS", "%dx/Default/%s.png" % (scale, name), img.png_bytes(c), listing)
    img.write_bundle_qrc("CMS", "UlvoCms.qrc", listing)
    print("%d CMS pictures written" % len(listing), file=sys.stderr)


if __name__ == "__main__":
    main()
