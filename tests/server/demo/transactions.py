"""The demo site's POS transactions: the till "Till 1" (TCP, paired with a recording camera) and
a web-API "Kiosk", a day of their transactions (completed, canceled, incomplete, a few locked)
with snapshots, those of the recorded hours tied to the paired camera's recordings so that they
play, and every receipt the live till prints filed as a new transaction with push 18."""
import asyncio
import random
import time

from demo import push, receipts

DAY = 86400
STEP = 20 * 60
RECEIPTS_MADE = 500


def _kiosk(number):
    return {"id": number, "name": "Kiosk", "hb_id": 0, "enable": True, "status": 0, "connector": 2, "host": "",
            "port": 0, "trans_source": 1, "encoding": "UTF-8", "pairedcam_enable": False, "pairedcam_id": 0,
            "pairedcam_stream": 1, "osd_position": 1, "osd_textalign": 0, "osd_fontcolor": "#FFFFFF",
            "osd_fontsize": 12, "osd_fontstyle": 0, "osd_bg_color": "#1F3A5F", "osd_bg_trans": 30,
            "osd_enable": True, "id_on_rec_server": number}


def _paired_events(demo, cam_id):
    """The recorded parts of the till's camera, oldest first, with the snapshot of its clip."""
    rec = demo.recordings
    for index, (cam, _clip) in enumerate(rec.cameras):
        if cam["id"] == cam_id:
            return rec.events(index), rec.snapshots.get(rec._file(index), "")
    return [], ""


def _content(lines):
    return [{"content": line, "linebreak": "1"} for line in lines]


def _record(number, device, begin, status, lines, locked=False, event=None, snapshot=""):
    record = {"id": number, "transaction_id": 1000 + number, "pos_id": device["id"], "hbId": 0, "status": status,
              "lock": locked, "begin_tmstmp": begin, "end_tmstmp": begin + 40, "content": _content(lines),
              "posevent_ids": "", "snapshot_medium": snapshot}
    if event:
        _play_from(record, event)
    return record


def _play_from(record, event):
    """Ties a transaction to the recorded part that holds its clip."""
    begin = record["begin_tmstmp"]
    offset = max(0, begin - event["startTime"])
    record.update({"eventId": event["id"], "camera_id": event["cameraId"], "startTime": event["startTime"],
                   "startOffset": offset, "customEndTime": min(offset + 40, event["stopTime"] - event["startTime"]),
                   "recording": True, "video_type": event["video_type"], "video_width": event["img_width"],
                   "video_height": event["img_height"], "audio_format": "", "closing": False, "volume": 0})


def tie_recordings(demo, page):
    """The live till's transactions that are not yet tied to a recording, tied to the part of
    its paired camera that holds them once that part is recorded (a part is listed when it is
    finished). Returns the transactions tied."""
    till = next((d for d in page["devices"] if d["id"] == page.get("live_till")), None)
    if till is None or not till.get("pairedcam_enable"):
        return []
    events, snapshot = _paired_events(demo, till.get("pairedcam_id", 0))
    if not events:
        return []
    # Only what began once the camera recorded can be tied (the big site keeps months before).
    recorded = events[0]["startTime"]
    waiting = [t for t in page["transactions"]
               if t["pos_id"] == till["id"] and "eventId" not in t and t["begin_tmstmp"] >= recorded]
    if not waiting:
        return []
    tied = []
    for record in waiting:
        event = next((e for e in events if e["startTime"] <= record["begin_tmstmp"] < e["stopTime"]), None)
        if event is not None:
            _play_from(record, event)
            record["snapshot_medium"] = record.get("snapshot_medium") or snapshot
            tied.append(record)
    return tied


def _first_share_id():
    # Imported here: the handlers import this module.
    from demo import handlers
    return handlers.route_module("camera_model").share_folders(0)[0]["shareId"]


