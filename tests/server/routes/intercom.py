"""The intercom app's calls: per camera the door log, the door's state and the log's archive
setting. The demo site serves its intercom camera through the same functions.

  POST /__test__/intercom {"cameras": {"<camera id>": {"log": [entries], "door": 1,
                                                       "arch": {"kept_days": 30, ...}}},
                           "fail": {"<method>": code}}     that method fails with that code
  An entry is {"id", "camera_id", "timestamp", "type", "log_user", "snapshot_medium",
  "is_from_host"}; the log is kept newest first whatever order it was given in.
  GetArchSetting (the stored members only), SetArchSetting (stores "kept_days" only when it is
  a JSON string of digits 1-1000, "limit_by_num" a bool, "num_limit" an int; else code 400),
  GetDoorSts ({"status"}), DoorControl ("operation" 0 lock, 1 unlock, 2 access: the door
  becomes 1, 2 or 3 and an entry of type 1, 2 or 3 by the logged-in user is added), EnumLog
  ("start", "limit", "filterTimeFrom"/"filterTimeTo" under "blTimeFrom"/"blTimeTo",
  "filterEvent" under "blEvent"; a day window without its flag narrows too), CountByCategory
  ({"date": {"-1": n, "yyyy/MM/dd": {"-1", "am", "pm"}}, "total": n} in the zone of
  "timezoneOffset" minutes), ClearLog (the entries EnumLog would give, page ignored) and
  DownloadLog (those entries as a titled table: the time on the clock of ZONE, the server's zone,
  UTC unless set; the event, who worked the door and the description).
"""
import copy
import time

from tarnserver import registry, report
from tarnserver.state import normalize_entry

API = "ULVO.Tarnwatch.Camera.Intercom"
METHODS = ("GetArchSetting", "SetArchSetting", "GetDoorSts", "DoorControl", "EnumLog", "CountByCategory",
           "ClearLog", "DownloadLog")
ENTRIES = [{"api": API, "method": m, "handler": "intercom_call"} for m in METHODS]


# The server's zone, which the report's times are on (an IANA name; None: UTC).
ZONE = None
# The report's texts of each kind of entry: its event and its description, as the log list
# shows them; the door worked by the server itself is the host server's doing.
ENTRY_TEXTS = {1: ("Manual Lock", "Door lock"), 2: ("Manual Unlock", "Door unlock"),
               3: ("Manual Access", "Door access"), 4: ("Doorbell", "Doorbell"), 5: ("REX", "REX pressed"),
               6: ("Intercom event door lock", "Door physical lock"),
               7: ("Intercom event door unlock", "Door physical unlock")}
HOST_USER = "Host server"
REPORT_COLUMNS = ("Time", "Event", "User", "Description")


def _int(value, default=0):
    try:
        return int(value)
    except (TypeError, ValueError):
        return default


def new_state(cameras=None, fail=None):
    state = {"cameras": {}, "fail": dict(fail or {}), "next_id": 1000}
    for key, cam in (cameras or {}).items():
        cam = copy.deepcopy(cam)
        cam.setdefault("log", [])
        cam.setdefault("door", 0)
        cam.setdefault("arch", {})
        cam["log"].sort(key=lambda e: (e.get("timestamp", 0), e.get("id", 0)), reverse=True)
        for entry in cam["log"]:
            entry.setdefault("camera_id", _int(key))
            state["next_id"] = max(state["next_id"], _int(entry.get("id")) + 1)
        state["cameras"][str(key)] = cam
    return state


def _camera(state, params):
    return state["cameras"].setdefault(str(_int(params.get("cameraId"), -1)), {"log": [], "door": 0, "arch": {}})


def _matches(entry, params):
    stamp = entry.get("timestamp", 0)
    if "filterTimeFrom" in params and stamp < _int(params.get("filterTimeFrom")):
        return False
    if "filterTimeTo" in params and stamp > _int(params.get("filterTimeTo")):
        return False
    if params.get("blEvent") and entry.get("type") != _int(params.get("filterEvent"), -1):
        return False
    return True


def filtered(cam, params):
    return [e for e in cam["log"] if _matches(e, params)]


