"""The door site of the door access app ("ULVO.Tarnwatch.AxisAcsCtrler"), kept per run: the door
controllers with their doors and identification points, and their update stamps and deletions.

  POST /__test__/door-site {"controllers": [...], "append": false}
      replaces (or extends) the controllers; a controller's missing members get defaults
      (status 0, port 80, user "root", two doors with a reader each way); answers the count
  POST /__test__/door-fail {"method": "Enum", "code": 415, "times": 1}
      the next "times" calls of that method fail with that error code (0 clears)

  fixture handlers: "door_enum" (Enum; with "update" the list's poll: the controllers changed
  since the client's newest stamp, the ids deleted, the counts), "door_count" (CountByCategory),
  "door_enable" (EnableCtrler over "arrayJson"), "door_delete" (Delete over "ids"), "door_rules"
  (EnumAccessRule), "door_rule_delete" (DelAccessRule over "ids" "3,7"), "door_rule_save" (SaveAccessRule
  and AddAccessRule over "data": an unknown id or a new rule without name fails with 400, a name
  another rule has with 419),
  "door_list" (ListDoor: every door of every controller), "door_log_config" (EnumLogConfig: each
  controller's "log_evt" and "log_alarm"), "door_log_config_save" (SaveLogConfig over "data").
  POST /__test__/door-site also takes "rules": [...] (replaces the access rules).
ENTRIES lists the dispatch entries of all of them.
"""
import json
import time

from aiohttp import web

from tarnserver import registry, report

KEY = "door_site"
API = "ULVO.Tarnwatch.AxisAcsCtrler"
ENTRIES = [{"api": API, "method": m, "handler": h} for m, h in (
    ("Enum", "door_enum"), ("CountByCategory", "door_count"), ("EnableCtrler", "door_enable"),
    ("Delete", "door_delete"), ("EnumAccessRule", "door_rules"), ("DelAccessRule", "door_rule_delete"),
    ("SaveAccessRule", "door_rule_save"), ("AddAccessRule", "door_rule_save"), ("ListDoor", "door_list"),
    ("EnumLogConfig", "door_log_config"), ("SaveLogConfig", "door_log_config_save"))]
# The default log settings of a controller: the always-logged events and a few more logged, the
# door alarm and tampering raising alarms.
DEFAULT_LOG_EVT = "10011100000000100011110000001000100000"
DEFAULT_LOG_ALARM = "00000000000000000000010001000000100000"
# The error of a name that another access rule already has.
NAME_IN_USE = 419
RULE_KEYS = ("id", "name", "start_date", "expired_date", "status", "description", "door_ids", "recurr_sch",
             "incl_sch", "excl_sch")
# The stored controller passwords never leave the server; the client shows this in their place
# and sends it back for "unchanged".
PASSWORD_PLACEHOLDER = "k7_Xm-4_"


def _int(value, default=0):
    if isinstance(value, bool):
        return int(value)
    try:
        return int(value)
    except (TypeError, ValueError):
        return default


def _text(value):
    return value if isinstance(value, str) else ("" if value is None else str(value))


def site(state):
    page = state.extensions.get(KEY)
    if page is None:
        page = state.extensions[KEY] = {"controllers": [], "deleted": [], "auTimestamp": 0, "next_id": 1,
                                        "next_door": 1, "fail": {}, "rules": [], "next_rule": 1}
    return page


def default_doors(page, controller_id, count=2):
    doors, points = [], []
    for n in range(count):
        door_id = page["next_door"]
        page["next_door"] += 1
        token = "door-%d-%d" % (controller_id, n)
        doors.append({"id": door_id, "name": "Door %d" % (n + 1), "token": token, "status": 0x4,
                      "enable_cam": False, "cam_id": 0, "cam_hb_id": 0,
                      "auth_profile_schedule": [
                          {"direction": d, "schedule": "1" * 336, "custom_auth": ""} for d in (0, 1)]})
        for direction in (0, 1):
            points.append({"id": len(points) + 1, "type": 0, "direction": direction, "ctrler_id": controller_id,
                           "door_id": door_id, "door_name": "Door %d" % (n + 1), "door_token": token})
    return doors, points


