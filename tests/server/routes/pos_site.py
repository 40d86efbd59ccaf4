"""A POS site for the transactions app, kept per run: the POS devices
("ULVO.Tarnwatch.Transactions.Device") and the transactions they recorded
("ULVO.Tarnwatch.Transactions.Transaction") with their counts, lock, delete and report.

  POST /__test__/pos-site {"devices": [...], "transactions": [...], "append": false}
      replaces (or, with "append", extends) the devices and transactions; missing members get
      defaults (a device: TCP, enabled, status 0; a transaction: completed, unlocked)
  POST /__test__/pos-site {}      answers the site as it is: {"devices": [...], "transactions": [...]}
  POST /__test__/pos-site-report {"params": {...}}   the report page "DownloadLog" serves for them

  fixture handlers: "pos_dev_enum" (Enum: "start", "limit", "filterStatus" a number or an array),
  "pos_dev_count" (CountByCategory "pos_status"), "pos_dev_command" (Enable, Disable, Delete over
  "ids", the JSON text of an id array; Delete keeps the device's transactions with "keepLogs");
  "pos_tr_enum" and "pos_tr_count" (Enum and CountByCategory of transactions, both narrowed by
  "hbId", "filterStatus", "filterTimeFrom"/"To", "filterKeyword" and "filterIds"; the counts of
  every level at once: "server", "date" by day (in the client's "timezoneOffset") with "am"/"pm",
  "pos_device" keyed "<id>-<name>", "trans_status"), "pos_tr_command" (Lock, Unlock, Delete of the
  filtered transactions, or of the "filterIds" pairs with "transaction_id"), "pos_tr_download"
  (DownloadLog: an HTML table of the filtered transactions), "pos_arch_get" / "pos_arch_set" /
  "pos_arch_migrating" (GetArchiveConf, SetArchiveConf, MigratingStatus: a share change migrates
  for "migrate_polls" polls), "pos_share_usage" and "pos_share_list" (Share ListShareUsage,
  ListRecShare)
ENTRIES lists the dispatch entries of all of them.
"""
import datetime
import json

from tarnserver import registry, report

KEY = "pos_site"
DEVICE_API = "ULVO.Tarnwatch.Transactions.Device"
TRANS_API = "ULVO.Tarnwatch.Transactions.Transaction"
SHARE_API = "ULVO.Tarnwatch.Share"
ENTRIES = [{"api": DEVICE_API, "method": m, "handler": h} for m, h in (
    ("Enum", "pos_dev_enum"), ("CountByCategory", "pos_dev_count"), ("Enable", "pos_dev_command"),
    ("Disable", "pos_dev_command"), ("Delete", "pos_dev_command"))] + [
    {"api": TRANS_API, "method": m, "handler": h} for m, h in (
        ("Enum", "pos_tr_enum"), ("CountByCategory", "pos_tr_count"), ("Lock", "pos_tr_command"),
        ("Unlock", "pos_tr_command"), ("Delete", "pos_tr_command"), ("DownloadLog", "pos_tr_download"),
        ("GetArchiveConf", "pos_arch_get"), ("SetArchiveConf", "pos_arch_set"),
        ("MigratingStatus", "pos_arch_migrating"))] + [
    {"api": SHARE_API, "method": m, "handler": h} for m, h in (
        ("ListShareUsage", "pos_share_usage"), ("ListRecShare", "pos_share_list"))]
ARCHIVE_DEFAULTS = {"log_kept_days": 30, "video_kept_days": 14, "size_limit_gb": 100, "limit_by_size": False,
                    "archive": False, "archive_path": "", "archive_in_text": False, "compress_archive": False,
                    "shareId": 1}
DEFAULT_SHARES = [{"shareName": "recordings", "shareId": 1, "shareVolume": "/volume1", "mountType": 0,
                   "sharePath": "/volume1/recordings"},
                  {"shareName": "archive", "shareId": 2, "shareVolume": "/volume2", "mountType": 0,
                   "sharePath": "/volume2/archive"}]


def _int(value, default=0):
    if isinstance(value, bool):
        return int(value)
    try:
        return int(value)
    except (TypeError, ValueError):
        return default


def site(state):
    page = state.extensions.get(KEY)
    if page is None:
        page = state.extensions[KEY] = {"devices": [], "transactions": [], "next_device": 1, "next_trans": 1,
                                        "archive": {}, "shares": [dict(s) for s in DEFAULT_SHARES],
                                        "usage": [], "migrate_polls": 2, "migrating": {}}
    return page


