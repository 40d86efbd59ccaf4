"""The demo site's till: every few seconds a receipt (begin line, items, total, end line) goes
line by line to every open text channel of the demo POS device, the way a till prints it."""
import asyncio
import random

ITEMS = [("Coffee", 2.80), ("Croissant", 1.95), ("Orange juice", 3.40), ("Bagel", 2.25),
         ("Sparkling water", 1.60), ("Muffin", 2.10), ("Tea", 2.20), ("Sandwich", 4.90)]
BEGIN = "*** START ***"
END = "*** END ***"
CANCEL = "*** VOID ***"
# What the demo device's parsing rule says about its text (the same markers).
PARSING_RULE = {
    "begin": {"pattern": BEGIN, "match_type": 1},
    "complete": {"pattern": END, "match_type": 1},
    "cancel": {"pattern": CANCEL, "match_type": 1},
    "text_rule": [{"find": "\r\n", "type": 0, "replacement": ""},
                  {"find": "#", "type": 2, "replacement": ""}],
}


def receipt_lines(rng, number):
    picked = rng.sample(ITEMS, rng.randint(2, 4))
    lines = [BEGIN, "Receipt %04d" % number]
    total = 0.0
    for name, price in picked:
        count = rng.randint(1, 2)
        total += count * price
        lines.append("%d x %-16s %6.2f" % (count, name, count * price))
    lines.append("TOTAL %18.2f" % total)
    lines.append(END)
    return lines


def receipt_text(rng, number):
    """One receipt as the capture shows it: its lines ended by CR LF."""
    return "".join(line + "\r\n" for line in receipt_lines(rng, number))


async def _loop(state, channel, period, line_gap):
    rng = random.Random(7)
    number = 1
    while True:
        for line in receipt_lines(rng, number):
            await channel.send_frames(state, [{"content": line, "linebreak": "1"}])
            await asyncio.sleep(line_gap)
        number += 1
        await asyncio.sleep(period)


def start(state, channel, period, line_gap=0.4):
    """Starts the till on the running event loop; returns a function that stops it."""
    if period <= 0:
        return lambda: None
    task = asyncio.ensure_future(_loop(state, channel, period, line_gap))
    return task.cancel


def capture_feeder():
    """What the till sends to a capture between two polls: one receipt, or nothing now and then."""
    rng = random.Random(11)
    counter = {"n": 100}

    def feed(capture):
        counter["n"] += 1
        return receipt_text(rng, counter["n"]) if counter["n"] % 3 else ""
    return feed
