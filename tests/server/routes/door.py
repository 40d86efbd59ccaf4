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
  and AddAccessRule over "data": an unknown id or a new rule without name fails with 400),
  "door_list" (ListDoor: every door of every controller), "door_log_config" (EnumLogConfig: each
  controller's "log_evt" and "log_alarm"), "door_log_config_save" (SaveLogConfig over "data").
  POST /__test__/door-site also takes "rules": [...] (replaces the access rules).
ENTRIES lists the dispatch entries of all of them.
"""
import json
import time

from tarnserver import registry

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
                "enable_pin_len": True, "stand_alone": True, "log_evt": DEFAULT_LOG_EVT,
                "log_alarm": DEFAULT_LOG_ALARM, "grp_id": 0}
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
