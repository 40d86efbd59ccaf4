"""The camera data model's calls: one camera's settings (Camera GetInfo), the capability of a
camera model (CameraCap CamCap, CamCapRemote, CamCapUserDefineReso), the vendor and model list
with every model's capability (Preload CamModelCapPreload), the share folders of a recording
server (Share ListRecShare) and its I/O modules (IOModule Enum).

  POST /__test__/camera-model {"cameras": [camera objects, each with "detailInfo"],
                               "caps": {"<vendor> <model>": camera cap object, ...},
                               "models": n, "result": {"CamCap": 0, ...},
                               "shares": {"<server id>": [share folders]},
                               "modules": [I/O module records with "owner_hb_id"]}
      installs the entries below until the next reset. Left out: the four capabilities of
      camcap/*.json, one camera of each, two share folders per server and two I/O modules.
      "models" adds that many generated models (each with a small capability) to the preload;
      "result" scripts the "result" member of a method's capability reply.

  fixture "handler": "camera_get_info"     the cameras named by "cameraIds" (one int, a list or text)
  fixture "handler": "camera_cap"          {"result", "camCap": [cap]} for the vendor and model asked
                                           (CamCapUserDefineReso: a stream measured as "userDefineReso")
  fixture "handler": "camera_preload"      {"cameraModel": [...], "camCap": [...]}, "ONVIF" and "PSIA" too
  fixture "handler": "camera_share_list"   {"total", "sharelist"} of the server asked (direct or forwarded)
  fixture "handler": "camera_io_modules"   the modules of "ownerHbId" (all without it), each keyed both ways
"""
import copy
import glob
import json
import os

from tarnserver import registry
from tarnserver.state import normalize_entry

CAP_DIR = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "camcap")
STATE_KEY = "camera_model"

ENTRIES = [
    {"api": "ULVO.Tarnwatch.Camera", "method": "GetInfo", "version": 8, "handler": "camera_get_info"},
    {"api": "ULVO.Tarnwatch.CameraCap", "method": "CamCap", "version": 1, "handler": "camera_cap"},
    {"api": "ULVO.Tarnwatch.CameraCap", "method": "CamCapRemote", "version": 1, "handler": "camera_cap"},
    {"api": "ULVO.Tarnwatch.CameraCap", "method": "CamCapUserDefineReso", "version": 1, "handler": "camera_cap"},
    {"api": "ULVO.Tarnwatch.Preload", "method": "CamModelCapPreload", "version": 1, "handler": "camera_preload"},
    {"api": "ULVO.Tarnwatch.Share", "method": "ListRecShare", "version": 1, "handler": "camera_share_list"},
    {"api": "ULVO.Tarnwatch.IOModule", "method": "Enum", "version": 1, "handler": "camera_io_modules"},
]


def load_caps():
    """The capability fixtures by their "id" ("<vendor> <model>")."""
    caps = {}
    for path in sorted(glob.glob(os.path.join(CAP_DIR, "*.json"))):
        with open(path, encoding="utf-8") as f:
            cap = json.load(f)
        caps[cap["id"]] = cap
    return caps


def schedule(pattern):
    """A week of half hours: pattern(day, slot) in each cell."""
    return [[pattern(day, slot) for slot in range(48)] for day in range(7)]


# Every saved camera starts with the same two weeks: worked out once, and each record given its
# own copy of the rows (a saved schedule replaces a record's), since the camera window's list of a
# 100,000-camera site builds a record for each camera and working them out again for each held
# the server's one loop, and every other client's call, for seconds.
_RECORDING_WEEK = schedule(lambda day, slot: 1 if 14 <= slot < 40 or day in (0, 6) else 2)
_DOWNLOAD_WEEK = schedule(lambda day, slot: 1 if slot < 12 else 0)


def _week(rows):
    return [list(row) for row in rows]


def stored_rtsp_protocol(cap):
    """The transport a saved camera of that capability uses: the first one the capability
    offers (Auto, UDP, TCP, HTTP by its bits 8, 1, 2, 4), Auto when it names none."""
    offered = cap.get("rtspProtocolCap", 0)
    if isinstance(offered, int) and 1 <= offered <= 15:
        for protocol, bit in ((4, 8), (1, 1), (2, 2), (3, 4)):
            if offered & bit:
                return protocol
    return 4


