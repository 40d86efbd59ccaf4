"""The camera window's calls over the global-stores generator's cameras (deleted ones too):
counted by category (a camera under each of the camera groups that hold it) and listed a page
at a time, filtered by the members the window sends (a group too),
sorted by "sortInfo"; enable, disable and delete change the records. The demo site serves its
own stores through the same functions.

  POST /__test__/camera-list {}   installs the entries below until the next reset
  fixture "handler": "camera_list_count"   CountByCategory: {key: {"-1": n, entry: n}, "total"}
  fixture "handler": "camera_list_list"    List with "blFromCamList": {"cameras": page, "total": n};
      without it the global stores' camera data
  fixture "handler": "camera_list_change"  Enable, Disable, Delete of "cameraIds"; with
      "fail_code" in the entry the call fails with that code and changes nothing
"""
import sys

from tarnserver import registry, turns
from tarnserver.state import normalize_entry

ENTRIES = [
    {"api": "ULVO.Tarnwatch.Camera", "method": "CountByCategory", "handler": "camera_list_count"},
    {"api": "ULVO.Tarnwatch.Camera", "method": "List", "handler": "camera_list_list"},
    {"api": "ULVO.Tarnwatch.Camera", "method": "Enable", "handler": "camera_list_change"},
    {"api": "ULVO.Tarnwatch.Camera", "method": "Disable", "handler": "camera_list_change"},
    {"api": "ULVO.Tarnwatch.Camera", "method": "Delete", "handler": "camera_list_change"},
    {"api": "ULVO.Tarnwatch.Camera", "method": "GetSnapshot", "handler": "camera_snapshot"},
]

CATEGORY_KEYS = ("cam_status", "cam_group", "cam_device", "cam_brand", "server")


def _int(value, default=0):
    try:
        return int(value)
    except (TypeError, ValueError):
        return default


def _flag(params, key):
    return str(params.get(key, "")).lower() in ("true", "1")


def _status(cam):
    return cam.get("camStatus", 2 if cam.get("deleted") else 1)


# The status entries of their own; every other status (a failed connection test, a camera
# not recognised...) counts and filters as "Others", 12.
_STATUS_ENTRIES = (1, 2, 3, 7)
STATUS_OTHERS = 12


def _status_entry(cam):
    status = _status(cam)
    return status if status in _STATUS_ENTRIES else STATUS_OTHERS


def listed_record(cam):
    return _record(cam)


def _record(cam):
    """A camera as the list shows it: status 2 for a deleted one, "enabled" unless disabled."""
    out = dict(cam)
    out["camStatus"] = _status(cam)
    out.setdefault("enabled", out["camStatus"] != 7)
    return out


def every_camera(stores):
    cams = stores["cameras"]
    return [_record(c) for c in list(cams.get("cameras", [])) + list(cams.get("delcam", []))]


def _entries(cam):
    return {
        "cam_status": str(_status_entry(cam)),
        "cam_device": str(cam.get("deviceType", 1)),
        "cam_brand": cam.get("vendor") or "unrecognized",
        "server": str(cam.get("ownerHbId", 0)),
    }


def _groups(stores):
    return ((stores.get("grpmnt") or {}).get("camGroup") or {}).get("data") or []


def _groups_by_camera(stores):
    """The ids of the camera groups that hold each camera, by camera id, read once a call: a
    group of every camera of a 100,000-camera site read again for each camera never ends."""
    held = {}
    for group in _groups(stores):
        for member in group.get("camList", []):
            held.setdefault(member.get("id"), set()).add(group.get("id"))
    return held


def _group_ids(stores, cam, held=None):
    """The camera groups that hold the camera."""
    return (held if held is not None else _groups_by_camera(stores)).get(cam.get("id"), set())


def _checks(params, stores, held=None):
    """The tests the call's flags turn on, each with the value it compares."""
    checks = (("blGroupChecked", "groupId",
               lambda c, v: _int(v, -1) <= 0 or _int(v) in _group_ids(stores, c, held)),
              ("blStatusChecked", "camStatus", lambda c, v: _status_entry(c) == _int(v)),
              ("blServerChecked", "ownerHbId", lambda c, v: _int(v) == -1 or c.get("ownerHbId", 0) == _int(v)),
              ("blVendorChecked", "vendor", lambda c, v: (c.get("vendor") or "unrecognized") == v),
              ("blCameraTypeChecked", "cameraType", lambda c, v: str(c.get("deviceType", 1)) == str(v)),
              ("blKeywordChecked", "keyword", lambda c, v: str(v).lower() in c.get("name", "").lower()),
              ("blRecStorageStatusChecked", "rec_storage_status",
               lambda c, v: c.get("camRecStorageStatus", 0) == _int(v)),
              # The stores name the cameras of the layout asked for: {layout id: site ids}.
              ("blLayoutChecked", "layout",
               lambda c, v: c.get("id") in stores.get("layout_cameras", {}).get(_int(v, -1), ())))
    return [(test, params.get(key)) for flag, key, test in checks if _flag(params, flag)]


