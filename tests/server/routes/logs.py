"""The server log of the Log app ("ULVO.Tarnwatch.Log"), kept per run: the test (or the demo)
posts the records, the server counts them by day, level and server, lists them a page at a time,
answers the list's polls with the records changed since the client's stamps and the ids deleted
since, clears them, writes the HTML report and hands out the details of linked records.

  POST /__test__/log-store {"records": [{"id": "7", "type": 1, "hbId": 0, "desc": "...",
                                         "detail_id": 0, "time": 1700000000, "update_time": 1700000000,
                                         "user_name": "", "categ": 2}, ...],
                            "zone": "Asia/Shanghai", "details": {"12": {...}}, "append": false}
      replaces (or, with "append", extends) the records; a record's update time defaults to its
      time, its "categ" (log group) to 1; the zone names the server's day boundaries for a count
      that carries no "timezoneOffset" (UTC when absent): a count that carries one groups the days
      in that offset (minutes east of UTC), the zone the client shows its times in

  A list's "hbId" names one server's records (0 the logged-in server's own), -1 (or absent) all
  of them; a count with "blTotalCntOnly" true (the server level of a central host) counts every
  server whatever the "hbId", so the server list always holds every server.

  fixture handlers: "log_count" (CountByCategory), "log_list" (List, also the polls: a call with
  "update"), "log_clear" (Clear), "log_download" (Download), "log_detail" (GetLogDetail),
  "log_get_archive" and "log_set_archive" (the archive settings of a server's log),
  "log_bat_set_setting" (BatSetSetting on the servers named), "log_check" (CheckLogValid: the "itemStatus" that POST /__test__/log-check {"<hbId>": n}
  set for the asked server, else 0), "log_get_setting" and "log_set_setting" (the log types of a
  server: one per "log_ui_desc_" text key of the English translation until the test posts others
  to /__test__/log-types {"server": n, "types": [...]}; a call forwarded to a recording server
  reads and changes that server's own set), "log_get_send", "log_set_send", "log_send_test" and
  "log_upload_crt" (log sending: the six "logSendCfg" keys per server, all of them required on a
  save; a test needs sending on; an upload needs exactly one part "crtFile" with a file name)
ENTRIES lists the dispatch entries of all of them.
"""
import datetime
import json
import os
import re
import zoneinfo

from tarnserver import registry, report, turns

KEY = "logs"
API = "ULVO.Tarnwatch.Log"
ENTRIES = [{"api": API, "method": m, "handler": h} for m, h in (
    ("CountByCategory", "log_count"), ("List", "log_list"), ("Clear", "log_clear"),
    ("Download", "log_download"), ("GetLogDetail", "log_detail"), ("CheckLogValid", "log_check"))]


def store(state):
    return state.extensions.setdefault(KEY, {"records": [], "zone": "UTC", "details": {}, "deleted": [],
                                             "auTimestamp": 0, "next_id": 1})


def _int(value, default=0):
    if isinstance(value, bool):
        return int(value)
    try:
        return int(value)
    except (TypeError, ValueError):
        return default


def _text(value):
    return value if isinstance(value, str) else ("" if value is None else str(value))


def normalize(record, number):
    record = dict(record)
    record.setdefault("id", str(number))
    record["id"] = _text(record["id"])
    record.setdefault("type", 1)
    record.setdefault("hbId", 0)
    record.setdefault("desc", "")
    record.setdefault("detail_id", 0)
    record.setdefault("time", 0)
    record.setdefault("update_time", record["time"])
    record.setdefault("user_name", "")
    record.setdefault("categ", 1)
    return record


def add_records(page, records):
    for record in records:
        page["records"].append(normalize(record, page["next_id"]))
        page["next_id"] = max(page["next_id"], _int(page["records"][-1]["id"], page["next_id"])) + 1


@registry.control("log-store")
async def set_log_store(ctx):
    body = ctx.body if isinstance(ctx.body, dict) else {}
    page = store(ctx.state)
    if not body.get("append"):
        page["records"] = []
        page["next_id"] = 1
    add_records(page, body.get("records", []))
    if "zone" in body:
        page["zone"] = body["zone"]
    page["details"].update({str(k): v for k, v in body.get("details", {}).items()})
    return {"ok": True, "records": len(page["records"])}


def _ids(value):
    return {int(p) for p in _text(value).split(",") if p.strip().lstrip("-").isdigit()}


