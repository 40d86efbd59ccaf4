"""Camera configuration files in shared folders, for the export and import wizards: the folder
list (Share List), the name check and the export (Camera.Export CheckName, Save), the file and
camera lists of a folder (Camera.Import ArchiveEnum, ArchiveCamEnum) and the import
(Camera.Import Save).

  POST /__test__/camera-export {"shares": [{"display", "value", "freesize"}],
                                "files": {"<share value>": {"<file name>": [camera, ...]}},
                                "rbVerDiff": bool}
      installs the entries below until the next reset; each key left out keeps DEFAULT_SHARES,
      no files and false. A camera of a file is {"id", "name", "ipaddr", "port", "folder",
      "rotatequota", "enable_quota"}. Failures (such as error 407 of the import) are scripted
      with /__test__/script.

  fixture "handler": "camera_share_folders"   sharePriv 2: {"sharelist": [{"display", "value",
                                              "freesize"}]}; sharePriv 3: the same without
                                              "freesize"; any other: an empty list
  fixture "handler": "camera_export_check"    {"conflict": 1 when the share holds the name, else 0}
  fixture "handler": "camera_export_save"     writes the file "name" of "share" with the cameras of
                                              "camlistid" ("1,2,3"), taken from the global stores'
                                              cameras (a plain record for an unknown id)
  fixture "handler": "camera_import_archives" {"archivelist": [{"display", "value"}]} of "shareName"
  fixture "handler": "camera_import_cameras"  {"camlist": the cameras of "archiveName" in "shareName"}
  fixture "handler": "camera_import_save"     keeps "camlist" with the target server; {"RbVerDiff"}
"""
import copy
import sys

from tarnserver import registry
from tarnserver.state import normalize_entry

STATE_KEY = "camera_export"

DEFAULT_SHARES = [
    {"display": "public", "value": "public", "freesize": 2048},
    {"display": "backup", "value": "backup", "freesize": 1},
]

ENTRIES = [
    {"api": "ULVO.Tarnwatch.Share", "method": "List", "version": 1, "handler": "camera_share_folders"},
    {"api": "ULVO.Tarnwatch.Camera.Export", "method": "CheckName", "version": 1, "handler": "camera_export_check"},
    {"api": "ULVO.Tarnwatch.Camera.Export", "method": "Save", "version": 1, "handler": "camera_export_save"},
    {"api": "ULVO.Tarnwatch.Camera.Import", "method": "ArchiveEnum", "version": 1,
     "handler": "camera_import_archives"},
    {"api": "ULVO.Tarnwatch.Camera.Import", "method": "ArchiveCamEnum", "version": 1,
     "handler": "camera_import_cameras"},
    {"api": "ULVO.Tarnwatch.Camera.Import", "method": "Save", "version": 1, "handler": "camera_import_save"},
]


def new_state(shares=None, files=None, rb_ver_diff=False):
    return {"shares": copy.deepcopy(shares if shares is not None else DEFAULT_SHARES),
            "files": copy.deepcopy(files or {}), "rbVerDiff": bool(rb_ver_diff), "imported": []}


def _state(ctx):
    state = ctx.state.extensions.get(STATE_KEY)
    if state is None:
        state = ctx.state.extensions[STATE_KEY] = new_state()
    return state


@registry.control("camera-export")
async def set_camera_export(ctx):
    body = ctx.body if isinstance(ctx.body, dict) else {}
    ctx.state.extensions[STATE_KEY] = new_state(body.get("shares"), body.get("files"), body.get("rbVerDiff"))
    ctx.state.add_entries([normalize_entry(e, "camera export") for e in ENTRIES])
    return {"ok": True}


def share_list(state, priv):
    if priv == 2:
        return [dict(s) for s in state["shares"]]
    if priv == 3:
        return [{"display": s["display"], "value": s["value"]} for s in state["shares"]]
    return []


def ids_of(text):
    return [int(p) for p in str(text or "").split(",") if p.strip().isdigit()]


def camera_record(cam_id, known):
    """What a configuration file keeps of a camera."""
    cam = known.get(cam_id)
    if cam is None:
        return {"id": cam_id, "name": "Camera %d" % cam_id, "ipaddr": "127.0.0.%d" % (cam_id % 250 + 1),
                "port": 80, "folder": "cam%d" % cam_id, "rotatequota": 100, "enable_quota": True}
    return {"id": cam_id, "name": cam["name"], "ipaddr": cam.get("host", ""), "port": cam.get("port", 80),
            "folder": cam.get("folder", ""), "rotatequota": 100, "enable_quota": True}


def known_cameras():
    stores = sys.modules.get("tarn_routes_global_stores")
    if stores is None:
        return {}
    return {c["id"]: c for c in stores.generate(stores.DEFAULT_SEED)["cameras"]["cameras"]}


def export(state, params, known):
    """Writes the file; False for a share that does not exist or a blank name."""
    share, name = params.get("share"), params.get("name")
    if not name or share not in {s["value"] for s in state["shares"]}:
        return False
    state["files"].setdefault(share, {})[name] = [camera_record(i, known) for i in ids_of(params.get("camlistid"))]
    return True


def reply(state, handler, params, known=None):
    """The reply of the entry whose handler is named; known: the cameras by id (the global
    stores' when None)."""
    if handler == "camera_share_folders":
        try:
            priv = int(params.get("sharePriv"))
        except (TypeError, ValueError):
            priv = -1
        return {"success": True, "data": {"sharelist": share_list(state, priv)}}
    if handler == "camera_export_check":
        files = state["files"].get(params.get("share"), {})
        return {"success": True, "data": {"conflict": 1 if params.get("name") in files else 0}}
    if handler == "camera_export_save":
        if not export(state, params, known if known is not None else known_cameras()):
            return {"success": False, "error": {"code": 400}}
        return {"success": True}
    if handler == "camera_import_archives":
        files = state["files"].get(params.get("shareName"), {})
        return {"success": True, "data": {"archivelist": [{"display": n, "value": n} for n in files]}}
    if handler == "camera_import_cameras":
        cams = state["files"].get(params.get("shareName"), {}).get(params.get("archiveName"))
        if cams is None:
            return {"success": False, "error": {"code": 400}}
        return {"success": True, "data": {"camlist": copy.deepcopy(cams)}}
    state["imported"].append({"camServerId": params.get("camServerId"), "camlist": params.get("camlist")})
    return {"success": True, "data": {"RbVerDiff": state["rbVerDiff"]}}


def handler_of(ctx):
    """The route handler name of the call (the inner call's for a forwarded one)."""
    record = ctx.record.get("inner") or ctx.record
    for entry in ENTRIES:
        if entry["api"] == record.get("api") and entry["method"] == record.get("api_method"):
            return entry["handler"]
    return None


def _register(name):
    async def handle(ctx):
        return reply(_state(ctx), name, ctx.params)
    registry.handler(name)(handle)


for _entry in ENTRIES:
    _register(_entry["handler"])