def normalize(page, controller):
    controller = dict(controller)
    controller["id"] = _int(controller.get("id"), page["next_id"])
    page["next_id"] = max(page["next_id"], controller["id"]) + 1
    defaults = {"name": "Controller %d" % controller["id"], "host": "127.0.8.%d" % (controller["id"] % 250 + 1),
                "port": 80, "model": "A1001", "mac_addr": "00:40:8C:10:00:%02X" % (controller["id"] % 256),
                "status": 0, "username": "root", "password": "secret-%d" % controller["id"],
                "update_time": int(time.time()), "time_server": "Tarnwatch", "ntp_server": "",
                "timezone": "Asia/Taipei", "access_time": 7, "long_access_time": 30,
                "open_too_long_time": 15, "long_open_too_long_time": 60, "pin_min_len": 4, "pin_max_len": 6,
                "enable_pin_len": True, "stand_alone": True, "grp_id": 0, "log_evt": DEFAULT_LOG_EVT,
                "log_alarm": DEFAULT_LOG_ALARM}
    for key, value in defaults.items():
        controller.setdefault(key, value)
    if "door" not in controller:
        controller["door"], controller["idpoint"] = default_doors(page, controller["id"])
    controller.setdefault("idpoint", [])
    for door in controller["door"]:
        page["next_door"] = max(page["next_door"], _int(door.get("id")) + 1)
    return controller


def public(controller):
    """A controller as the server lists it: the password and the log settings stay behind."""
    return {k: v for k, v in controller.items() if k not in ("password", "log_evt", "log_alarm")}


def find(page, controller_id):
    for controller in page["controllers"]:
        if controller["id"] == _int(controller_id, -1):
            return controller
    return None


def touch(page, controller):
    controller["update_time"] = max(int(time.time()), controller.get("update_time", 0) + 1)


def add_controllers(page, controllers):
    for controller in controllers:
        page["controllers"].append(normalize(page, controller))


def counts(controllers):
    status = {"-1": len(controllers), "0": 0, "1": 0, "2": 0, "4": 0}
    for c in controllers:
        key = str(c["status"]) if c["status"] in (0, 1, 2) else "4"
        status[key] += 1
    return {"status": status, "total": len(controllers)}


def failure(page, method):
    """The scripted error of a method's next call, used up as it fires."""
    fail = page["fail"].get(method)
    if not fail or fail.get("times", 0) <= 0:
        return None
    fail["times"] -= 1
    error = {"code": fail["code"]}
    if fail.get("errinfo") is not None:
        error["errors"] = {"errinfo": fail["errinfo"]}
    return {"success": False, "error": error}


def method_of(ctx):
    inner = ctx.record.get("inner")
    return (inner or ctx.record).get("api_method") or ""


def id_list(text):
    """The ids of "[3,7]" or "3,7"; None when the text holds anything else."""
    if isinstance(text, list):
        return [_int(v, -1) for v in text]
    if isinstance(text, (int, float)) and not isinstance(text, bool):
        return [int(text)]
    text = _text(text).strip()
    if text.startswith("["):
        try:
            value = json.loads(text)
        except ValueError:
            return None
        return [_int(v, -1) for v in value] if isinstance(value, list) else None
    return [_int(p, -1) for p in text.split(",") if p.strip()]


@registry.control("door-site")
async def set_site(ctx):
    body = ctx.body if isinstance(ctx.body, dict) else {}
    page = site(ctx.state)
    if not body.get("append"):
        page["controllers"] = []
        page["next_id"] = 1
        page["next_door"] = 1
    add_controllers(page, body.get("controllers", []))
    if "rules" in body:
        page["rules"] = []
        add_rules(page, body["rules"])
    return {"ok": True, "controllers": len(page["controllers"])}


def add_rules(page, rules):
    for rule in rules:
        rule = dict(rule)
        rule["id"] = _int(rule.get("id"), page["next_rule"])
        page["next_rule"] = max(page["next_rule"], rule["id"]) + 1
        defaults = {"name": "Rule %d" % rule["id"], "start_date": 0, "expired_date": 0, "status": "normal",
                    "description": "", "door_ids": "",
                    "recurr_sch": {"enable_start_time": False, "enable_end_time": False, "recurr_str": "1" * 336},
                    "incl_sch": {"enable_start_time": False, "evt_array": []},
                    "excl_sch": {"enable_start_time": False, "evt_array": []}}
        for key, value in defaults.items():
            rule.setdefault(key, value)
        page["rules"].append(rule)