def matcher(params):
    """Whether a record passes the list params (the filter's and the selected group's), as a
    test of one record: the params are read once, not again for each of a site's records."""
    level = params.get("level")
    level = None if level in (None, "") else _int(level, -99)
    start, end = _int(params.get("from")), _int(params.get("to"))
    server = _int(params.get("hbId"), -1)
    categ = None if params.get("categ") in (None, "") else _int(params.get("categ"))
    keyword = _text(params.get("keyword")).lower()
    keyword_servers = _ids(params.get("keywordHbId"))
    by_device = _text(params.get("filterDev")) == "true"
    wanted = (_ids(params.get("cameraIds")) | _ids(params.get("ioModuleIds")) | _ids(params.get("transactionIds"))
              if by_device else set())

    def matches(record):
        if level is not None and level != record["type"]:
            return False
        if start and record["time"] < start:
            return False
        if end and record["time"] >= end:
            return False
        if server >= 0 and record["hbId"] != server:
            return False
        if categ is not None and categ != record["categ"]:
            return False
        if keyword and keyword not in record["desc"].lower() and record["hbId"] not in keyword_servers:
            return False
        if by_device:
            device = record.get("device")
            # No device named asks for the logs that concern no device at all.
            if (device is not None) if not wanted else (device not in wanted):
                return False
        return True
    return matches


async def selected(page, params):
    """The records the params select, newest first, worked out a part at a time between turns
    of the loop, so that a filter over a site's records holds no other call."""
    test = matcher(params)
    records = [r async for r in turns.each(page["records"]) if test(r)]
    records.sort(key=lambda r: (r["time"], _int(r["id"])), reverse=True)
    return records


def _day_zone(page, params):
    """The zone the days are counted in: the client's offset when it sends one."""
    offset = (params or {}).get("timezoneOffset")
    if isinstance(offset, (int, float)) and not isinstance(offset, bool) and abs(offset) < 24 * 60:
        return datetime.timezone(datetime.timedelta(minutes=int(offset)))
    return zoneinfo.ZoneInfo(page.get("zone") or "UTC")


async def counted(page, params):
    """The records a count covers: at the server level every server's."""
    if _is_true(params.get("blTotalCntOnly")):
        params = dict(params, hbId=-1)
    return await selected(page, params)


def _is_true(value):
    return value is True or _text(value) == "true"


# Every zone's offset is a whole number of quarter hours, so the records of one quarter hour
# fall in the same day and half of it.
QUARTER_HOUR = 900
# SERVER_IDS(): the ids of the site's servers (the demo: the logged-in one and its recording
# servers), each counted by a count of every server even when it holds no record, so that a
# server whose log was cleared stays in the server list; None: only the servers that hold records.
SERVER_IDS = None


async def counts(page, records, params=None):
    zone = _day_zone(page, params)
    date = {"-1": len(records)}
    level = {"-1": len(records)}
    server = {"-1": len(records)}
    every_server = _is_true((params or {}).get("blTotalCntOnly")) or _int((params or {}).get("hbId"), -1) < 0
    for hb_id in (SERVER_IDS() if SERVER_IDS is not None and every_server else ()):
        server[str(hb_id)] = 0
    halves = {}
    async for record in turns.each(records):
        quarter = record["time"] // QUARTER_HOUR
        half = halves.get(quarter)
        if half is None:
            moment = datetime.datetime.fromtimestamp(quarter * QUARTER_HOUR, zone)
            half = halves[quarter] = (moment.strftime("%Y/%m/%d"), "am" if moment.hour < 12 else "pm")
        day = date.setdefault(half[0], {"-1": 0, "am": 0, "pm": 0})
        day["-1"] += 1
        day[half[1]] += 1
        level[str(record["type"])] = level.get(str(record["type"]), 0) + 1
        server[str(record["hbId"])] = server.get(str(record["hbId"]), 0) + 1
    return {"date": date, "log_type": level, "server": server, "total": len(records)}


def public(record):
    return {k: record[k] for k in ("id", "type", "hbId", "desc", "detail_id", "time", "update_time", "user_name")}


@registry.handler("log_count")
async def log_count(ctx):
    page = store(ctx.state)
    return {"success": True, "data": await counts(page, await counted(page, ctx.params), ctx.params)}


