"""Snapshots of the test server, kept per test (one store per server id).

  fixture "handler": "snapshot_store"   the methods of ULVO.Tarnwatch.SnapShot:
      List     a page ("start", "limit") of the snapshots matching the filter members
               ("locked", "modified" 1 yes / 2 no, "from", "to" on createdTm, "keyword" in
               camName), sorted by "sortInfo" ("snapshot_time" createdTm, "video_time"
               videoTm; ascending); "idList" picks one snapshot (the full picture with
               "imgSize" 2); "anchorId" with "loadMethod" 1 (the anchor and up to 20 before it,
               nearest first), 2 (the anchor and up to 20 after it) or 3 (up to 20 on each side);
               a poll ("update" given) adds "auInfo", "recCntData" and "timestamp".
               Records: "id", "locked", "byteSize", "width", "height", "camName",
               "createdTm", "videoTm", "displayTm", "modifiedCnt", "update_time",
               "fileName", "recordId", "imageData" (base64 JPEG), "markAsDel".
      CountByCategory   {"date": {"-1": n, "yyyy/MM/dd": {"-1", "am", "pm"}}, "total": n},
               days in the zone of the request's "timezoneOffset" (minutes).
      Delete, Lock, Unlock   "objList" [{"id": "<hb>:<id>"}].
      DeleteFiltered, LockFiltered, UnlockFiltered   the filter members of List.
      Edit     keeps the sent JPEG ("imageData", "width", "height", "byteSize") over the
               snapshot "id" (modifiedCnt + 1), or as a new snapshot with "createCopy";
               answers "snapshotId".
      Save     keeps a snapshot taken in a video tile ("imageData", "width", "height",
               "byteSize", "camName", "createdTm") as a new one; answers "snapshotId" and
               "blShareAvail" (true: the server has room for it).
      ChkFileExist   "id": the stored snapshot's "camName" and "fileName" (error 400 for one
               that is not stored), asked before its picture is downloaded.
      Download "id": the stored JPEG itself (image/jpeg); error 400 for one not stored.
      GetSetting / SaveSetting   the settings record (seeded from the entry's "setting",
               "volSpaceGB" only in replies); MigratingStatus {"blMigrating": entry's
               "migrating"}; ChkSnapshotValid "itemStatus" 0 for a stored "snapId", else 1.
  A record may carry the site id of its camera ("camId", kept, not listed); a site that knows
  its accounts' rights installs SHOWN (the lists, counts and commands of a call reach only the
  snapshots it lets through) and CAMERA_OF (the camera a tile's Save names).
  The store is seeded once from the entry's "snapshots" (records as above; "imageData" and
  "byteSize" default to a 64 x 48 JPEG, "recordId" to "0_<id>", the times to createdTm), or
  "servers": {"<hbId>": snapshots}. An entry's "fail": ["Edit", ...] answers those methods
  with error 400 (the store unchanged).
POST /__test__/snapshot-state answers {"<hbId>": {"snapshots": [records without pictures],
  "setting": {...}}}.
"""
import base64
import copy
import datetime
import sys

from aiohttp import web

from tarnserver import registry

KEY = "snapshot_store"
# shown(ctx): a test of a stored record, whether the call's account may see it, or None for all.
SHOWN = None
# camera_of(ctx, camera name): the site id of the camera a tile's snapshot names, or None.
CAMERA_OF = None
# Members a record keeps for the server alone.
_PRIVATE = ("imageData", "camId")
DEFAULT_SETTING = {"addTimestamp": False, "timestampPosition": 0, "limitTotalSize": False, "limitSizeInMB": 1000,
                   "limitByTime": False, "limitTimeInDate": 30, "storagePath": "", "sortInfo": 0, "namingRule": 0}


def _jpeg():
    return sys.modules["tarn_routes_camera_snapshot"].SNAPSHOT_JPEG


@registry.on_reset
def _reset(state):
    state.extensions.pop(KEY, None)


def _int(value, default=0):
    try:
        return int(value)
    except (TypeError, ValueError):
        return default


def _stored(record):
    r = copy.deepcopy(record)
    sid = r["id"]
    if "imageData" not in r:
        r["imageData"] = base64.b64encode(_jpeg()).decode()
    r.setdefault("byteSize", len(base64.b64decode(r["imageData"])))
    r.setdefault("width", 64)
    r.setdefault("height", 48)
    r.setdefault("camName", "Camera %d" % sid)
    r.setdefault("createdTm", 1700000000 + sid)
    r.setdefault("videoTm", r["createdTm"])
    r.setdefault("displayTm", r["createdTm"])
    r.setdefault("locked", False)
    r.setdefault("modifiedCnt", 0)
    r.setdefault("update_time", r["createdTm"])
    r.setdefault("recordId", "0_%d" % sid)
    r.setdefault("fileName", "%s-%d-%03d.jpg" % (r["camName"], r["createdTm"], sid % 1000))
    r.setdefault("markAsDel", False)
    return r


