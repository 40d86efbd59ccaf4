"""The camera window's smaller calls over the global-stores cameras: the stream paths of a
camera, the check a desktop shortcut makes before it opens, and the batch wizards' verify,
check, add, batch edit and progress calls. The demo site serves its own stores through the
same functions.

  POST /__test__/camera-batch {}   installs the entries below until the next reset
  fixture "handler": "camera_stream_path"   GetStmUrlPath of "cameraIds" (one id)
  fixture "handler": "camera_check_valid"   CheckCamValid of "cameraId": itemStatus 0 for a
      camera in the stores, 1 for a deleted or unknown one
  fixture "handler": "camera_batch_verify"  CamBatAddVerify: result 0 for a camera with a
      password, 1 without; the name comes back as sent
  fixture "handler": "camera_batch_check"   CamBatAddCheck: the names that exist already
  fixture "handler": "camera_batch_start"   CamBatAddSaveAll, CamBatEditCopyApply: a new process;
      the cameras of an accepted CamBatAddSaveAll join the stores' cameras (owner "camServerId")
  fixture "handler": "camera_batch_progress" GetBatSaveProgress: each poll adds "step" (entry,
      default 50) to the process's progress; BatAddProgressDone ends it
  With "fail_code" in an entry the call fails with that code.
  The control body may hold "credentials": {"user": ..., "password": ...}: then only a camera
  sent with exactly that pair passes the verify; and "verify_fail_code": the verify fails.
  The demo passes verify() a function of the sent camera instead: the (user, password) the
  camera at that address holds, or None where no camera answers.
"""
import sys

from tarnserver import registry
from tarnserver.state import normalize_entry

CAM = "ULVO.Tarnwatch.Camera"
WIZARD = "ULVO.Tarnwatch.Camera.Wizard"
ENTRIES = [
    {"api": CAM, "method": "GetStmUrlPath", "handler": "camera_stream_path"},
    {"api": CAM, "method": "CheckCamValid", "handler": "camera_check_valid"},
    {"api": "ULVO.Tarnwatch.CameraCap", "method": "CamBatAddVerify", "handler": "camera_batch_verify"},
    {"api": WIZARD, "method": "CamBatAddCheck", "handler": "camera_batch_check"},
    {"api": WIZARD, "method": "CamBatAddSaveAll", "handler": "camera_batch_start"},
    {"api": WIZARD, "method": "CamBatEditCopyApply", "handler": "camera_batch_start"},
    {"api": WIZARD, "method": "GetBatSaveProgress", "handler": "camera_batch_progress"},
    {"api": WIZARD, "method": "BatAddProgressDone", "handler": "camera_batch_progress"},
]


def _int(value, default=0):
    try:
        return int(value)
    except (TypeError, ValueError):
        return default


def _live_cameras(stores):
    return list(stores["cameras"].get("cameras", []))


def stream_path(stores, params):
    cam_id = _int(params.get("cameraIds"), -1)
    cam = next((c for c in _live_cameras(stores) if c.get("id") == cam_id), None)
    if cam is None:
        return None
    base = "camera/%d" % cam_id
    return {"pathInfos": [{
        "id": cam_id,
        "mjpegHttpPath": "http://127.0.0.1/%s/mjpeg" % base,
        "mxpegHttpPath": "http://127.0.0.1/%s/mxpeg" % base,
        "unicastPath": "rtsp://127.0.0.1:554/%s" % base,
        "unicastOverHttpPath": "rtsp://127.0.0.1:80/%s" % base,
        "multicstPath": "rtsp://127.0.0.1:554/%s/multicast" % base,
    }]}


def check_valid(stores, params):
    cam_id = _int(params.get("cameraId"), -1)
    exists = any(c.get("id") == cam_id for c in _live_cameras(stores))
    return {"itemStatus": 0 if exists else 1}


def _passes(cam, credentials):
    if callable(credentials):
        # The camera at the sent address checks the pair it holds; no camera there, no pass.
        held = credentials(cam)
        return held is not None and (cam.get("username"), cam.get("password")) == tuple(held)
    if isinstance(credentials, dict):
        return (cam.get("username") == credentials.get("user")
                and cam.get("password") == credentials.get("password"))
    return bool(cam.get("password"))


def verify(params, credentials=None):
    cams = params.get("camList") if isinstance(params.get("camList"), list) else []
    return {"resultList": [{"tmpId": c.get("tmpId", ""), "name": c.get("name", ""),
                            "result": 0 if _passes(c, credentials) else 1} for c in cams if isinstance(c, dict)]}