def stored_keep_alive(cap):
    """The keep-alive method of a saved camera: the capability's default (OPTIONS without one)."""
    method = cap.get("defRtspKeepAlive", 1)
    return method if isinstance(method, int) and 0 <= method <= 2 else 1


def detail_info(cam_id, cap, **extra):
    """The settings a saved camera of that capability carries under "detailInfo"."""
    video = cap["videoCapList"][0]["vt"] if cap.get("videoCapList") else "H.264"
    streams = cap.get("stmCapList") or [cap]
    first = streams[0]
    resos = [r["reso"] for r in first.get("ResoList", [{}])[0].get("resoIdx", [])] or ["1280x720"]
    last = streams[-1]
    last_resos = [r["reso"] for r in last.get("ResoList", [{}])[0].get("resoIdx", [])] or resos
    detail = {
        "camUserName": cap.get("defUser", "admin"), "camPassWord": "cam-secret-%d" % cam_id,
        "camSourcePath": "", "camVideoType": video, "camAudioType": cap.get("defAudio", 0), "camTvStandard": 1,
        "camLiveStreamNo": 2 if len(streams) > 1 else 1, "camMobileStreamNo": len(streams),
        "camRecStreamNo": 1,
        "camResolution": resos[0], "camLiveResolution": last_resos[0], "camMobileResolution": last_resos[-1],
        "camFps": 15, "camLiveFps": 15, "camMobileFps": 10,
        "camRecBitrateCtrl": 2, "camLiveBitrateCtrl": 1, "camMobileBitrateCtrl": 1,
        "camRecCbrBitrate": 2048, "camLiveCbrBitrate": 1024, "camMobileCbrBitrate": 512,
        "camRecSmartBitrateCtrl": 0, "camLiveSmartBitrateCtrl": 0, "camMobileSmartBitrateCtrl": 0,
        "camRecAvgBitrate": 0, "camLiveAvgBitrate": 0, "camMobileAvgBitrate": 1000,
        "camQuality": "5", "camLiveQuality": "3", "camMobileQuality": "1",
        "camRtspProtocol": stored_rtsp_protocol(cap), "camRtspKeepAlive": stored_keep_alive(cap),
        "camCodecOptimization": "low",
        "camApplyCodecOptimization": False, "camKeyFrameInterval": 30, "camApplyKeyFrameInterval": False,
        "camDynamicGop": False, "camDynamicFps": False,
        "camRecTime": 30, "camPreRecTime": 5, "camPostRecTime": 5,
        "camIsRotByDate": False, "camRotByDate": 30, "camIsRotBySpace": True, "camRotBySpace": 50,
        "camRotOption": 0, "camRecSharePath": "/volume1/surveillance", "camRecStorageStatus": 0,
        "camFolder": "cam%d" % cam_id, "camIsSetRecFolder": True, "camPrefix": "Cam%d" % cam_id,
        "camIsSetEvtPrefix": True,
        "custom1Detect": 1, "custom2Detect": 2, "custom1DIDetect": 0, "custom2DIDetect": 0,
        "enableAdvCont": False, "advContTrigEvt": 0, "advContMinDuration": 10,
        "edgeStgEnabled": False, "edgeStgRecMode": 1, "edgeStgRecDays": 7,
        "edgeStgRecStartTime": "00:00", "edgeStgRecStopTime": "23:59", "edgeStgRetrieveAction": 3,
        "profileSettingList": "0,1,0,0,0,0,0,0,0,0,0,0",
        "camSchedule": _week(_RECORDING_WEEK),
        "edgeStgDownloadSch": _week(_DOWNLOAD_WEEK),
    }
    detail.update(extra)
    return detail