def normalize_device(device, number):
    device = dict(device)
    device["id"] = _int(device.get("id", number), number)
    defaults = {"name": "POS %d" % device["id"], "hb_id": 0, "enable": True, "status": 0, "connector": 0,
                "host": "127.0.0.1", "port": 9000 + device["id"], "trans_source": 0, "encoding": "UTF-8",
                "pairedcam_enable": False, "pairedcam_id": 0, "pairedcam_stream": 1, "osd_position": 0,
                "osd_textalign": 0, "osd_fontcolor": "#FFFFFF", "osd_fontsize": 14, "osd_fontstyle": 0,
                "osd_bg_color": "#000000", "osd_bg_trans": 50, "osd_enable": True}
    for key, value in defaults.items():
        device.setdefault(key, value)
    device.setdefault("id_on_rec_server", device["id"])
    return device


def normalize_transaction(record, number):
    record = dict(record)
    record["id"] = _int(record.get("id", number), number)
    defaults = {"transaction_id": record["id"], "pos_id": 1, "hbId": 0, "status": 1, "lock": False,
                "begin_tmstmp": 0, "end_tmstmp": 0, "content": [], "posevent_ids": "", "eventId": 0,
                "camera_id": 0, "startTime": 0, "startOffset": 0, "customEndTime": 0, "archId": False,
                "recording": False, "closing": False, "audio_format": "", "video_type": 0, "video_width": 0,
                "video_height": 0, "volume": 0, "snapshot_medium": ""}
    for key, value in defaults.items():
        record.setdefault(key, value)
    return record


def add(page, devices=(), transactions=()):
    for device in devices:
        page["devices"].append(normalize_device(device, page["next_device"]))
        page["next_device"] = max(page["next_device"], page["devices"][-1]["id"]) + 1
    for record in transactions:
        page["transactions"].append(normalize_transaction(record, page["next_trans"]))
        page["next_trans"] = max(page["next_trans"], page["transactions"][-1]["id"]) + 1


@registry.control("pos-site")
async def set_site(ctx):
    body = ctx.body if isinstance(ctx.body, dict) else {}
    page = site(ctx.state)
    if "devices" in body or "transactions" in body:
        if not body.get("append"):
            if "devices" in body:
                page["devices"], page["next_device"] = [], 1
            if "transactions" in body:
                page["transactions"], page["next_trans"] = [], 1
        add(page, body.get("devices", []), body.get("transactions", []))
    for key in ("shares", "usage"):
        if key in body:
            page[key] = list(body[key])
    if "migrate_polls" in body:
        page["migrate_polls"] = _int(body["migrate_polls"], 0)
    if "archive" in body:
        page["archive"] = {str(k): dict(v) for k, v in body["archive"].items()}
    return {"ok": True, "devices": page["devices"], "transactions": page["transactions"],
            "archive": page["archive"]}


def method_of(ctx):
    method = ctx.record.get("api_method") or ""
    inner = ctx.record.get("inner")
    if inner:
        method = inner.get("api_method", method)
    return method


# ---- devices ----

def status_entry(status):
    return str(status) if status in (0, 1, 2, 3) else "4"


def device_counts(devices):
    counts = {"-1": len(devices), "0": 0, "1": 0, "2": 0, "3": 0, "4": 0}
    for device in devices:
        counts[status_entry(device["status"])] += 1
    return {"pos_status": counts, "total": len(devices)}


def status_filter(value):
    if isinstance(value, list):
        return {_int(v, -100) for v in value}
    if value is None:
        return None
    return {_int(value, -100)}


@registry.handler("pos_dev_enum")
async def enum_devices(ctx):
    page = site(ctx.state)
    wanted = status_filter(ctx.params.get("filterStatus"))
    devices = [d for d in page["devices"] if wanted is None or d["status"] in wanted]
    start = max(0, _int(ctx.params.get("start"), 0))
    limit = _int(ctx.params.get("limit"), 0)
    shown = devices[start:start + limit] if limit > 0 else devices[start:]
    return {"success": True, "data": {"data": shown, "total": len(devices)}}


@registry.handler("pos_dev_count")
async def count_devices(ctx):
    return {"success": True, "data": device_counts(site(ctx.state)["devices"])}


def parse_ids(text):
    try:
        ids = json.loads(text) if isinstance(text, str) else None
    except ValueError:
        return None
    if not isinstance(ids, list) or not ids or not all(isinstance(i, int) for i in ids):
        return None
    return ids