def _hb_id(ctx):
    inner = ctx.record.get("inner") if ctx.record else None
    return str(_int((inner or {}).get("hbId"), 0))


def _state(ctx):
    store = ctx.state.extensions.get(KEY)
    if store is None:
        store = {"servers": {}, "seeded": False, "clock": 1800000000, "deleted": []}
        ctx.state.extensions[KEY] = store
    entry = ctx.entry or {}
    if not store["seeded"]:
        store["seeded"] = True
        store["servers"]["0"] = {"snapshots": [_stored(s) for s in entry.get("snapshots", [])],
                                 "setting": dict(DEFAULT_SETTING, **entry.get("setting", {}))}
        for hb, snaps in (entry.get("servers") or {}).items():
            store["servers"][str(hb)] = {"snapshots": [_stored(s) for s in snaps],
                                         "setting": dict(DEFAULT_SETTING, **entry.get("setting", {}))}
    return store


def _server(ctx, store):
    return store["servers"].setdefault(_hb_id(ctx), {"snapshots": [], "setting": dict(DEFAULT_SETTING)})


def _matches(s, p):
    if "locked" in p and bool(s["locked"]) != (_int(p["locked"]) == 1):
        return False
    if "modified" in p and (s["modifiedCnt"] != 0) != (_int(p["modified"]) == 1):
        return False
    if "from" in p and s["createdTm"] < _int(p["from"]):
        return False
    if "to" in p and s["createdTm"] > _int(p["to"]):
        return False
    if "keyword" in p and str(p["keyword"]).lower() not in s["camName"].lower():
        return False
    return True


def _sorted(snaps, p):
    key = "videoTm" if str(p.get("sortInfo", "")).startswith("video_time") else "createdTm"
    return sorted(snaps, key=lambda s: (s[key], s["id"]))


def _public(s, image):
    r = {k: v for k, v in s.items() if k not in _PRIVATE}
    if image:
        r["imageData"] = s["imageData"]
    return r


def _ids_of(obj_list):
    ids = set()
    for o in obj_list or []:
        text = str((o or {}).get("id", ""))
        if ":" in text:
            ids.add(_int(text.split(":", 1)[1], -1))
    return ids


def _day(t, offset_minutes):
    return datetime.datetime.utcfromtimestamp(t + offset_minutes * 60)


def _counts(snaps, offset_minutes):
    date = {"-1": len(snaps)}
    for s in snaps:
        d = _day(s["createdTm"], offset_minutes)
        key = d.strftime("%Y/%m/%d")
        day = date.setdefault(key, {"-1": 0, "am": 0, "pm": 0})
        day["-1"] += 1
        day["am" if d.hour < 12 else "pm"] += 1
    return {"date": date, "total": len(snaps)}


def _touch(store, s):
    store["clock"] += 1
    s["update_time"] = store["clock"]


def _error(code):
    return {"success": False, "error": {"code": code}}


def _seen(ctx, snaps):
    """The snapshots the call's account may see."""
    shown = SHOWN(ctx) if SHOWN is not None else None
    return list(snaps) if shown is None else [s for s in snaps if shown(s)]


def _list(ctx, store, server, p):
    every = _seen(ctx, server["snapshots"])
    snaps = [s for s in _sorted(every, p) if _matches(s, p)]
    image = _int(p.get("imgSize"), 1) != 0
    if "idList" in p:
        wanted = {_int(t, -1) for t in str(p["idList"]).split(",")}
        data = [_public(s, True) for s in every if s["id"] in wanted]
        return {"success": True, "data": {"data": data, "total": len(data)}}
    data = {"total": len(snaps), "sortInfo": "%s,asc" % ("video_time" if server["setting"]["sortInfo"] == 1
                                                          else "snapshot_time")}
    if "anchorId" in p:
        ids = [s["id"] for s in snaps]
        anchor = _int(p["anchorId"], -1)
        at = ids.index(anchor) if anchor in ids else -1
        method = _int(p.get("loadMethod"), 3)
        if at < 0:
            picked = []
        elif method == 1:
            picked = list(reversed(snaps[max(0, at - 20):at + 1]))
        elif method == 2:
            picked = snaps[at:at + 21]
        else:
            picked = snaps[max(0, at - 20):at + 21]
        data["data"] = [_public(s, image) for s in picked]
        return {"success": True, "data": data}
    start, limit = _int(p.get("start"), 0), _int(p.get("limit"), 50)
    data["data"] = [_public(s, image) for s in snaps[start:start + limit]]
    if "update" in p:
        data["auInfo"] = {"timestamp": store["clock"], "deleteByRecordId": {"data": list(store["deleted"])}}
        store["deleted"] = []
        data["recCntData"] = {"recCnt": _counts(snaps, _int(p.get("timezoneOffset"), 0)), "total": len(snaps)}
        data["timestamp"] = str(store["clock"])
    return {"success": True, "data": data}


