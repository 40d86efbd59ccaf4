"""The camera editor's saves, written into the cameras that Camera GetInfo serves (the
"camera-model" state): the camera's settings (Camera.Wizard CamSaveAll, its "data"), its
live-view settings alone (Camera SaveLiveviewParam, "cameraIds" one id) and a camera's
intercom or optimization settings (Camera Save version 9, "id"). A key the camera record has
at its top level is written there (the name, address and port under GetInfo's names), any
other key under "detailInfo".

  POST /__test__/camera-save {}
      installs the entries below until the next reset. Failures are scripted with
      /__test__/script.

  fixture "handler": "camera_save"   {"success": true, "data": {"id": camera id}}; an id that
                                     GetInfo does not serve: error 400. A Save without "id" (the
                                     add wizard's quick add) or a CamSaveAll of camId 0 adds a
                                     camera under the next free id.
"""
import sys

from tarnserver import registry
from tarnserver.state import normalize_entry

ENTRIES = [
    {"api": "ULVO.Tarnwatch.Camera.Wizard", "method": "CamSaveAll", "version": 1, "handler": "camera_save"},
    {"api": "ULVO.Tarnwatch.Camera", "method": "SaveLiveviewParam", "version": 8, "handler": "camera_save"},
    {"api": "ULVO.Tarnwatch.Camera", "method": "Save", "version": 9, "handler": "camera_save"},
]

# Saved keys that GetInfo serves under another name at the camera's top level.
RECORD_NAMES = {"camName": "name", "camIP": "host", "camPort": "port"}

# Members that address the request, never stored.
ADDRESS_KEYS = {"camServerId", "camId", "blEditBeforeEn", "actFromHost", "cameraIds", "id"}


@registry.control("camera-save")
async def set_camera_save(ctx):
    ctx.state.add_entries([normalize_entry(e, "camera save") for e in ENTRIES])
    return {"ok": True}


def _int(value):
    try:
        return int(value)
    except (TypeError, ValueError):
        return None


def record_values(values):
    """The saved settings under the names GetInfo serves them by."""
    out = {}
    for key, value in values.items():
        name = RECORD_NAMES.get(key, key)
        out[name] = _int(value) if name == "port" and _int(value) is not None else value
    return out


def saved_values(method, params):
    """(camera id, the settings to write) of a save call."""
    if method == "CamSaveAll":
        data = params.get("data") if isinstance(params.get("data"), dict) else {}
        return _int(data.get("camId")), record_values(data)
    if method == "SaveLiveviewParam":
        return _int(params.get("cameraIds")), record_values(params)
    return _int(params.get("id")), record_values(params)


def write_camera(camera, values):
    detail = camera.setdefault("detailInfo", {})
    for key, value in values.items():
        if key in ADDRESS_KEYS:
            continue
        if key in camera and key != "detailInfo":
            camera[key] = value
        else:
            detail[key] = value


# The add wizard's quick add names the settings its own way.
QUICK_ADD_NAMES = {"newName": "name", "ip": "host", "port": "port", "vendor": "vendor", "model": "model",
                   "firmware": "firmware", "channel": "channel_id", "hbId": "ownerHbId"}


def is_add(method, params):
    """A camera added: the quick add (Save without "id") or a complete add (camId 0)."""
    if method == "Save":
        return "id" not in params and "newName" in params
    return method == "CamSaveAll" and _int((params.get("data") or {}).get("camId")) == 0


def add_camera(cameras, method, params):
    new_id = max([c.get("id", 0) for c in cameras] + [0]) + 1
    camera = {"id": new_id, "detailInfo": {}}
    if method == "Save":
        for key, name in QUICK_ADD_NAMES.items():
            if key in params:
                camera[name] = params[key]
    else:
        values = record_values(params.get("data") or {})
        for key in ("name", "host", "port"):
            camera[key] = values.pop(key, camera.get(key))
        write_camera(camera, values)
    cameras.append(camera)
    return {"success": True, "data": {"id": new_id}}


def save_reply(cameras, method, params):
    if is_add(method, params):
        return add_camera(cameras, method, params)
    cam_id, values = saved_values(method, params)
    camera = next((c for c in cameras if c.get("id") == cam_id), None)
    if camera is None:
        return {"success": False, "error": {"code": 400}}
    write_camera(camera, values)
    return {"success": True, "data": {"id": cam_id}}


def _cameras(ctx):
    model = sys.modules.get("tarn_routes_camera_model")
    if model is None:
        return []
    return model._state(ctx)["cameras"]


@registry.handler("camera_save")
async def camera_save(ctx):
    inner = ctx.record.get("inner")
    method = (inner or {}).get("api_method") or ctx.record.get("api_method")
    return save_reply(_cameras(ctx), method, ctx.params)
