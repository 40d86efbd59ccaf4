"""The checks a server makes of a limited account beyond live view and playback: the e-maps
and I/O modules its profile lists, the editing and adding operations of those apps, the door
app and the intercom's door, alert settings, snapshots and manual recording. A call it may not
make is answered with error 105 and a line in the demo's log; what it may see is cut from the
lists before they leave.

wrap(entries) puts the checks in front of the dispatch entries they guard and adds the calls
the demo answers only here; install() hands in how a call's account, server and site are found.
"""
import time

from demo import camera_ids, rights
from demo.rights import as_int as _int
from tarnserver import registry

_EMAP = "ULVO.Tarnwatch.Emap"
_IOMODULE = "ULVO.Tarnwatch.IOModule"
_DOOR = "ULVO.Tarnwatch.AxisAcsCtrler"
_INTERCOM = "ULVO.Tarnwatch.Camera.Intercom"
_ALERT_SETTING = "ULVO.Tarnwatch.Alert.Setting"
_SNAPSHOT = "ULVO.Tarnwatch.SnapShot"
_RECORD = "ULVO.Tarnwatch.ExternalRecording"

# The door app's operations: every call needs the first, these methods one more.
ADV_DOOR_APP = 33
_DOOR_OPERATIONS = {
    "Save": 34, "Delete": 35, "EnableCtrler": 36, "SaveAccessRule": 37, "AddAccessRule": 38, "DelAccessRule": 38,
    "AckAlarm": 41, "DownloadLog": 42, "ClearLog": 43, "SaveLogConfig": 44,
    "SaveCardHolder": 37, "BatEditCardHolder": 37, "AddCardHolder": 38, "DelCardHolder": 38, "ImportCardHolder": 39,
    "UploadCardHolder": 39, "BlockCardHolder": 40,
}
# The intercom's door buttons by operation (lock, unlock, a single passage).
_INTERCOM_DOOR = {0: 45, 1: 46, 2: 47}
# A snapshot whose picture is older than this was taken of a recording, not of live video.
RECORDED_SNAPSHOT_AGE_S = 120

_HOOKS = {}


def install(rights_of, demo_of, server_of, site_camera, route_module):
    """rights_of(ctx): the call's Rights; demo_of(): the site; server_of(ctx): the recording
    server the call is for; site_camera(hb_id, cam_id): the site camera a call names;
    route_module(name): a route file's module."""
    _HOOKS.update(rights_of=rights_of, demo_of=demo_of, server_of=server_of, site_camera=site_camera,
                  route_module=route_module)




def _refused(what):
    _HOOKS["demo_of"]().say("%s refused: not in the account's privileges" % what)
    return rights.NOT_PERMITTED


def _method(ctx):
    return ctx.entry.get("method") or ""


# Each check: (seen, ctx) -> a text naming what is refused, or None to let the call through.
def _emap_check(seen, ctx):
    method, p = _method(ctx), ctx.params
    if ctx.entry.get("api") == _EMAP + ".Image" or method == "Load":
        emap_id = p.get("emapId", p.get("emapIds"))
        if emap_id is not None and not seen.emap(emap_id)[0]:
            return "e-map %s" % emap_id
    elif method == "Save" and not seen.may_save_emap(p.get("emapIds", -1)):
        return "e-map save of map %s" % p.get("emapIds", -1)
    elif method == "Delete" and not seen.advanced(rights.ADV_EMAP_ADD):
        return "e-map delete of %s" % p.get("emapIds", "")
    return None


def _emap_list(seen, ctx, reply):
    """Only the maps the account may open, each marked whether it may edit it (bit 0)."""
    if _method(ctx) != "List" or not reply.get("success"):
        return reply
    shown = [dict(m, privilege=1 if seen.emap(m.get("id"))[1] else 0)
             for m in reply["data"].get("emap", []) if seen.emap(m.get("id"))[0]]
    return dict(reply, data=dict(reply["data"], emap=shown, total=len(shown)))


def _module_ids(p):
    return [_int(x, -1) for x in str(p.get("iomlist", "")).split(",") if x.strip()]


def _iomodule_check(seen, ctx):
    method, p = _method(ctx), ctx.params
    if method == "Save":
        module_id = _int(p.get("id"), 0)
        if module_id == 0 and not seen.advanced(rights.ADV_IOMODULE_ADD):
            return "adding an I/O module"
        if module_id and not (seen.advanced(rights.ADV_IOMODULE_EDIT) and seen.module(module_id)):
            return "I/O module save of module %d" % module_id
    elif method == "Delete" and not (seen.advanced(rights.ADV_IOMODULE_ADD)
                                     and all(seen.module(i) for i in _module_ids(p))):
        return "I/O module delete of %s" % p.get("iomlist", "")
    elif method in ("Enable", "Disable") and not (seen.manager() and all(seen.module(i) for i in _module_ids(p))):
        return "I/O module %s of %s" % (method.lower(), p.get("iomlist", ""))
    elif method in ("PortSetting", "EnumPort", "GetCap", "GetCamPairing") and "id" in p \
            and not seen.module(p.get("id")):
        return "I/O module %s of module %s" % (method, p.get("id"))
    return None