@registry.control("door-fail")
async def set_fail(ctx):
    body = ctx.body if isinstance(ctx.body, dict) else {}
    page = site(ctx.state)
    page["fail"][_text(body.get("method"))] = {"code": _int(body.get("code")), "times": _int(body.get("times"), 1),
                                                "errinfo": body.get("errinfo")}
    return {"ok": True}


@registry.handler("door_enum")
async def door_enum(ctx):
    page = site(ctx.state)
    failed = failure(page, "Enum")
    if failed:
        return failed
    controllers = [public(c) for c in page["controllers"]]
    update = ctx.params.get("update")
    if update is None:
        return {"success": True, "data": {"data": controllers, "total": len(controllers)}}
    try:
        kept = json.loads(update) if isinstance(update, str) else (update or {})
    except ValueError:
        kept = {}
    newest = _int(kept.get("0")) if isinstance(kept, dict) else 0
    changed = [c for c in controllers if c["update_time"] > newest]
    since = _int(ctx.params.get("auActionTimestamp"))
    deleted = [d["id"] for d in page["deleted"] if d["at"] > since]
    return {"success": True, "data": {
        "data": changed, "total": len(changed),
        "auInfo": {"deleteByRecordId": {"data": deleted}, "timestamp": page["auTimestamp"]},
        "recCntData": {"recCnt": counts(page["controllers"]), "total": len(page["controllers"])}}}


@registry.handler("door_count")
async def door_count(ctx):
    page = site(ctx.state)
    return failure(page, "CountByCategory") or {"success": True, "data": counts(page["controllers"])}


@registry.handler("door_enable")
async def door_enable(ctx):
    page = site(ctx.state)
    failed = failure(page, "EnableCtrler")
    if failed:
        return failed
    ids = id_list(ctx.params.get("arrayJson"))
    if not ids or any(find(page, i) is None for i in ids):
        return {"success": False, "error": {"code": 400}}
    enable = ctx.params.get("blEnable")
    enable = enable is True or _text(enable).lower() == "true"
    for controller_id in ids:
        controller = find(page, controller_id)
        controller["status"] = 0 if enable else 2
        for door in controller["door"]:
            door["status"] = 0x4 if enable else 0x10000
        touch(page, controller)
    return {"success": True}


@registry.handler("door_delete")
async def door_delete(ctx):
    page = site(ctx.state)
    failed = failure(page, "Delete")
    if failed:
        return failed
    ids = id_list(ctx.params.get("ids"))
    if not ids or any(find(page, i) is None for i in ids):
        return {"success": False, "error": {"code": 400}}
    for controller_id in ids:
        page["controllers"].remove(find(page, controller_id))
        page["auTimestamp"] += 1
        page["deleted"].append({"id": controller_id, "at": page["auTimestamp"]})
    return {"success": True}


@registry.handler("door_rules")
async def door_rules(ctx):
    page = site(ctx.state)
    return failure(page, "EnumAccessRule") or {"success": True, "data": {"data": page["rules"],
                                                                          "total": len(page["rules"])}}


@registry.handler("door_rule_delete")
async def door_rule_delete(ctx):
    page = site(ctx.state)
    failed = failure(page, "DelAccessRule")
    if failed:
        return failed
    ids = id_list(ctx.params.get("ids"))
    if not ids:
        return {"success": False, "error": {"code": 400}}
    page["rules"] = [r for r in page["rules"] if r["id"] not in ids]
    return {"success": True}


@registry.handler("door_rule_save")
async def door_rule_save(ctx):
    page = site(ctx.state)
    method = method_of(ctx)
    failed = failure(page, method)
    if failed:
        return failed
    data = ctx.params.get("data")
    if isinstance(data, str):
        try:
            data = json.loads(data)
        except ValueError:
            data = None
    if not isinstance(data, dict) or not _text(data.get("name")):
        return {"success": False, "error": {"code": 400}}
    # A name is one rule's: another rule's name is refused as a name in use, the rule's own
    # name saved again is not.
    own = None if method == "AddAccessRule" else _int(data.get("id"), -1)
    if any(r["name"] == _text(data.get("name")) and r["id"] != own for r in page["rules"]):
        return {"success": False, "error": {"code": NAME_IN_USE}}
    if method == "AddAccessRule":
        add_rules(page, [dict({k: v for k, v in data.items() if k != "id"}, id=page["next_rule"])])
        return {"success": True, "data": {"id": page["rules"][-1]["id"]}}
    for rule in page["rules"]:
        if rule["id"] == _int(data.get("id"), -1):
            rule.update(data)
            return {"success": True}
    return {"success": False, "error": {"code": 400}}