def count_by_day(entries, offset_minutes):
    counts = {"-1": len(entries)}
    for entry in entries:
        local = time.gmtime(entry.get("timestamp", 0) + offset_minutes * 60)
        day = time.strftime("%Y/%m/%d", local)
        slot = counts.setdefault(day, {"-1": 0, "am": 0, "pm": 0})
        slot["-1"] += 1
        slot["am" if local.tm_hour < 12 else "pm"] += 1
    return {"date": counts, "total": len(entries)}


def add_entry(state, cam_id, entry_type, user="", snapshot="", stamp=None, from_host=False):
    cam = state["cameras"].setdefault(str(cam_id), {"log": [], "door": 0, "arch": {}})
    entry = {"id": state["next_id"], "camera_id": _int(cam_id), "timestamp": int(stamp or time.time()),
             "type": entry_type, "log_user": user, "snapshot_medium": snapshot, "is_from_host": from_host}
    state["next_id"] += 1
    cam["log"].insert(0, entry)
    return entry


def _valid_days(value):
    return isinstance(value, str) and value.isdigit() and 1 <= int(value) <= 1000


def call(state, method, params, user="admin"):
    """The reply data of one call, or None for a failure with code 400."""
    cam = _camera(state, params)
    if method == "GetArchSetting":
        return dict(cam["arch"])
    if method == "SetArchSetting":
        if not _valid_days(params.get("kept_days")) or not isinstance(params.get("limit_by_num"), bool) \
                or not isinstance(params.get("num_limit"), int) or isinstance(params.get("num_limit"), bool):
            return None
        cam["arch"] = {"kept_days": int(params["kept_days"]), "limit_by_num": params["limit_by_num"],
                       "num_limit": params["num_limit"]}
        return {}
    if method == "GetDoorSts":
        return {"status": cam["door"]}
    if method == "DoorControl":
        op = _int(params.get("operation"), -1)
        if op not in (0, 1, 2):
            return None
        cam["door"] = op + 1
        add_entry(state, params.get("cameraId"), op + 1, user)
        return {}
    if method == "EnumLog":
        entries = filtered(cam, params)
        start, limit = max(0, _int(params.get("start"))), _int(params.get("limit"), 50)
        page = entries[start:start + limit] if limit > 0 else entries[start:]
        return {"data": page, "total": len(entries)}
    if method == "CountByCategory":
        return count_by_day(filtered(cam, params), _int(params.get("timezoneOffset")))
    if method == "ClearLog":
        gone = {id(e) for e in filtered(cam, params)}
        cam["log"] = [e for e in cam["log"] if id(e) not in gone]
        return {}
    return None


def report_page(state, params):
    """The DownloadLog page of the entries EnumLog would give, newest first."""
    rows = []
    for e in filtered(_camera(state, params), params):
        event, desc = ENTRY_TEXTS.get(_int(e.get("type")), ("Unknown", "Unknown"))
        rows.append((report.time_text(e.get("timestamp", 0), ZONE), event,
                     HOST_USER if e.get("is_from_host") else e.get("log_user", ""), desc))
    return report.html_table("Intercom Log", REPORT_COLUMNS, rows)


def answer(state, method, params, user="admin"):
    code = state["fail"].get(method)
    if code:
        return {"success": False, "error": {"code": code}}
    data = call(state, method, params, user)
    if data is None:
        return {"success": False, "error": {"code": 400}}
    return {"success": True, "data": data}


@registry.control("intercom")
async def set_intercom(ctx):
    body = ctx.body if isinstance(getattr(ctx, "body", None), dict) else {}
    ctx.state.extensions["intercom"] = new_state(body.get("cameras"), body.get("fail"))
    ctx.state.add_entries([normalize_entry(dict(e), "intercom") for e in ENTRIES])
    return {"ok": True}


@registry.handler("intercom_call")
async def intercom_call(ctx):
    state = ctx.state.extensions.setdefault("intercom", new_state())
    if ctx.entry.get("method") == "DownloadLog":
        return report.file_answer(report_page(state, ctx.params), ctx.request)
    return answer(state, ctx.entry.get("method"), ctx.params)