def _iomodule_list(seen, ctx, reply):
    """Only the modules the account's profile lists, counted as such."""
    if _method(ctx) not in ("Enum", "CountByCategory") or not reply.get("success"):
        return reply
    module = _HOOKS["route_module"]("iomodule")
    every = [m for m in module.listed(module.store(ctx.state), ctx.params) if seen.module(m.get("id"))]
    if _method(ctx) == "CountByCategory":
        return dict(reply, data=module.counts(every))
    data = reply["data"]
    shown = [m for m in data.get("modules", []) if seen.module(m.get("id"))]
    out = dict(data, modules=shown, total=len(shown))
    if "recCntData" in data:
        out["recCntData"] = {"recCnt": module.counts(every), "total": len(every)}
    return dict(reply, data=out)


def _door_check(seen, ctx):
    method = _method(ctx)
    if not seen.advanced(ADV_DOOR_APP):
        return "door access call %s" % method
    operation = _DOOR_OPERATIONS.get(method)
    if operation is not None and not seen.advanced(operation):
        return "door access call %s" % method
    return None


def _intercom_check(seen, ctx):
    if _method(ctx) != "DoorControl":
        return None
    operation = _int(ctx.params.get("operation"), -1)
    if not seen.advanced(_INTERCOM_DOOR.get(operation, ADV_DOOR_APP)):
        return "intercom door operation %d of camera %s" % (operation, ctx.params.get("cameraId"))
    return None


def _alert_check(seen, ctx):
    # Which events raise alerts, and how they show, are settings of the site, for its managers.
    if _method(ctx) in ("SaveCamSetting", "SetAdvSetting") and not seen.manager():
        return "alert settings save"
    return None


def _snapshot_check(seen, ctx):
    if _method(ctx) != "Save":
        return None
    taken = _int(ctx.params.get("createdTm"), 0)
    recorded = 0 < taken < time.time() - RECORDED_SNAPSHOT_AGE_S
    if not seen.advanced(rights.ADV_RECORDED_SNAPSHOT if recorded else rights.ADV_LIVE_SNAPSHOT):
        return "snapshot of %s %s" % ("recorded" if recorded else "live", ctx.params.get("camName", "video"))
    return None


_GUARDS = {
    _EMAP: (_emap_check, _emap_list),
    _EMAP + ".Image": (_emap_check, None),
    _IOMODULE: (_iomodule_check, _iomodule_list),
    _DOOR: (_door_check, None),
    _INTERCOM: (_intercom_check, None),
    _ALERT_SETTING: (_alert_check, None),
    _SNAPSHOT: (_snapshot_check, None),
}


def wrap(entries):
    """The entries with the checks in front of the ones they guard, and the manual-recording
    and snapshot-taking calls the demo answers here."""
    out = []
    for e in entries:
        if e.get("api") in _GUARDS and "handler" in e:
            e = dict(e, handler="demo_guarded", guarded=e["handler"])
        out.append(e)
    out.append({"api": _RECORD, "method": "Record", "handler": "demo_manual_recording"})
    return out


@registry.handler("demo_guarded")
async def demo_guarded(ctx):
    seen = _HOOKS["rights_of"](ctx)
    check, cut = _GUARDS[ctx.entry["api"]]
    if not seen.full:
        what = check(seen, ctx)
        if what is not None:
            return _refused(what)
    reply = await registry.HANDLERS[ctx.entry["guarded"]](ctx)
    if seen.full or cut is None or not isinstance(reply, dict):
        return reply
    return cut(seen, ctx, reply)


def recording_cameras(demo):
    """The cameras recording by hand, by site id."""
    return demo.__dict__.setdefault("manual_recording", set())


@registry.handler("demo_manual_recording")
async def demo_manual_recording(ctx):
    """Starts or stops recording a camera by hand; the camera's layout channels and its status in
    the status stream tell it."""
    demo = _HOOKS["demo_of"]()
    seen = _HOOKS["rights_of"](ctx)
    server, cam_id = _HOOKS["server_of"](ctx), _int(ctx.params.get("cameraId"), -1)
    action = ctx.params.get("action")
    cam = _HOOKS["site_camera"](server, cam_id)
    if cam is None or cam.get("deleted") or action not in ("start", "stop"):
        demo.say("manual recording %s of camera %d on server %d: no such camera or action" % (action, cam_id, server))
        return {"success": False, "error": {"code": 400}}
    if not (seen.advanced(rights.ADV_MANUAL_RECORDING) and seen.may(cam, rights.LIVEVIEW)):
        return _refused("manual recording of camera %d on server %d" % (cam_id, server))
    recording = recording_cameras(demo)
    if action == "start":
        recording.add(cam["id"])
    else:
        recording.discard(cam["id"])
    demo.status.set_manual_recording(cam, action == "start")
    demo.say("manual recording %s on camera %d of server %d" % ("started" if action == "start" else "stopped",
                                                                cam_id, server))
    return {"success": True}


def with_manual_recording(demo, layouts):
    """Layouts whose camera channels say whether their camera records by hand now."""
    recording = recording_cameras(demo)
    if not recording:
        return layouts
    cameras = demo.stores["cameras"]["cameras"]

    def recorded(ch):
        cam = camera_ids.of_channel(cameras, _int(ch.get("hbId"), 0), _int(ch.get("id"), -1))
        return _int(ch.get("itemType"), 0) == 0 and cam is not None and cam["id"] in recording

    out = []
    for layout in layouts:
        key = "Channels" if "Channels" in layout else "cameraList"
        channels = [dict(ch, manualRecOn=1) if recorded(ch) else ch for ch in layout.get(key) or []]
        out.append(dict(layout, **{key: channels}))
    return out