@registry.handler("door_list")
async def door_list(ctx):
    page = site(ctx.state)
    failed = failure(page, "ListDoor")
    if failed:
        return failed
    doors = [{"id": d["id"], "name": d["name"], "ctrler_id": c["id"]} for c in page["controllers"] for d in c["door"]]
    return {"success": True, "data": doors}


@registry.handler("door_log_config")
async def door_log_config(ctx):
    page = site(ctx.state)
    return failure(page, "EnumLogConfig") or {"success": True, "data": {"data": [
        {"id": c["id"], "log_evt": c["log_evt"], "log_alarm": c["log_alarm"]} for c in page["controllers"]]}}


@registry.handler("door_log_config_save")
async def door_log_config_save(ctx):
    page = site(ctx.state)
    failed = failure(page, "SaveLogConfig")
    if failed:
        return failed
    data = ctx.params.get("data")
    if isinstance(data, str):
        try:
            data = json.loads(data)
        except ValueError:
            data = None
    controller = find(page, data.get("id")) if isinstance(data, dict) else None
    if controller is None:
        return {"success": False, "error": {"code": 400}}
    for key in ("log_evt", "log_alarm"):
        value = _text(data.get(key))
        if len(value) != 38 or set(value) - {"0", "1"}:
            return {"success": False, "error": {"code": 400}}
        controller[key] = value
    return {"success": True}


def _reset(state):
    state.extensions.pop(KEY, None)


registry.RESET_HOOKS.append(_reset)


# ---- the door log ------------------------------------------------------------------------
"""The door log of the site, kept per run beside the controllers:

  POST /__test__/door-logs {"logs": [...], "append": false}
      replaces (or extends) the log entries; missing members get defaults (id, controller 1,
      event 1 "Access Granted", level 1, now); each may carry "door_id" (its door, for the
      event-source filter); answers the count

  fixture handlers: "door_logs" (ListLog: newest first, "start"/"limit" pages; with "update"
  the poll: entries changed since the client's newest "update_time", the ids cleared since
  "auActionTimestamp" and the counts), "door_log_count" (CountByCategoryLog: "date" days in the
  request's "timezoneOffset", "log_level", "ctrler_id"), "door_log_ack" (AckAlarm: the matching
  alarms acknowledged, their "update_time" moved on), "door_log_clear" (ClearLog: the matching
  entries removed), "door_log_download" (DownloadLog: the matching entries as the report page,
  newest first, under a header row: the time on the clock of the site's "zone" (UTC without
  one), the level, the event and the owner and source as the log list names them; honouring
  "Range: bytes=N-").
A request's entries are those its params select: "filterType", "filterSource" and the time
bounds whenever present (0 is no bound), the keyword, events and event sources when their "bl"
key is true. "door-fail" scripts failures of these methods too.
"""
LOG_ENTRIES = [{"api": API, "method": m, "handler": h} for m, h in (
    ("ListLog", "door_logs"), ("CountByCategoryLog", "door_log_count"), ("AckAlarm", "door_log_ack"),
    ("ClearLog", "door_log_clear"), ("DownloadLog", "door_log_download"))]
ENTRIES += LOG_ENTRIES


def log_site(page):
    page.setdefault("logs", [])
    page.setdefault("log_deleted", [])
    page.setdefault("next_log", 1)
    return page


def add_logs(page, logs):
    log_site(page)
    now = int(time.time())
    for log in logs:
        log = dict(log)
        log["id"] = _int(log.get("id"), page["next_log"])
        page["next_log"] = max(page["next_log"], log["id"]) + 1
        defaults = {"ctrler_id": 1, "evt_type": 1, "log_level": 1, "tmstmp": now, "owner_name": "",
                    "owner_type": 1, "owner_direct": 0, "owner_idpt_type": 0, "owner_info": {}, "src_name": "",
                    "src_type": 6, "src_direct": 0, "src_idpt_type": 0, "photo_name": "", "photo_tmstmp": 0,
                    "playback": False, "cam_hb_id": 0, "cam_id": 0, "cam_id_on_server": 0, "acked": False}
        for key, value in defaults.items():
            log.setdefault(key, value)
        log.setdefault("update_time", log["tmstmp"])
        page["logs"].append(log)