@registry.handler("log_list")
async def log_list(ctx):
    page = store(ctx.state)
    params = ctx.params
    records = await selected(page, params)
    start = max(0, _int(params.get("start")))
    limit = _int(params.get("limit"), 50)
    data = {"total": len(records), "log": [public(r) for r in records[start:start + max(0, limit)]]}
    if "update" in params:
        stamps = params["update"]
        if isinstance(stamps, str):
            try:
                stamps = json.loads(stamps or "{}")
            except ValueError:
                stamps = {}
        known = {_int(k): _int(v) for k, v in (stamps if isinstance(stamps, dict) else {}).items()}
        newest = max(known.values(), default=0)
        changed = [r for r in records if r["update_time"] > known.get(r["hbId"], newest)]
        seen = _int(params.get("auActionTimestamp"))
        deleted = [d["id"] for d in page["deleted"] if d["at"] > seen]
        data["log"] = [public(r) for r in changed]
        data["timestamp"] = str(max([r["update_time"] for r in page["records"]], default=0))
        data["auInfo"] = {"timestamp": page["auTimestamp"], "deleteByRecordId": {"data": deleted}}
        every = await counted(page, params)
        data["recCntData"] = {"recCnt": await counts(page, every, params), "total": len(every)}
    return {"success": True, "data": data}


@registry.handler("log_clear")
async def log_clear(ctx):
    page = store(ctx.state)
    params = ctx.params
    everything = _is_true(params.get("blClearAll"))
    gone = list(page["records"]) if everything else await selected(page, params)
    ids = {r["id"] for r in gone}
    page["records"] = [r for r in page["records"] if r["id"] not in ids]
    page["auTimestamp"] += 1
    page["deleted"] += [{"id": i, "at": page["auTimestamp"]} for i in sorted(ids)]
    return {"success": True}


# The report's texts: the level names the list's tooltips give, and the user of the system's own
# records.
LEVEL_TEXTS = {1: "Information", 2: "Warning", 3: "Error"}
SYSTEM_USER = "SYSTEM"
REPORT_COLUMNS = ("Level", "Time", "Server", "User", "Description")
# SERVER_NAME(hbId): the name a report gives a server (the demo: its recording servers' names);
# None: "Local Host" for the logged-in server, the id for the others.
SERVER_NAME = None
# A description's link segment is marked by these; the report shows its text plainly.
LINK_MARKS = ("{^%}", "{%^}")


def server_name(hb_id):
    if SERVER_NAME is not None:
        return SERVER_NAME(hb_id)
    return "Local Host" if hb_id == 0 else str(hb_id)


def report_rows(records, zone):
    """The report's rows: the level, the time on the server's clock, the server, the user and the
    description without its link marks."""
    return [(LEVEL_TEXTS.get(r["type"], "Unknown"), report.time_text(r["time"], zone), server_name(r["hbId"]),
             r["user_name"] or SYSTEM_USER, _text(r["desc"]).replace(LINK_MARKS[0], "").replace(LINK_MARKS[1], ""))
            for r in records]


@registry.handler("log_download")
async def log_download(ctx):
    """The report as the server writes it: a titled table, one row per record, every text escaped."""
    page = store(ctx.state)
    body = report.html_table("Log", REPORT_COLUMNS, report_rows(await selected(page, ctx.params), page["zone"]))
    return report.file_answer(body, ctx.request)


@registry.handler("log_detail")
async def log_detail(ctx):
    """A detail record is the list of deleted files by camera, or {"arch_name", "json_detail"}."""
    page = store(ctx.state)
    detail = page["details"].get(_text(ctx.params.get("detail_id", ctx.params.get("id"))))
    if detail is None:
        return {"success": False, "error": {"code": 400}}
    arch = ""
    if isinstance(detail, dict):
        arch = _text(detail.get("arch_name"))
        detail = detail.get("json_detail", [])
    text = detail if isinstance(detail, str) else json.dumps(detail)
    return {"success": True, "data": {"arch_name": arch, "json_detail": text}}


@registry.control("log-check")
async def set_log_check(ctx):
    """{"<hbId>": itemStatus}: what "CheckLogValid" answers for a server (0 when not set)."""
    body = ctx.body if isinstance(ctx.body, dict) else {}
    store(ctx.state)["check_status"] = {str(k): _int(v) for k, v in body.items()}
    return {"ok": True}