def _matches(cam, params, stores, held=None):
    return all(test(cam, value) for test, value in _checks(params, stores, held))


async def _matching(stores, params, held):
    """The cameras (deleted ones too) the call's filters let through, as the store keeps them:
    the flags are read once a call, and only the cameras a reply shows are made into records
    (a site of 100,000 cameras copied whole for a page of fifty held the server for a second).
    Every member a filter, a count or a sort reads is the same in the record."""
    tests = _checks(params, stores, held)
    cams = stores["cameras"]
    every = list(cams.get("cameras", [])) + list(cams.get("delcam", []))
    if not tests:
        return every
    out = []
    async for part in turns.parts(every):
        out.extend(c for c in part if all(test(c, value) for test, value in tests))
    return out


async def counts(stores, params):
    held = _groups_by_camera(stores)
    cams = await _matching(stores, params, held)
    out = {key: {"-1": len(cams)} for key in CATEGORY_KEYS}
    status, groups, device, brand, server = (out[key] for key in CATEGORY_KEYS)
    async for cam in turns.each(cams):
        entry = str(_status_entry(cam))
        status[entry] = status.get(entry, 0) + 1
        entry = str(cam.get("deviceType", 1))
        device[entry] = device.get(entry, 0) + 1
        entry = cam.get("vendor") or "unrecognized"
        brand[entry] = brand.get(entry, 0) + 1
        entry = str(cam.get("ownerHbId", 0))
        server[entry] = server.get(entry, 0) + 1
        # A camera counts under every group that holds it.
        for group in held.get(cam.get("id"), ()):
            groups[str(group)] = groups.get(str(group), 0) + 1
    out["total"] = len(cams)
    return out


def _sort_key(field):
    if field == "name":
        return lambda c: c.get("name", "").lower()
    if field == "ip":
        return lambda c: (c.get("host", ""), c.get("port", 80))
    return lambda c: c.get("id", 0)


async def listing(stores, params):
    held = _groups_by_camera(stores)
    cams = await _matching(stores, params, held)
    field, _, order = str(params.get("sortInfo", "id,asc")).partition(",")
    cams.sort(key=_sort_key(field), reverse=order == "desc")
    start = max(0, _int(params.get("start"), 0))
    limit = _int(params.get("limit"), 0) or len(cams)
    return {"cameras": [_record(c) for c in cams[start:start + limit]], "total": len(cams)}


def is_window_list(params):
    return _flag(params, "blFromCamList")


async def reply(stores, params):
    """A List call: the camera window's (it sends "blFromCamList") gets its page; every other
    caller (the stores at login) the whole camera data as before."""
    if is_window_list(params):
        return await listing(stores, params)
    if "camIdList" in params:
        # One camera's capabilities (the PTZ and analytics windows): an int or a "1,2" text.
        wanted = {_int(i, -1) for i in str(params.get("camIdList")).split(",")}
        return {"cameras": [c for c in every_camera(stores) if c.get("id") in wanted]}
    return stores["cameras"]


def change(stores, method, params):
    """Enable, Disable or Delete of "cameraIds"; returns the changed records."""
    ids = {_int(v, None) for v in str(params.get("cameraIds", "")).split(",")} - {None}
    changed = []
    cams = stores["cameras"]
    for cam in list(cams.get("cameras", [])):
        if cam.get("id") not in ids:
            continue
        if method == "Enable":
            cam.update(enabled=True, camStatus=1)
        elif method == "Disable":
            cam.update(enabled=False, camStatus=7)
        elif method == "Delete":
            # The record a server keeps of a deleted camera says so: a client's store moves a
            # pushed record marked deleted to its deleted cameras.
            cam.update(camStatus=2, enabled=False, deleted=True)
            if str(params.get("keepEvents", "true")).lower() in ("false", "0"):
                # Deleted with its recorded files, the camera occupies nothing any more.
                cam["volume_space"] = 0
            cams["cameras"].remove(cam)
            cams.setdefault("delcam", []).append(cam)
        cam["update_time"] = cam.get("update_time", 0) + 1
        changed.append(cam)
    return changed


def _stores(state):
    return sys.modules["tarn_routes_global_stores"]._state(state)


@registry.control("camera-list")
async def set_camera_list(ctx):
    ctx.state.add_entries([normalize_entry(dict(e), "camera list") for e in ENTRIES])
    return {"ok": True}


@registry.handler("camera_list_count")
async def camera_list_count(ctx):
    return {"success": True, "data": await counts(_stores(ctx.state), ctx.params)}


@registry.handler("camera_list_list")
async def camera_list_list(ctx):
    return {"success": True, "data": await reply(_stores(ctx.state), ctx.params)}


@registry.handler("camera_list_change")
async def camera_list_change(ctx):
    if ctx.entry.get("fail_code"):
        return {"success": False, "error": {"code": ctx.entry["fail_code"]}}
    change(_stores(ctx.state), ctx.entry.get("method"), ctx.params)
    return {"success": True, "data": {}}