def _csv_ints(text):
    return {_int(p, -1) for p in _text(text).split(",") if p.strip()}


def _true(value):
    return value is True or _text(value).lower() == "true"


def log_matches(log, params):
    if "filterType" in params and _int(params["filterType"]) > 0 and log["log_level"] != _int(params["filterType"]):
        return False
    if "filterSource" in params and _int(params["filterSource"]) > 0 and log["ctrler_id"] != _int(params["filterSource"]):
        return False
    start, end = _int(params.get("filterTimeFrom")), _int(params.get("filterTimeTo"))
    if start > 0 and log["tmstmp"] < start:
        return False
    if end > 0 and log["tmstmp"] >= end:
        return False
    if _true(params.get("blKeyword")):
        word = _text(params.get("filterKeyword")).lower()
        if word not in (_text(log["owner_name"]) + " " + _text(log["src_name"])).lower():
            return False
    if _true(params.get("blEvent")) and log["evt_type"] not in _csv_ints(params.get("eventTypes")):
        return False
    if _true(params.get("blEventSource")):
        kinds, items = _csv_ints(params.get("filterEventSource")), _csv_ints(params.get("filterEventSourceItem"))
        if kinds == {0} and log["ctrler_id"] not in items:
            return False
        if kinds == {1} and _int(log.get("door_id"), -1) not in items:
            return False
    return True


def public_log(log):
    return {k: v for k, v in log.items() if k not in ("acked", "door_id")}


def selected_logs(page, params):
    logs = [l for l in log_site(page)["logs"] if log_matches(l, params)]
    return sorted(logs, key=lambda l: (l["tmstmp"], l["id"]), reverse=True)


def log_counts(logs, offset_minutes):
    days, levels, ctrlers = {"-1": len(logs)}, {"-1": len(logs)}, {"-1": len(logs)}
    for log in logs:
        day = time.strftime("%Y/%m/%d", time.gmtime(log["tmstmp"] + offset_minutes * 60))
        days[day] = days.get(day, 0) + 1
        levels[str(log["log_level"])] = levels.get(str(log["log_level"]), 0) + 1
        ctrlers[str(log["ctrler_id"])] = ctrlers.get(str(log["ctrler_id"]), 0) + 1
    return {"date": days, "log_level": levels, "ctrler_id": ctrlers, "total": len(logs)}


@registry.control("door-logs")
async def set_logs(ctx):
    body = ctx.body if isinstance(ctx.body, dict) else {}
    page = log_site(site(ctx.state))
    if not body.get("append"):
        page["logs"], page["next_log"] = [], 1
    add_logs(page, body.get("logs", []))
    return {"ok": True, "logs": len(page["logs"])}


@registry.handler("door_logs")
async def door_logs(ctx):
    page = log_site(site(ctx.state))
    failed = failure(page, "ListLog")
    if failed:
        return failed
    logs = selected_logs(page, ctx.params)
    update = ctx.params.get("update")
    if update is None:
        start, limit = max(0, _int(ctx.params.get("start"))), _int(ctx.params.get("limit"), 50)
        shown = logs[start:start + limit] if limit > 0 else logs[start:]
        return {"success": True, "data": {"data": [public_log(l) for l in shown], "total": len(logs)}}
    try:
        kept = json.loads(update) if isinstance(update, str) else (update or {})
    except ValueError:
        kept = {}
    newest = _int(kept.get("0")) if isinstance(kept, dict) else 0
    changed = [public_log(l) for l in logs if l["update_time"] > newest]
    since = _int(ctx.params.get("auActionTimestamp"))
    deleted = [d["id"] for d in page["log_deleted"] if d["at"] > since]
    counts_now = log_counts(logs, _int(ctx.params.get("timezoneOffset")))
    return {"success": True, "data": {
        "data": changed, "total": len(changed), "timestamp": str(int(time.time())),
        "auInfo": {"deleteByRecordId": {"data": deleted}, "timestamp": page["auTimestamp"]},
        "recCntData": {"recCnt": counts_now, "total": len(logs)}}}


@registry.handler("door_log_count")
async def door_log_count(ctx):
    page = log_site(site(ctx.state))
    failed = failure(page, "CountByCategoryLog")
    if failed:
        return failed
    return {"success": True, "data": log_counts(selected_logs(page, ctx.params), _int(ctx.params.get("timezoneOffset")))}