@registry.handler("snapshot_store")
async def snapshot_store(ctx):
    store = _state(ctx)
    server = _server(ctx, store)
    snaps = server["snapshots"]
    seen = _seen(ctx, snaps)
    p = ctx.params if isinstance(ctx.params, dict) else {}
    method = (ctx.record.get("inner") or ctx.record).get("api_method", "")
    if method in (ctx.entry or {}).get("fail", []):
        return _error(400)
    if method == "List":
        return _list(ctx, store, server, p)
    if method == "CountByCategory":
        matching = [s for s in seen if _matches(s, p)]
        return {"success": True, "data": _counts(matching, _int(p.get("timezoneOffset"), 0))}
    if method in ("Delete", "Lock", "Unlock"):
        ids = _ids_of(p.get("objList"))
        hit = [s for s in seen if s["id"] in ids]
    elif method in ("DeleteFiltered", "LockFiltered", "UnlockFiltered"):
        hit = [s for s in seen if _matches(s, p)]
    else:
        hit = None
    if hit is not None:
        if method.startswith("Delete"):
            gone = {s["id"] for s in hit if not s["locked"]}
            store["deleted"] += [s["recordId"] for s in hit if s["id"] in gone]
            snaps[:] = [s for s in snaps if s["id"] not in gone]
        else:
            for s in hit:
                s["locked"] = method.startswith("Lock")
                _touch(store, s)
        return {"success": True}
    if method == "Edit":
        sid = _int(p.get("id"), -1)
        source = next((s for s in seen if s["id"] == sid), None)
        if source is None:
            return _error(400)
        target = source
        if p.get("createCopy"):
            target = copy.deepcopy(source)
            target["id"] = max(s["id"] for s in snaps) + 1
            target["recordId"] = "0_%d" % target["id"]
            target["locked"] = False
            snaps.append(target)
        target["imageData"] = str(p.get("imageData", ""))
        target["byteSize"] = _int(p.get("byteSize"), len(base64.b64decode(target["imageData"] or "")))
        target["width"], target["height"] = _int(p.get("width")), _int(p.get("height"))
        target["modifiedCnt"] += 1
        if "-Modified" not in target["fileName"]:
            target["fileName"] = target["fileName"].replace(".jpg", "-Modified.jpg")
        _touch(store, target)
        return {"success": True, "data": {"snapshotId": target["id"]}}
    if method == "Save":
        image = str(p.get("imageData", ""))
        if not image:
            return _error(400)
        created = _int(p.get("createdTm"), store["clock"])
        taken = _stored({"id": max([s["id"] for s in snaps] + [0]) + 1, "imageData": image,
                         "width": _int(p.get("width")), "height": _int(p.get("height")),
                         "camName": str(p.get("camName", "")) or "Camera", "createdTm": created})
        taken["byteSize"] = _int(p.get("byteSize"), taken["byteSize"])
        camera = CAMERA_OF(ctx, taken["camName"]) if CAMERA_OF is not None else None
        if camera is not None:
            taken["camId"] = camera
        snaps.append(taken)
        _touch(store, taken)
        return {"success": True, "data": {"snapshotId": taken["id"], "blShareAvail": True}}
    if method == "GetSetting":
        return {"success": True, "data": {"setting": dict(server["setting"],
                                                         volSpaceGB=(ctx.entry or {}).get("volSpaceGB", 2))}}
    if method == "SaveSetting":
        for key in DEFAULT_SETTING:
            if key in p:
                server["setting"][key] = p[key]
        return {"success": True}
    if method == "MigratingStatus":
        return {"success": True, "data": {"blMigrating": bool((ctx.entry or {}).get("migrating", False))}}
    if method in ("ChkFileExist", "Download"):
        sid = _int(p.get("id"), -1)
        found = next((s for s in seen if s["id"] == sid), None)
        if found is None:
            return _error(400)
        if method == "Download":
            return web.Response(body=base64.b64decode(found["imageData"]), content_type="image/jpeg")
        return {"success": True, "data": {"camName": found["camName"], "fileName": found["fileName"]}}
    if method == "ChkSnapshotValid":
        found = any(s["id"] == _int(p.get("snapId"), -1) for s in seen)
        return {"success": True, "data": {"itemStatus": 0 if found else 1}}
    return _error(103)


@registry.control("snapshot-state")
async def snapshot_state(ctx):
    store = ctx.state.extensions.get(KEY) or {"servers": {}}
    return {hb: {"snapshots": [{k: v for k, v in s.items() if k != "imageData"} for s in srv["snapshots"]],
                 "setting": srv["setting"]} for hb, srv in store["servers"].items()}