@registry.handler("log_check")
async def log_check(ctx):
    status = store(ctx.state).get("check_status", {}).get(str(_int(ctx.params.get("hbId"))), 0)
    return {"success": True, "data": {"itemStatus": status}}


# ---- log type settings ----

TRANSLATIONS = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(
    os.path.abspath(__file__))))), "resources", "translations", "enu.ts")
# The server log group of a log type, by the start of its key; the first match wins.
GROUP_OF_PREFIX = [("msg_cam_grp", 3), ("msg_cam_", 2), ("msg_new_camera", 2), ("cam_", 2), ("iomodule_", 16),
                   ("msg_emap", 8), ("msg_vd_", 4), ("msg_cms_", 1), ("msg_migrate", 1), ("msg_ctrler", 20),
                   ("msg_cardholder", 20), ("msg_door", 20), ("msg_access", 20), ("msg_event", 5),
                   ("msg_export", 5), ("edge_storage", 14), ("msg_user", 7), ("msg_privprofile", 11),
                   ("msg_cam_rotation", 19), ("msg_rotation", 19), ("msg_alert_", 19), ("msg_home_mode", 21),
                   ("msg_iva", 22), ("msg_pos", 23), ("arch", 24), ("msg_snapshot", 17), ("msg_joystick", 15),
                   ("msg_layout", 15), ("msg_audio", 15), ("msg_actionrule", 15)]


def log_type_keys():
    """The suffixes of the "log_ui_desc_" text keys of the English translation, in file order."""
    try:
        with open(TRANSLATIONS, encoding="utf-8") as f:
            text = f.read()
    except OSError:
        return []
    found = re.findall(r"<source>log_ui_desc_([a-z0-9_]+)</source>", text)
    return list(dict.fromkeys(found))


def default_log_types():
    types = []
    for number, key in enumerate(log_type_keys(), start=1):
        group = next((g for p, g in GROUP_OF_PREFIX if key.startswith(p)), 0)
        types.append({"TQLogType": number, "logGrp": group, "logTypeKey": key, "enable": number % 7 != 0})
    return types


def _setting_server(ctx):
    inner = ctx.record.get("inner")
    return _int(inner.get("hbId")) if inner else 0


def log_types(state, server):
    settings = state.extensions.setdefault("log_types", {})
    if server not in settings:
        settings[server] = default_log_types()
    return settings[server]


@registry.control("log-types")
async def set_log_types(ctx):
    """{"server": 0, "types": [...]}: the log types one server reports."""
    body = ctx.body if isinstance(ctx.body, dict) else {}
    ctx.state.extensions.setdefault("log_types", {})[_int(body.get("server"))] = list(body.get("types", []))
    return {"ok": True}


@registry.handler("log_get_setting")
async def log_get_setting(ctx):
    return {"success": True, "data": log_types(ctx.state, _setting_server(ctx))}


@registry.handler("log_set_setting")
async def log_set_setting(ctx):
    changes = ctx.params.get("data")
    if isinstance(changes, str):
        changes = json.loads(changes or "[]")
    types = {t.get("TQLogType"): t for t in log_types(ctx.state, _setting_server(ctx))}
    for change in changes if isinstance(changes, list) else []:
        if isinstance(change, dict) and change.get("TQLogType") in types:
            types[change["TQLogType"]]["enable"] = bool(change.get("enable"))
    return {"success": True}


@registry.handler("log_bat_set_setting")
async def log_bat_set_setting(ctx):
    """The batch edit: "hbIds" a text of server ids ("0,3,7"), "data" [{"TQLogType": int,
    "enable": 0 or 1}]; anything else is refused. Each chosen server's own set changes."""
    ids, changes = ctx.params.get("hbIds"), ctx.params.get("data")
    if not isinstance(ids, str) or not ids or not isinstance(changes, list) or not changes:
        return {"success": False, "error": {"code": 400}}
    parts = ids.split(",")
    if not all(p.isdigit() for p in parts):
        return {"success": False, "error": {"code": 400}}
    for change in changes:
        if (not isinstance(change, dict) or set(change) != {"TQLogType", "enable"}
                or not isinstance(change["TQLogType"], int) or change["enable"] not in (0, 1)
                or isinstance(change["enable"], bool)):
            return {"success": False, "error": {"code": 400}}
    for server in parts:
        types = {t.get("TQLogType"): t for t in log_types(ctx.state, int(server))}
        for change in changes:
            if change["TQLogType"] in types:
                types[change["TQLogType"]]["enable"] = bool(change["enable"])
    return {"success": True}