@registry.handler("door_log_ack")
async def door_log_ack(ctx):
    page = log_site(site(ctx.state))
    failed = failure(page, "AckAlarm")
    if failed:
        return failed
    now = int(time.time())
    for log in selected_logs(page, ctx.params):
        if log["log_level"] == 2 and not log["acked"]:
            log["acked"] = True
            log["update_time"] = max(now, log["update_time"] + 1)
    return {"success": True}


@registry.handler("door_log_clear")
async def door_log_clear(ctx):
    page = log_site(site(ctx.state))
    failed = failure(page, "ClearLog")
    if failed:
        return failed
    gone = {l["id"] for l in selected_logs(page, ctx.params)}
    page["logs"] = [l for l in page["logs"] if l["id"] not in gone]
    if gone:
        page["auTimestamp"] += 1
        page["log_deleted"] += [{"id": i, "at": page["auTimestamp"]} for i in sorted(gone)]
    return {"success": True, "data": {"cleared": len(gone)}}


# What the report says of an entry, in the words the log list shows it by.
EVENT_TEXTS = [
    "Access Granted", "Access Taken", "Access Not Taken", "Access Denied", "Access Control Duress",
    "Access Point Enabled", "Access Point Disabled", "Area Changed", "Area Removed", "Door Changed", "Door Deleted",
    "Access Point Changed", "Access Point Deleted", "Identification Point Changed", "Identification Point Deleted",
    "Device Case Opened", "Device Case Closed", "Digital Input Activated", "Digital Input Normal",
    "Virtual Input Activated", "Virtual Input Normal", "Network Connection Lost", "Network Normal",
    "Peer Connection Established", "Peer Connection Lost", "Peer Connection Pairing Failed", "System Ready",
    "System Not Ready", "Action Failed", "Door Alarm", "Door Mode", "Door Physical State", "Door Warning",
    "Door Tampering", "Event Alarm Logger", "Logger Dropped {0} Events", "Logger Dropped {0} Alarms",
    "Identification Point Activated", "Identification Point Request Card", "Identification Point Request PIN",
    "Identification Point Request REX", "Identification Point Tamper Activate", "Identification Point Tamper Normal",
    "Identification Point Request Timeout", "Interval Schedule Activate", "Interval Schedule Normal",
    "Pulse Schedule Trigger", "User Alarm Interval Activate", "User Alarm Interval Normal", "User Alarm Pulse",
    "Manual Lock", "Manual Access", "Manual Unlock",
    "Automatically Retrieve Hardware Configuration From Controller", "Synchronize Added Door",
    "Synchronize Deleted Door", "Synchronize Added Cardholder", "Synchronize Deleted Cardholder"]
NO_NAME_TEXTS = {0: "Unknown", 1: "Anonymous", 2: "Anonymous", 3: "Unknown Schedule", 4: "Unknown Schedule",
                 5: "Unknown Controller", 6: "Unknown Door", 7: "Unknown Door", 8: "Unknown Door"}
LEVEL_TEXTS = {1: "Event", 2: "Alarm"}
REPORT_COLUMNS = ("Time", "Level", "Event", "Owner", "Source")


def event_text(log):
    kind = _int(log.get("evt_type"))
    text = EVENT_TEXTS[kind - 1] if 1 <= kind <= len(EVENT_TEXTS) else "Unknown"
    info = log.get("owner_info") if isinstance(log.get("owner_info"), dict) else {}
    return text.replace("{0}", str(_int(info.get("log_num"))))


def _named(name, kind):
    return _text(name) or NO_NAME_TEXTS.get(_int(kind), "")


def report_rows(logs, zone):
    """The report's rows: the time on the server's clock, the level, the event and who or what."""
    return [(report.time_text(_int(l["tmstmp"]), zone),
             LEVEL_TEXTS.get(_int(l["log_level"]), "Unknown"), event_text(l),
             _named(l["owner_name"], l["owner_type"]), _named(l["src_name"], l["src_type"])) for l in logs]


@registry.handler("door_log_download")
async def door_log_download(ctx):
    page = log_site(site(ctx.state))
    failed = failure(page, "DownloadLog")
    if failed:
        return web.json_response(failed)
    body = report.html_table("Access Control Log", REPORT_COLUMNS,
                             report_rows(selected_logs(page, ctx.params), page.get("zone")))
    return report.file_answer(body, ctx.request)


