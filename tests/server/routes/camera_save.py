"""The camera editor's saves, written into the cameras that Camera GetInfo serves (the
"camera-model" state): the camera's settings (Camera.Wizard CamSaveAll, its "data"), its
live-view settings alone (Camera SaveLiveviewParam, "cameraIds" one id) and a camera's
intercom or optimization settings (Camera Save version 9, "id"). Each saved key is taken under
the name GetInfo serves it by (RECORD_NAMES; "camDevice" gives the vendor, model and firmware);
a key the camera record has at its top level is written there, any other under "detailInfo";
each in the kind GetInfo served it in (served_kind), so the camera reads back as it was first
served.

  POST /__test__/camera-save {}
      installs the entries below until the next reset. Failures are scripted with
      /__test__/script.

  fixture "handler": "camera_save"   {"success": true, "data": {"id": camera id}}; an id that
                                     GetInfo does not serve: error 400. A Save without "id" (the
                                     add wizard's quick add) or a CamSaveAll of camId 0 adds a
                                     camera under the next free id.
"""
import re
import sys

from tarnserver import registry
from tarnserver.state import normalize_entry

ENTRIES = [
    {"api": "ULVO.Tarnwatch.Camera.Wizard", "method": "CamSaveAll", "version": 1, "handler": "camera_save"},
    {"api": "ULVO.Tarnwatch.Camera", "method": "SaveLiveviewParam", "version": 8, "handler": "camera_save"},
    {"api": "ULVO.Tarnwatch.Camera", "method": "Save", "version": 9, "handler": "camera_save"},
]

# Saved keys that GetInfo serves under another name: the editor's pages, the intercom page and
# the optimization tabs name their settings their own way, the record as the camera keeps them.
RECORD_NAMES = {
    # The device and recording pages.
    "camName": "name", "camIP": "host", "camPort": "port", "camFirmware": "firmware", "camVendor": "vendor",
    "camModel": "model", "camChannel": "channel_id", "camRecStoragePath": "camRecSharePath",
    "camCustom1Detect": "custom1Detect", "camCustom2Detect": "custom2Detect",
    "camCustom1DIDetect": "custom1DIDetect", "camCustom2DIDetect": "custom2DIDetect",
    "edgeStgRetrieve": "edgeStgRetrieveAction",
    # The intercom page.
    "doorLock": "door_lock", "rexButton": "rex_button", "acsDuration": "acs_duration",
    "enableCallingNotify": "enable_calling_notify", "CallingNotifyAdoSrcId": "calling_notify_ado_src_id",
    "CallingNotifyDuration": "calling_notify_duration",
    # The optimization tabs.
    "camParamChkList": "param_chklist", "timeServer": "time_server", "periodSyncTimeHour": "period_sync_time_hour",
    "lastSyncTime": "last_sync_time", "vdoMirror": "video_mirror", "vdoFlip": "video_flip",
    "vdoRotation": "video_rotation", "expCtrl": "exposure_control", "expMode": "exposure_mode",
    "dayBegin": "daybegin", "dayEnd": "dayend", "osdStatus": "osd_status", "osdFormat": "osd_format",
    "osdPosition": "osd_position", "restartDay": "restart_day", "lastRestartTime": "last_restart_time",
}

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


def _device_names(device):
    """The vendor, model and firmware of the device page's "camDevice" ("<vendor> <model>" with
    "|<firmware>" when there is one); {} for a text of another form."""
    if not isinstance(device, str) or " " not in device:
        return {}
    names, _, firmware = device.partition("|")
    vendor, _, model = names.partition(" ")
    out = {"vendor": vendor, "model": model}
    if firmware:
        out["firmware"] = firmware
    return out


def record_values(values):
    """The saved settings under the names GetInfo serves them by."""
    out = {}
    for key, value in values.items():
        if key == "camDevice":
            for name, part in _device_names(value).items():
                out.setdefault(name, part)
            continue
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


WEEK_DAYS, DAY_CELLS = 7, 48


def _is_week(value):
    return (isinstance(value, list) and len(value) == WEEK_DAYS
            and all(isinstance(day, list) and len(day) == DAY_CELLS for day in value))


def served_kind(served, sent):
    """A saved value in the kind the record serves that setting in, as a server stores it: the
    editor sends numbers as text and a schedule as 7 x 48 digits in one string, while GetInfo
    serves numbers and a week of 7 rows of 48 cells. A value that does not convert, and a
    setting the record does not serve yet, stay as sent."""
    if isinstance(served, bool):
        if isinstance(sent, str) and sent.lower() in ("true", "false", "0", "1"):
            return sent.lower() in ("true", "1")
        return bool(sent) if isinstance(sent, int) and sent in (0, 1) else sent
    if isinstance(served, int):
        if isinstance(sent, bool):
            return int(sent)
        if isinstance(sent, float) and sent.is_integer():
            return int(sent)
        if isinstance(sent, str) and re.fullmatch(r"-?\d+", sent.strip()):
            return int(sent)
        return sent
    if isinstance(served, float):
        if isinstance(sent, (int, float)) and not isinstance(sent, bool):
            return float(sent)
        if isinstance(sent, str) and re.fullmatch(r"-?\d+(\.\d+)?", sent.strip()):
            return float(sent)
        return sent
    if isinstance(served, str):
        return str(sent) if isinstance(sent, (int, float)) and not isinstance(sent, bool) else sent
    if _is_week(served) and isinstance(sent, str) and len(sent) == WEEK_DAYS * DAY_CELLS and sent.isdigit():
        return [[int(c) for c in sent[d * DAY_CELLS:(d + 1) * DAY_CELLS]] for d in range(WEEK_DAYS)]
    return sent


def write_camera(camera, values):
    detail = camera.setdefault("detailInfo", {})
    for key, value in values.items():
        if key in ADDRESS_KEYS:
            continue
        if key in camera and key != "detailInfo":
            camera[key] = served_kind(camera[key], value)
        else:
            detail[key] = served_kind(detail.get(key), value)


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
        for key in ("name", "host", "port", "vendor", "model", "firmware", "channel_id"):
            if key in values:
                camera[key] = values.pop(key)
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