ENTRIES += [{"api": API, "method": "GetSetting", "handler": "log_get_setting"},
            {"api": API, "method": "SetSetting", "handler": "log_set_setting"},
            {"api": API, "method": "BatSetSetting", "handler": "log_bat_set_setting"}]


# ---- log archive settings ----

DEFAULT_ARCHIVE = {"kept_days": 180, "limit_by_size": False, "size_limit_mb": 1024, "limit_by_num": False,
                   "num_limit": 100000, "archive": False, "archive_path": "", "archive_in_text": False,
                   "compress_archive": False, "archive_path_valid": True}


def archive_settings(state, server):
    return state.extensions.setdefault("log_archive", {}).setdefault(server, dict(DEFAULT_ARCHIVE))


@registry.handler("log_get_archive")
async def log_get_archive(ctx):
    return {"success": True, "data": {"log_archive_cfg": dict(archive_settings(ctx.state, _setting_server(ctx)))}}


@registry.handler("log_set_archive")
async def log_set_archive(ctx):
    """"log_archive_cfg" with the members of "GetArchiveSetting"; a kept-days count below 1 or a
    member of another type is refused; the folder stays valid when it is not empty."""
    cfg = ctx.params.get("log_archive_cfg")
    if isinstance(cfg, str):
        cfg = json.loads(cfg or "{}")
    if not isinstance(cfg, dict) or any(k not in DEFAULT_ARCHIVE or type(v) is not type(DEFAULT_ARCHIVE[k])
                                        for k, v in cfg.items()):
        return {"success": False, "error": {"code": 400}}
    if cfg.get("kept_days", 1) < 1:
        return {"success": False, "error": {"code": 400}}
    settings = archive_settings(ctx.state, _setting_server(ctx))
    settings.update(cfg)
    settings["archive_path_valid"] = not settings["archive"] or bool(settings["archive_path"])
    return {"success": True}


ENTRIES += [{"api": API, "method": "GetArchiveSetting", "handler": "log_get_archive"},
            {"api": API, "method": "SetArchiveSetting", "handler": "log_set_archive"}]


# ---- log sending to a syslog server ----

DEFAULT_SEND = {"enable_send": False, "destination_ip": "", "port": 514, "protocol": "udp", "format": "BSD",
                "enable_ssl": False}


def send_settings(state, server):
    return state.extensions.setdefault("log_send", {}).setdefault(server, dict(DEFAULT_SEND))


@registry.handler("log_get_send")
async def log_get_send(ctx):
    return {"success": True, "data": {"logSendCfg": dict(send_settings(ctx.state, _setting_server(ctx)))}}


@registry.handler("log_set_send")
async def log_set_send(ctx):
    cfg = ctx.params.get("logSendCfg")
    if isinstance(cfg, str):
        cfg = json.loads(cfg or "{}")
    if not isinstance(cfg, dict) or set(cfg) != set(DEFAULT_SEND):
        return {"success": False, "error": {"code": 400}}
    send_settings(ctx.state, _setting_server(ctx)).update(cfg)
    return {"success": True}


@registry.handler("log_send_test")
async def log_send_test(ctx):
    cfg = ctx.params.get("logSendCfg")
    if isinstance(cfg, str):
        cfg = json.loads(cfg or "{}")
    ok = isinstance(cfg, dict) and cfg.get("enable_send") is True
    return {"success": True} if ok else {"success": False, "error": {"code": 400}}


@registry.handler("log_upload_crt")
async def log_upload_crt(ctx):
    """Takes one part "crtFile"; the request log keeps the parts' names, file names and types."""
    parts = ctx.record.get("multipart") or []
    ok = len(parts) == 1 and parts[0].get("name") == "crtFile" and parts[0].get("filename")
    return {"success": True} if ok else {"success": False, "error": {"code": 400}}


ENTRIES += [{"api": API, "method": "GetSendLogSetting", "handler": "log_get_send"},
            {"api": API, "method": "SetSendLogSetting", "handler": "log_set_send"},
            {"api": API, "method": "SendTestLog", "handler": "log_send_test"},
            {"api": API, "method": "UploadCrt", "handler": "log_upload_crt"}]