# ---- adding and editing controllers, and finding them on the LAN ----
#
#   POST /__test__/door-device {"stand_alone": true, "door_count": 2, "readers": [[0, 1], [0]]}
#       what the controller at any address answers: its stand-alone mode and its doors (each
#       door's reader directions; by default a reader each way)
#   POST /__test__/door-discovery {"ctrlers": [...], "per_poll": 1}
#       the controllers a LAN search finds; each "InfoGet" reveals "per_poll" more of them, and
#       the search stays "alive" until a poll comes from a client that already holds them all
#   POST /__test__/door-password {"id": 3, "password": "..."}
#       whether the controller's stored password is that one (the password itself never leaves)
#   "door-fail" also scripts "TestConnect", "GetStandAloneMode", "GetDoorData", "Save", "Start"
#   and "InfoGet" (with "errinfo": {"sec", "key"} the error carries it under "errors").
#
#   fixture handlers: "door_test_connect" (TestConnect), "door_standalone" (GetStandAloneMode),
#   "door_data" (GetDoorData), "door_save" (Save over "arrayJson": id 0 adds a controller, another
#   id replaces it; the password placeholder keeps the stored password), "door_search"
#   (ULVO.Tarnwatch.AxisAcsCtrler.Search "Start", "InfoGet" {"pid", "offset"} and "Stop").
SEARCH_API = API + ".Search"
DEFAULT_DISCOVERY = [
    {"vendor": "AXIS", "model": "A1001", "ip": "127.0.8.101", "port": 80, "mac": "00:40:8C:A1:00:01"},
    {"vendor": "AXIS", "model": "A1001", "ip": "127.0.8.102", "port": 80, "mac": "00:40:8C:A1:00:02"},
    {"vendor": "AXIS", "model": "A1001", "ip": "127.0.8.103", "port": 8080, "mac": "00:40:8C:A1:00:03"}]
ENTRIES += [{"api": API, "method": m, "handler": h} for m, h in (
    ("TestConnect", "door_test_connect"), ("GetStandAloneMode", "door_standalone"), ("GetDoorData", "door_data"),
    ("Save", "door_save"))]
ENTRIES += [{"api": SEARCH_API, "method": m, "handler": "door_search"} for m in ("Start", "InfoGet", "Stop")]


def device(page):
    return page.setdefault("device", {"stand_alone": True, "door_count": 2, "readers": None})


def discovery(page):
    return page.setdefault("discovery", {"ctrlers": [dict(c) for c in DEFAULT_DISCOVERY], "per_poll": 1,
                                         "pid": 0, "polls": 0})


@registry.control("door-device")
async def set_device(ctx):
    body = ctx.body if isinstance(ctx.body, dict) else {}
    dev = device(site(ctx.state))
    for key in ("stand_alone", "door_count", "readers"):
        if key in body:
            dev[key] = body[key]
    return {"ok": True}


@registry.control("door-discovery")
async def set_discovery(ctx):
    body = ctx.body if isinstance(ctx.body, dict) else {}
    found = discovery(site(ctx.state))
    if isinstance(body.get("ctrlers"), list):
        found["ctrlers"] = body["ctrlers"]
    if "per_poll" in body:
        found["per_poll"] = max(1, _int(body["per_poll"], 1))
    return {"ok": True}


@registry.control("door-password")
async def check_password(ctx):
    body = ctx.body if isinstance(ctx.body, dict) else {}
    controller = find(site(ctx.state), body.get("id"))
    return {"ok": True, "matches": controller is not None and controller.get("password") == body.get("password")}


def _connection_ok(ctx):
    """The connection parameters the client must send with every test and fetch."""
    p = ctx.params
    return bool(_text(p.get("ip"))) and 1 <= _int(p.get("port")) <= 65535 and "userName" in p and "password" in p


@registry.handler("door_test_connect")
async def door_test_connect(ctx):
    page = site(ctx.state)
    failed = failure(page, "TestConnect")
    if failed:
        return failed
    return {"success": True} if _connection_ok(ctx) else {"success": False, "error": {"code": 400}}


@registry.handler("door_standalone")
async def door_standalone(ctx):
    page = site(ctx.state)
    failed = failure(page, "GetStandAloneMode")
    if failed:
        return failed
    if not _connection_ok(ctx):
        return {"success": False, "error": {"code": 400}}
    return {"success": True, "data": {"standAloneMode": bool(device(page)["stand_alone"])}}


