"""The PTZ window's calls: a camera's presets and patrols, kept per camera, and the preset
deletion task whose progress the client polls. The demo site serves its PTZ camera through the
same functions.

  POST /__test__/ptz {"cameras": {"<camera id>": {"presets": [...], "homeBindPosition": 0,
                                                  "patrols": [...]}},
                      "del_progress": [30, 60, 100],   progress answered by each poll in turn
                                                       (the last one repeats; default [100])
                      "fail": {"<method>": code}}      that method fails with that code
  Patrols are kept as saved: {"id", "name", "speed", "stayTime", "presetList": [{"name",
  "position", "type"}]}.
  ListPreset, GoPreset (recorded only), SetPreset (adds or renames the preset at "position"),
  SetHome ("bindPosition" kept as homeBindPosition; -1 keeps 0), DelPreset (starts a task;
  the positions go when it reaches 100), GetDelProgress, DelProgressDone; Patrol Enum, Save
  ("id" -1 creates), Delete ("patrolId" "7,9"); Preset GetInfo (the speeds, kept under
  "speeds": keep origin true and 3, 3 by default) and Camera SetPtzParameter (stores the keys sent).
"""
import copy

from tarnserver import registry
from tarnserver.state import normalize_entry

PTZ = "ULVO.Tarnwatch.PTZ"
PRESET = "ULVO.Tarnwatch.PTZ.Preset"
PATROL = "ULVO.Tarnwatch.PTZ.Patrol"
ENTRIES = [{"api": PTZ, "method": m, "handler": "ptz_call"} for m in ("ListPreset", "GoPreset")] + \
    [{"api": PRESET, "method": m, "handler": "ptz_call"}
     for m in ("SetPreset", "SetHome", "DelPreset", "GetDelProgress", "DelProgressDone")] + \
    [{"api": PATROL, "method": m, "handler": "ptz_call"} for m in ("Enum", "Save", "Delete")] + \
    [{"api": PRESET, "method": "GetInfo", "handler": "ptz_call"},
     {"api": "ULVO.Tarnwatch.Camera", "method": "SetPtzParameter", "handler": "ptz_call"}]
SPEED_KEYS = ("ptz_speed_keep_origin", "pt_speed", "zoom_speed", "auto_pan_init_pos", "auto_pan_pre_sleep_time")


def _int(value, default=0):
    try:
        return int(value)
    except (TypeError, ValueError):
        return default


def new_state(cameras=None, del_progress=None, fail=None):
    return {"cameras": {str(k): copy.deepcopy(v) for k, v in (cameras or {}).items()},
            "del_progress": list(del_progress or [100]), "fail": dict(fail or {}),
            "tasks": {}, "next_pid": 1, "next_patrol": 100}


def _camera(state, params):
    # The preset calls name the camera "cameraId", the patrol calls "camId".
    cam_id = params.get("cameraId", params.get("camId", params.get("cameraIds")))
    return state["cameras"].setdefault(str(_int(cam_id, -1)),
                                       {"presets": [], "homeBindPosition": 0, "patrols": []})


def call(state, method, params):
    """The reply data of one call, or None for a failure with code 400."""
    if method == "ListPreset":
        cam = _camera(state, params)
        # In the order kept: a fixture decides where the home preset stands.
        return {"presets": cam["presets"], "homeBindPosition": cam.get("homeBindPosition", 0)}
    if method == "GoPreset":
        return {}
    if method == "SetPreset":
        cam = _camera(state, params)
        pos = _int(params.get("position"), -1)
        if pos < 0:
            return None
        cam["presets"] = [p for p in cam["presets"] if p.get("position") != pos]
        cam["presets"].append({"name": params.get("name", ""), "type": 0, "position": pos,
                               "speed": _int(params.get("speed"), 3)})
        return {}
    if method == "SetHome":
        cam = _camera(state, params)
        cam["homeBindPosition"] = max(0, _int(params.get("bindPosition"), 0))
        return {}
    if method == "DelPreset":
        cam = _camera(state, params)
        positions = [_int(p, -1) for p in str(params.get("position", "")).split(",") if p != ""]
        pid = state["next_pid"]
        state["next_pid"] += 1
        state["tasks"][pid] = {"cam": cam, "positions": positions, "polls": 0}
        return {"pid": pid}
    if method == "GetDelProgress":
        task = state["tasks"].get(_int(params.get("pid"), -1))
        if task is None:
            return None
        steps = state["del_progress"]
        progress = steps[min(task["polls"], len(steps) - 1)]
        task["polls"] += 1
        if progress >= 100:
            cam = task["cam"]
            cam["presets"] = [p for p in cam["presets"] if p.get("position") not in task["positions"]]
        return {"progress": progress}
    if method == "DelProgressDone":
        return {} if state["tasks"].pop(_int(params.get("pid"), -1), None) is not None else None
    if method == "GetInfo":
        speeds = {"ptz_speed_keep_origin": True, "pt_speed": 3, "zoom_speed": 3}
        speeds.update(_camera(state, params).get("speeds", {}))
        return speeds
    if method == "SetPtzParameter":
        _camera(state, params).setdefault("speeds", {}).update({k: params[k] for k in SPEED_KEYS if k in params})
        return {}
    if method == "Enum":
        return {"patrol": _camera(state, params)["patrols"]}
    if method == "Save":
        cam = _camera(state, params)
        patrol = {k: v for k, v in params.items() if k not in ("camId", "_sid", "api", "method", "version")}
        if _int(patrol.get("id"), -1) == -1:
            patrol["id"] = state["next_patrol"]
            state["next_patrol"] += 1
        ids = [p.get("id") for p in cam["patrols"]]
        if patrol["id"] in ids:
            cam["patrols"][ids.index(patrol["id"])] = patrol
        else:
            cam["patrols"].append(patrol)
        return {"id": patrol["id"]}
    if method == "Delete":
        cam = _camera(state, params)
        ids = {_int(i, -1) for i in str(params.get("patrolId", "")).split(",")}
        cam["patrols"] = [p for p in cam["patrols"] if p.get("id") not in ids]
        return {}
    return None


def answer(state, method, params):
    code = state["fail"].get(method)
    if code:
        return {"success": False, "error": {"code": code}}
    data = call(state, method, params)
    if data is None:
        return {"success": False, "error": {"code": 400}}
    return {"success": True, "data": data}


@registry.control("ptz")
async def set_ptz(ctx):
    body = ctx.body if isinstance(getattr(ctx, "body", None), dict) else {}
    ctx.state.extensions["ptz"] = new_state(body.get("cameras"), body.get("del_progress"), body.get("fail"))
    ctx.state.add_entries([normalize_entry(dict(e), "ptz") for e in ENTRIES])
    return {"ok": True}


@registry.handler("ptz_call")
async def ptz_call(ctx):
    state = ctx.state.extensions.setdefault("ptz", new_state())
    return answer(state, ctx.entry.get("method"), ctx.params)