def check(stores, params):
    data = params.get("data") if isinstance(params.get("data"), dict) else {}
    cams = data.get("camList") if isinstance(data.get("camList"), list) else []
    names = {c.get("name", "") for c in _live_cameras(stores)}
    dups = [c.get("name", "") for c in cams if isinstance(c, dict) and c.get("name", "") in names]
    return {"dupNameList": ",".join(dups)}


def add_cameras(stores, params):
    """The cameras of a batch add join the site, so that the camera list shows them next."""
    data = params.get("data") if isinstance(params.get("data"), dict) else {}
    cams = data.get("camList") if isinstance(data.get("camList"), list) else []
    owner = _int(params.get("camServerId"), 0)
    live = stores["cameras"].setdefault("cameras", [])
    # Deleted cameras keep their ids: a new camera takes none of them.
    every = live + list(stores["cameras"].get("delcam", []))
    next_id = max([c.get("id", 0) for c in every] + [0]) + 1
    on_server = max([c.get("camIdOnRecServer", 0) for c in live if c.get("ownerHbId") == owner] + [0]) + 1
    for cam in cams:
        if not isinstance(cam, dict):
            continue
        live.append({
            "id": next_id, "ownerHbId": owner, "camIdOnRecServer": on_server, "name": cam.get("name", ""),
            "host": cam.get("ip", ""), "port": _int(cam.get("port"), 80), "vendor": cam.get("vendor", ""),
            "model": cam.get("model", ""), "firmware": "", "folder": "cam%d" % next_id, "camStatus": 1,
            "deleted": False, "isStatusUnrecognized": False, "privilege": 3, "deviceType": 1,
            "channel_id": "1", "camMountType": 0, "stmFisheyeType": 0,
        })
        next_id += 1
        on_server += 1


def _processes(ext):
    return ext.setdefault("camera_batch_processes", {"next": 1, "progress": {}})


def start(ext):
    procs = _processes(ext)
    pid = procs["next"]
    procs["next"] += 1
    procs["progress"][pid] = 0
    return {"pid": pid}


def progress(ext, method, params, step=50):
    procs = _processes(ext)["progress"]
    pid = _int(params.get("pid"), -1)
    if method == "BatAddProgressDone":
        procs.pop(pid, None)
        return {}
    if pid not in procs:
        return None
    procs[pid] = min(100, procs[pid] + step)
    return {"progress": procs[pid]}


def _stores(state):
    return sys.modules["tarn_routes_global_stores"]._state(state)


def _answer(ctx, data, missing_code=400):
    if ctx.entry.get("fail_code"):
        return {"success": False, "error": {"code": ctx.entry["fail_code"]}}
    if data is None:
        return {"success": False, "error": {"code": missing_code}}
    return {"success": True, "data": data}


@registry.control("camera-batch")
async def set_camera_batch(ctx):
    body = ctx.body if isinstance(ctx.body, dict) else {}
    ctx.state.extensions["camera_batch_rules"] = {
        "credentials": body.get("credentials") if isinstance(body.get("credentials"), dict) else None,
        "verify_fail_code": _int(body.get("verify_fail_code"), 0),
    }
    ctx.state.add_entries([normalize_entry(dict(e), "camera batch") for e in ENTRIES])
    return {"ok": True}


@registry.handler("camera_stream_path")
async def camera_stream_path(ctx):
    return _answer(ctx, stream_path(_stores(ctx.state), ctx.params))


@registry.handler("camera_check_valid")
async def camera_check_valid(ctx):
    return _answer(ctx, check_valid(_stores(ctx.state), ctx.params))


@registry.handler("camera_batch_verify")
async def camera_batch_verify(ctx):
    rules = ctx.state.extensions.get("camera_batch_rules", {})
    if rules.get("verify_fail_code"):
        return {"success": False, "error": {"code": rules["verify_fail_code"]}}
    return _answer(ctx, verify(ctx.params, rules.get("credentials")))


@registry.handler("camera_batch_check")
async def camera_batch_check(ctx):
    return _answer(ctx, check(_stores(ctx.state), ctx.params))


@registry.handler("camera_batch_start")
async def camera_batch_start(ctx):
    if not ctx.entry.get("fail_code") and ctx.entry.get("method") == "CamBatAddSaveAll":
        add_cameras(_stores(ctx.state), ctx.params)
    return _answer(ctx, start(ctx.state.extensions))


@registry.handler("camera_batch_progress")
async def camera_batch_progress(ctx):
    step = _int(ctx.entry.get("step"), 50)
    return _answer(ctx, progress(ctx.state.extensions, ctx.entry.get("method"), ctx.params, step))