@registry.handler("door_data")
async def door_data(ctx):
    page = site(ctx.state)
    failed = failure(page, "GetDoorData")
    if failed:
        return failed
    if not _connection_ok(ctx):
        return {"success": False, "error": {"code": 400}}
    dev = device(page)
    count = _int(dev["door_count"])
    doors, points = [], []
    for n in range(count):
        token = "new-%s-%d" % (_text(ctx.params.get("ip")), n)
        doors.append({"name": "Door %d" % (n + 1), "token": token, "access_time": 7, "long_access_time": 30})
        readers = dev["readers"][n] if isinstance(dev["readers"], list) and n < len(dev["readers"]) else [0, 1]
        for direction in readers:
            points.append({"id": 0, "type": 0, "direction": direction, "ctrler_id": 0, "door_id": 0,
                           "door_token": token, "enable_pin_range": False, "min_pin_length": 4,
                           "max_pin_length": 6})
    return {"success": True, "data": {"ctrler": {"model": "A1001", "idpoint": points}, "door_count": count,
                                      "doors": doors}}


@registry.handler("door_save")
async def door_save(ctx):
    page = site(ctx.state)
    failed = failure(page, "Save")
    if failed:
        return failed
    text = ctx.params.get("arrayJson")
    try:
        controllers = text if isinstance(text, list) else json.loads(_text(text))
    except ValueError:
        controllers = None
    if not isinstance(controllers, list) or len(controllers) != 1 or not isinstance(controllers[0], dict):
        return {"success": False, "error": {"code": 400}}
    data = controllers[0]
    if not _text(data.get("name")) or not _text(data.get("host")):
        return {"success": False, "error": {"code": 400}}
    doors = data.get("door") or []
    if not isinstance(doors, list):
        return {"success": False, "error": {"code": 400}}
    fields = {k: data[k] for k in ("name", "host", "port", "username", "time_server", "time_zone") if k in data}
    existing = find(page, data.get("id")) if _int(data.get("id")) else None
    if _int(data.get("id")) and existing is None:
        return {"success": False, "error": {"code": 400}}
    password = _text(data.get("password"))
    if existing is None:
        if password == PASSWORD_PLACEHOLDER:
            return {"success": False, "error": {"code": 400}}
        controller = normalize(page, dict(fields, id=page["next_id"], password=password,
                                          status=0 if data.get("enable", True) else 2, door=[], idpoint=[]))
        page["controllers"].append(controller)
    else:
        controller = existing
        controller.update(fields)
        if password != PASSWORD_PLACEHOLDER:
            controller["password"] = password
    by_token = {d.get("token"): d for d in controller["door"]}
    saved = []
    for door in doors:
        kept = dict(by_token.get(door.get("token"), {}))
        kept.update({k: v for k, v in door.items()})
        if "id" not in kept:
            kept["id"] = page["next_door"]
            page["next_door"] += 1
        kept.setdefault("status", 0x4)
        saved.append(kept)
    controller["door"] = saved
    ids = {d.get("token"): d["id"] for d in saved}
    points = []
    for n, point in enumerate(data.get("idpoint") or []):
        point = dict(point)
        point["id"] = point.get("id") or n + 1
        point["ctrler_id"] = controller["id"]
        point["door_id"] = ids.get(point.get("door_token"), point.get("door_id", 0))
        points.append(point)
    controller["idpoint"] = points
    touch(page, controller)
    return {"success": True}


@registry.handler("door_search")
async def door_search(ctx):
    page = site(ctx.state)
    method = method_of(ctx)
    failed = failure(page, method)
    if failed:
        return failed
    found = discovery(page)
    if method == "Start":
        if _text(ctx.params.get("action")) != "Start":
            return {"success": False, "error": {"code": 400}}
        found["pid"] += 1
        found["polls"] = 0
        return {"success": True, "data": {"pid": found["pid"]}}
    if method == "Stop":
        found["polls"] = len(found["ctrlers"])
        return {"success": True}
    if _int(ctx.params.get("pid"), -1) != found["pid"] or found["pid"] == 0:
        return {"success": False, "error": {"code": 400}}
    found["polls"] += 1
    shown = min(len(found["ctrlers"]), found["polls"] * found["per_poll"])
    offset = max(0, _int(ctx.params.get("offset")))
    return {"success": True, "data": {"ctrlers": found["ctrlers"][offset:shown],
                                      "alive": offset < len(found["ctrlers"])}}