def camera_record(cam_id, cap, owner=0, id_on_server=None, name=None, **top):
    """One camera of GetInfo v8: the top-level keys and its "detailInfo"."""
    vendor, model = (cap.get("id", "").split(" ", 1) + [""])[:2]
    record = {
        "id": cam_id, "name": name or "%s %s" % (vendor, model), "vendor": vendor, "model": model,
        "firmware": (cap.get("FirmwareList") or [""])[-1], "host": "127.0.%d.%d" % (owner, cam_id % 250 + 1),
        "port": int(cap.get("defPort", "80")), "channel_id": "1", "ownerHbId": owner,
        "camIdOnRecServer": id_on_server if id_on_server is not None else cam_id, "deviceType": cap.get("deviceType", 1),
        "camFov": "", "camMountType": 0, "uiStmNoList": ",".join(str(n) for n in range(1, cap.get("streamCnt", 1) + 1)),
        "blDisableRec": False, "blAudioDisableRec": False, "blEnableExtDI": False, "extDIDev": 0, "extDIPorts": 0,
        "rtspPathTimeout": 0, "camLiveMode": 0, "camMobileLiveMode": 0,
        "enableAdvLive": False, "advLiveTrigAuto": False, "advLiveTrigSingle": False, "advLiveTrigEvt": 0,
        "advLiveMinDuration": 10, "enableMulticast": False, "multicastGrpAddr": "", "multicastVideoPort": 0,
        "multicastAudioPort": 0, "time_server": "disable", "period_sync_time_hour": 24, "last_sync_time": "",
        "restart_day": 0, "last_restart_time": "", "osd_status": True, "osd_format": 3, "osd_position": 2,
        "exposure_mode": 0, "exposure_control": 0, "daybegin": 7, "dayend": 19, "video_mirror": False,
        "video_flip": False, "video_rotation": 0, "param_chklist": 1, "MDCap": cap.get("MDCap", 1),
        "ADCap": cap.get("ADCap", 0), "TDCap": cap.get("TDCap", 0), "PDCap": cap.get("PDCap", -1),
        "PDDepend": cap.get("PDDepend", -1), "application": False, "AppList": [],
        "DINum": cap.get("DINum", 0), "DONum": cap.get("DONum", 0), "multiDI": cap.get("multiDI", False),
        "setDICap": True, "setDOCap": True,
        "io_list": [{"idx": i, "name": "Input %d" % (i + 1), "io_type": 0} for i in range(cap.get("DINum", 0))] +
                   [{"idx": i, "name": "Output %d" % (i + 1), "io_type": 1} for i in range(cap.get("DONum", 0))],
        "videoCapList": cap.get("videoCapList", []),
        "door_lock": 0, "doorbell": 0, "rex_button": 0, "acs_duration": 7, "enable_calling_notify": True,
        "calling_notify_duration": 30, "calling_notify_ado_src_id": 1, "volume": 60, "mute": False,
        "detailInfo": detail_info(cam_id, cap),
    }
    record.update(top)
    return record


def share_folders(server_id):
    """Two local folders and one mounted remote folder of a server, each with the id the server
    knows it by, which the storage choices (camera recording, POS archive) save."""
    return [
        {"shareName": "surveillance", "shareId": 1, "sharePath": "/volume1/surveillance", "shareVolume": "volume1",
         "mountType": 0, "quota": 512.0 + server_id},
        {"shareName": "rec", "shareId": 2, "sharePath": "/volume2/rec", "shareVolume": "volume2", "mountType": 0,
         "quota": 99.9},
        {"shareName": "archive-%d" % server_id, "shareId": 3, "sharePath": "/remote/archive", "shareVolume": "",
         "mountType": 1, "quota": 0.0},
    ]


def io_modules():
    return [
        {"id": 5000, "owner_hb_id": 0, "id_on_rec_server": 5000, "name": "IO Hall",
         "io_list": [{"idx": 0, "name": "Door contact", "io_type": 3}, {"idx": 1, "name": "Siren", "io_type": 1},
                     {"idx": 2, "name": "Window contact", "io_type": 3}]},
        {"id": 5001, "owner_hb_id": 2, "id_on_rec_server": 101, "name": "IO Gate",
         "io_list": [{"idx": 0, "name": "Gate loop", "io_type": 3}]},
    ]


def generated_cap(n):
    """A small capability of a generated model, for preload volume."""
    return {"id": "Gen%02d Model-%04d" % (n % 40, n), "deviceType": 1, "defPort": "80", "streamCnt": 1,
            "videoCapList": [{"vt": "H.264", "stList": ["RTSP"]}], "AudioList": n % 32, "FirmwareList": ["1.%d" % (n % 7)],
            "stmCapList": [{"streamNo": 1, "channel": "", "tvStandard": 0, "fov": "",
                            "ResoList": [{"vt": "H.264", "resoIdx": [{"reso": "1920x1080"}, {"reso": "1280x720"}]}],
                            "defReso": [{"vt": "H.264", "defReso": "1920x1080"}]}]}