def seed(state, demo, pos_site, now=None):
    """Fills the POS site's devices and the day of transactions before now."""
    now = int(now if now is not None else time.time())
    page = pos_site.site(state)
    till = dict(demo.stores["posdevices"]["data"][0])
    till.update({"pairedcam_enable": True, "enable": True, "status": 0})
    till.setdefault("id_on_rec_server", till["id"])
    kiosk = _kiosk(till["id"] + 1)
    page["devices"] = [pos_site.normalize_device(till, till["id"]), pos_site.normalize_device(kiosk, kiosk["id"])]
    big = getattr(demo, "big", None)
    if big is not None:
        # The big site's further tills, after the kiosk.
        page["devices"] += [pos_site.normalize_device(d, d["id"]) for d in demo.stores["posdevices"]["data"][1:]
                            if d["id"] != kiosk["id"]]
    # The till that prints receipts, known by its id: saves and deletes move the devices about.
    page["live_till"] = till["id"]
    events, snapshot = _paired_events(demo, till.get("pairedcam_id", 0))
    rng = random.Random(5)
    records = []
    # A day of them, a sale about every STEP; the big site's ROWS, one every few seconds.
    step = STEP if big is None else DAY * 7 // big.ROWS
    begin = now - DAY if big is None else now - 60 - big.ROWS * step
    recorded = events[0]["startTime"] if events else now
    number = 1
    # The big site's sales repeat the receipts of its first ones.
    printed = []
    while begin < now - 60:
        device = till if number % 4 else kiosk
        if len(printed) < RECEIPTS_MADE:
            printed.append(receipts.receipt_lines(rng, number))
        lines = printed[(number - 1) % RECEIPTS_MADE] if big is not None else printed.pop()
        status = 1
        if number % 9 == 4:
            status, lines = 2, lines[:-1] + [receipts.CANCEL]
        elif number % 11 == 7:
            status, lines = 3, lines[:-1]
        event = None
        if device is till and begin >= recorded:
            event = next((e for e in events if e["startTime"] <= begin < e["stopTime"]), None)
        records.append(_record(number, device, begin, status, lines, locked=number % 7 == 2, event=event,
                               snapshot=snapshot if device is till else ""))
        number += 1
        begin += step + rng.randint(-step * 3 // 20, step * 3 // 20)
    page["transactions"] = records
    page["next_trans"] = number
    page["next_device"] = max(d["id"] for d in page["devices"]) + 1
    # The log lives on the first share the site lists, named by its id as the archive page saves it.
    page["archive"].setdefault("0", {})["shareId"] = _first_share_id()


def new_sale(page, device, number):
    """A sale just made at a device, filed as a new transaction of the site; returns it."""
    lines = receipts.receipt_lines(random.Random(number), number)
    record = _record(page["next_trans"], device, int(time.time()) - 4, 1, lines)
    page["next_trans"] += 1
    page["transactions"].append(record)
    return record


async def _file_receipts(state, demo, pos_site, period):
    """Each receipt of the live till becomes a transaction the history is told of."""
    rng = random.Random(7)
    number = 1
    while True:
        await asyncio.sleep(period + 8 * 0.4)
        page = pos_site.site(state)
        till = next((d for d in page["devices"] if d["id"] == page.get("live_till")), None)
        if till is None:
            continue
        record = _record(page["next_trans"], till, int(time.time()) - 4, 1, receipts.receipt_lines(rng, number))
        page["next_trans"] += 1
        page["transactions"].append(record)
        number += 1
        # The receipt, and those of earlier ones whose clip the paired camera has recorded since.
        await push._send(state, {"transactionsLogUpdate": {"transactionslog": tie_recordings(demo, page) + [record]}})


def start(state, demo, pos_site, period):
    seed(state, demo, pos_site)
    if period <= 0:
        return lambda: None
    task = asyncio.ensure_future(_file_receipts(state, demo, pos_site, period))
    return task.cancel