@registry.handler("pos_dev_command")
async def device_command(ctx):
    page = site(ctx.state)
    method = method_of(ctx)
    ids = parse_ids(ctx.params.get("ids"))
    devices = {d["id"]: d for d in page["devices"]}
    if ids is None or any(i not in devices for i in ids):
        return {"success": False, "error": {"code": 400}}
    for device_id in ids:
        device = devices[device_id]
        if method == "Delete":
            page["devices"].remove(device)
            if not ctx.params.get("keepLogs"):
                page["transactions"] = [t for t in page["transactions"]
                                        if not (t["pos_id"] == device_id and t["hbId"] == device["hb_id"])]
            continue
        device["enable"] = method == "Enable"
        device["status"] = 0 if device["enable"] else 2
    return {"success": True}


# ---- transactions ----

def _pairs(text):
    try:
        pairs = json.loads(text) if isinstance(text, str) and text else None
    except ValueError:
        return None
    return pairs if isinstance(pairs, list) else None


def filtered(page, params, level_free=False):
    """The transactions the parameters let through, newest first."""
    records = list(page["transactions"])
    hb = _int(params.get("hbId"), 0)
    if hb >= 0:
        records = [t for t in records if t["hbId"] == hb]
    status = params.get("filterStatus")
    if status is not None:
        records = [t for t in records if t["status"] == _int(status)]
    if params.get("filterTimeFrom") is not None:
        records = [t for t in records if t["begin_tmstmp"] >= _int(params["filterTimeFrom"])]
    if params.get("filterTimeTo") is not None:
        records = [t for t in records if t["begin_tmstmp"] <= _int(params["filterTimeTo"])]
    keyword = params.get("filterKeyword")
    if keyword:
        records = [t for t in records if any(keyword in (c.get("content") or "") for c in t["content"])]
    pairs = _pairs(params.get("filterIds"))
    if pairs:
        def wanted(t):
            for p in pairs:
                if not isinstance(p, dict) or _int(p.get("pos_id"), -1) != t["pos_id"]:
                    continue
                if "transaction_id" not in p or _int(p["transaction_id"], -1) == t["transaction_id"]:
                    return True
            return False
        records = [t for t in records if wanted(t)]
    records.sort(key=lambda t: (-t["begin_tmstmp"], -t["id"]))
    return records


def device_names(page):
    """Each device's name by its id and server, read once a call: a site of 100,000 devices
    searched again for each of its transactions held the server for seconds. The first device
    listed under a pair names it."""
    names = {}
    for device in page["devices"]:
        names.setdefault((device["id"], device["hb_id"]), device["name"])
    return names


def device_name(page, record, names=None):
    names = device_names(page) if names is None else names
    return names.get((record["pos_id"], record["hbId"]), "")


def day_key(stamp, offset_minutes):
    return (datetime.datetime.utcfromtimestamp(stamp + offset_minutes * 60)).strftime("%Y/%m/%d")


DAY_SECONDS = 86400