def make_state(body):
    caps = dict(load_caps())
    caps.update(body.get("caps", {}))
    cameras = body.get("cameras")
    if cameras is None:
        cameras = [camera_record(n + 1, cap) for n, cap in enumerate(caps.values())]
    shares = {int(k): v for k, v in body.get("shares", {}).items()}
    return {"caps": caps, "cameras": cameras, "models": int(body.get("models", 0)),
            "result": dict(body.get("result", {})), "shares": shares,
            "modules": body.get("modules", io_modules())}


def _state(ctx):
    state = ctx.state.extensions.get(STATE_KEY)
    if state is None:
        state = ctx.state.extensions[STATE_KEY] = make_state({})
    return state


@registry.control("camera-model")
async def set_camera_model(ctx):
    body = ctx.body if isinstance(ctx.body, dict) else {}
    ctx.state.extensions[STATE_KEY] = make_state(body)
    ctx.state.add_entries([normalize_entry(e, "camera model") for e in ENTRIES])
    return {"ok": True, "cameras": len(ctx.state.extensions[STATE_KEY]["cameras"])}


def _int(value, default=None):
    try:
        return int(value)
    except (TypeError, ValueError):
        return default


def id_list(value):
    """Camera ids as a call gives them: one number, a list, or comma-separated text."""
    if isinstance(value, list):
        return {_int(v) for v in value} - {None}
    if isinstance(value, str):
        return {_int(v) for v in value.split(",")} - {None}
    return {_int(value)} - {None}


def method_of(ctx):
    inner = ctx.record.get("inner")
    return (inner or {}).get("api_method") or ctx.record.get("api_method")


def server_of(ctx):
    inner = ctx.record.get("inner")
    return _int((inner or {}).get("hbId"), 0) if inner is not None else 0


def get_info_reply(cameras, ids):
    found = [c for c in cameras if c.get("id") in ids]
    return {"success": True, "data": {"cameras": found, "total": len(found)}}


def cap_reply(caps, method, params, result):
    key = "%s %s" % (params.get("vendor", ""), params.get("model", ""))
    cap = copy.deepcopy(caps.get(key) or caps.get("Axan AX-100M") or next(iter(caps.values())))
    cap["id"] = key
    data = {"result": result, "camCap": [cap]}
    if method == "CamCapUserDefineReso":
        data["userDefineReso"] = "1920x1080" if params.get("camVdoType") != "MJPEG" else "1280x720"
    return {"success": True, "data": data}


def preload_reply(caps, models):
    every = list(caps.values()) + [generated_cap(n) for n in range(models)]
    onvif = {"id": "ONVIF Generic_ONVIF", "deviceType": 1, "videoCapList": [{"vt": "H.264", "stList": ["RTSP"]}]}
    psia = {"id": "PSIA Generic_PSIA", "deviceType": 1}
    every += [onvif, psia]
    pairs = [(c.get("id", "").split(" ", 1) + [""])[:2] for c in every]
    camera_model = [{"vendor": vendor, "model_no": model} for vendor, model in pairs]
    return {"success": True, "data": {"cameraModel": camera_model, "camCap": every}}


def share_reply(shares, server_id):
    folders = shares.get(server_id, share_folders(server_id))
    return {"success": True, "data": {"total": len(folders), "sharelist": folders}}


def io_module_reply(modules, params):
    owner = _int(params.get("ownerHbId"))
    chosen = [m for m in modules if owner is None or m.get("owner_hb_id") == owner]
    return {"success": True, "data": {"modules": chosen, "total": len(chosen)}}


@registry.handler("camera_get_info")
async def camera_get_info(ctx):
    return get_info_reply(_state(ctx)["cameras"], id_list(ctx.params.get("cameraIds")))


@registry.handler("camera_cap")
async def camera_cap(ctx):
    state = _state(ctx)
    method = method_of(ctx)
    return cap_reply(state["caps"], method, ctx.params, _int(state["result"].get(method, 0), 0))


@registry.handler("camera_preload")
async def camera_preload(ctx):
    state = _state(ctx)
    return preload_reply(state["caps"], state["models"])


@registry.handler("camera_share_list")
async def camera_share_list(ctx):
    return share_reply(_state(ctx)["shares"], server_of(ctx))


@registry.handler("camera_io_modules")
async def camera_io_modules(ctx):
    return io_module_reply(_state(ctx)["modules"], ctx.params)