def transaction_counts(page, params):
    records = filtered(page, dict(params, hbId=params.get("hbId", 0)))
    offset = _int(params.get("timezoneOffset"), 0)
    names = device_names(page)
    date = {"-1": len(records)}
    devices = {"-1": len(records)}
    status = {"-1": len(records), "1": 0, "2": 0, "3": 0}
    # A day's text is made once, for the first of its transactions.
    day_texts = {}
    for record in records:
        local = record["begin_tmstmp"] + offset * 60
        number = local // DAY_SECONDS
        key = day_texts.get(number)
        if key is None:
            key = day_texts[number] = day_key(record["begin_tmstmp"], offset)
        day = date.setdefault(key, {"-1": 0, "am": 0, "pm": 0})
        day["-1"] += 1
        day["am" if local % DAY_SECONDS < DAY_SECONDS // 2 else "pm"] += 1
        name = "%d-%s" % (record["pos_id"], device_name(page, record, names))
        devices[name] = devices.get(name, 0) + 1
        if str(record["status"]) in status:
            status[str(record["status"])] += 1
    servers = {}
    for record in page["transactions"]:
        servers[str(record["hbId"])] = servers.get(str(record["hbId"]), 0) + 1
    servers.setdefault("0", 0)
    return {"server": servers, "date": date, "pos_device": devices, "trans_status": status, "total": len(records)}


@registry.handler("pos_tr_count")
async def count_transactions(ctx):
    return {"success": True, "data": transaction_counts(site(ctx.state), ctx.params)}


@registry.handler("pos_tr_enum")
async def enum_transactions(ctx):
    page = site(ctx.state)
    records = filtered(page, ctx.params)
    start = max(0, _int(ctx.params.get("start"), 0))
    limit = _int(ctx.params.get("limit"), 0)
    shown = records[start:start + limit] if limit > 0 else records[start:]
    return {"success": True, "data": {"data": shown, "total": len(records)}}


@registry.handler("pos_tr_command")
async def transaction_command(ctx):
    page = site(ctx.state)
    method = method_of(ctx)
    chosen = filtered(page, ctx.params)
    if method == "Delete":
        # Locked transactions stay.
        gone = {id(t) for t in chosen if not t["lock"]}
        page["transactions"] = [t for t in page["transactions"] if id(t) not in gone]
    else:
        for record in chosen:
            record["lock"] = method == "Lock"
    return {"success": True, "data": {"count": len(chosen)}}


# The report's texts of a transaction's status, as the history's categories name them.
STATUS_TEXTS = {1: "Completed", 2: "Canceled", 3: "Incomplete"}
REPORT_COLUMNS = ("Time", "Transaction", "POS", "Status", "Content")


def report_html(page, params):
    """The DownloadLog page: the filtered transactions, each with its start on the client's clock
    ("timezoneOffset" minutes east of UTC), its number, its device, its status and its lines."""
    offset = _int(params.get("timezoneOffset"), 0)
    names = device_names(page)
    rows = [(report.time_text(t["begin_tmstmp"], offset_minutes=offset), t["transaction_id"],
             device_name(page, t, names), STATUS_TEXTS.get(t["status"], "Unknown"),
             " ".join(c.get("content") or "" for c in t["content"]))
            for t in filtered(page, params)]
    return report.html_table("Transactions Log", REPORT_COLUMNS, rows).decode("utf-8")


@registry.handler("pos_tr_download")
async def download_transactions(ctx):
    return report.file_answer(report_html(site(ctx.state), ctx.params).encode("utf-8"), ctx.request)


# ---- archive settings and shares ----

def server_of(ctx):
    """The server a call was sent to: a recording server's calls come wrapped with its id."""
    inner = ctx.record.get("inner") or {}
    return str(_int(inner.get("hbId"), 0))


@registry.handler("pos_arch_get")
async def archive_get(ctx):
    page = site(ctx.state)
    hb = server_of(ctx)
    cfg = dict(ARCHIVE_DEFAULTS)
    cfg.update(page["archive"].get(hb, {}))
    return {"success": True, "data": {"log_archive_cfg": cfg}}


@registry.handler("pos_arch_set")
async def archive_set(ctx):
    page = site(ctx.state)
    cfg = ctx.params.get("log_archive_cfg")
    if isinstance(cfg, str):
        try:
            cfg = json.loads(cfg)
        except ValueError:
            cfg = None
    if not isinstance(cfg, dict):
        return {"success": False, "error": {"code": 401}}
    hb = server_of(ctx)
    before = page["archive"].get(hb, {}).get("shareId", ARCHIVE_DEFAULTS["shareId"])
    page["archive"][hb] = dict(cfg)
    if cfg.get("shareId") != before:
        page["migrating"][hb] = page["migrate_polls"]
    return {"success": True}


@registry.handler("pos_arch_migrating")
async def archive_migrating(ctx):
    page = site(ctx.state)
    hb = server_of(ctx)
    left = page["migrating"].get(hb, 0)
    if left > 0:
        page["migrating"][hb] = left - 1
    return {"success": True, "data": {"blMigrating": left > 0}}


@registry.handler("pos_share_usage")
async def share_usage(ctx):
    return {"success": True, "data": {"usage": site(ctx.state)["usage"]}}


@registry.handler("pos_share_list")
async def share_list(ctx):
    return {"success": True, "data": {"sharelist": site(ctx.state)["shares"]}}


@registry.control("pos-site-report")
async def site_report(ctx):
    """POST /__test__/pos-site-report {"params": {...}}: the page "DownloadLog" serves for these
    parameters, so that a test can compare a saved report with it."""
    body = ctx.body if isinstance(ctx.body, dict) else {}
    params = body.get("params") if isinstance(body.get("params"), dict) else {}
    return {"ok": True, "html": report_html(site(ctx.state), params)}
