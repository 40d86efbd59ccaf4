"""The I/O port window's digital input and output calls, kept per camera. The demo site serves its cameras'
inputs through the same functions.

  POST /__test__/camera-io {"cameras": {"<camera id>": {"DIParam": [{"keep", "normal", "name"}],
                                                        "triggers": [0, 1]}},
                            "fail": {"<method>": code}}     that method fails with that code
  A camera's outputs are "DOList": [{"keep_setting", "normal_state", "current_state", "relay_port",
  "trigger_state", "name"}].
  POST /__test__/camera-io-trigger {"camera": id, "idx": i, "trigger": t}   an input changes
  DIEnum ("camId": {"DIParam": [...]}), DIParamSave (each "DIData" element's "keep", "name" and,
  when sent, "normal" stored at its "idx"; code 400 for an "idx" without an input),
  DIStsPolling (answers at once when a "list" element's "trigger" differs from the input's state,
  else holds the reply until an input changes or "timeOut" ms (at most 15000) have passed; the
  reply's "list" holds every input's "idx" and "trigger").
  DigitalOutput Enum ({"list": the outputs}), SaveMulti (each "DOData" element's "keep_setting",
  "trigger_state", "name" and, when sent, "normal_state" stored at its "idx"; code 400 for an
  "idx" without an output), PollState ({"current_state"} of the output at "idx": its stored
  "current_state", or, when -1 is stored, its "normal_state" (0 open, 1 grounded), turned over
  while "trigger_state" is true).
"""
import asyncio
import copy

from tarnserver import registry
from tarnserver.state import normalize_entry

API = "ULVO.Tarnwatch.Camera.Event"
DO_API = "ULVO.Tarnwatch.DigitalOutput"
ENTRIES = [{"api": API, "method": m, "handler": "camera_io_call"} for m in ("DIEnum", "DIParamSave", "DIStsPolling")] + \
    [{"api": DO_API, "method": m, "handler": "camera_io_call"} for m in ("Enum", "SaveMulti", "PollState")]
HOLD_LIMIT_MS = 15000


def _int(value, default=0):
    try:
        return int(value)
    except (TypeError, ValueError):
        return default


def new_state(cameras=None, fail=None):
    state = {"cameras": {}, "fail": dict(fail or {}), "changed": None}
    for key, cam in (cameras or {}).items():
        cam = copy.deepcopy(cam)
        cam.setdefault("DIParam", [])
        cam.setdefault("triggers", [0] * len(cam["DIParam"]))
        cam.setdefault("DOList", [])
        state["cameras"][str(key)] = cam
    return state


def _camera(state, params):
    return state["cameras"].setdefault(str(_int(params.get("camId"), -1)),
                                       {"DIParam": [], "triggers": [], "DOList": []})


def _states(cam):
    return [{"idx": i, "trigger": t} for i, t in enumerate(cam["triggers"])]


def _differs(cam, listed):
    if not isinstance(listed, list):
        return True
    for item in listed:
        idx = _int(item.get("idx"), -1) if isinstance(item, dict) else -1
        if 0 <= idx < len(cam["triggers"]) and _int(item.get("trigger"), -2) != cam["triggers"][idx]:
            return True
    return False


def set_trigger(state, camera, idx, trigger):
    cam = state["cameras"].get(str(camera))
    if cam is None or not 0 <= idx < len(cam["triggers"]):
        return False
    cam["triggers"][idx] = trigger
    if state["changed"] is not None:
        state["changed"].set()
    return True


async def answer(state, method, params, cam=None):
    """The reply to one call, on the ports of cam (default: the camera "camId" names)."""
    code = state["fail"].get(method)
    if code:
        return {"success": False, "error": {"code": code}}
    if cam is None:
        cam = _camera(state, params)
    if method == "DIEnum":
        return {"success": True, "data": {"DIParam": copy.deepcopy(cam["DIParam"])}}
    if method == "DIParamSave":
        data = params.get("DIData")
        if not isinstance(data, list):
            return {"success": False, "error": {"code": 400}}
        for item in data:
            idx = _int(item.get("idx"), -1) if isinstance(item, dict) else -1
            if not 0 <= idx < len(cam["DIParam"]):
                return {"success": False, "error": {"code": 400}}
            stored = cam["DIParam"][idx]
            stored["keep"] = bool(item.get("keep"))
            stored["name"] = str(item.get("name", ""))
            if "normal" in item:
                stored["normal"] = _int(item.get("normal"))
        return {"success": True, "data": {}}
    if method == "Enum":
        return {"success": True, "data": {"list": copy.deepcopy(cam["DOList"])}}
    if method == "SaveMulti":
        data = params.get("DOData")
        if not isinstance(data, list):
            return {"success": False, "error": {"code": 400}}
        for item in data:
            idx = _int(item.get("idx"), -1) if isinstance(item, dict) else -1
            if not 0 <= idx < len(cam["DOList"]):
                return {"success": False, "error": {"code": 400}}
            stored = cam["DOList"][idx]
            stored["keep_setting"] = bool(item.get("keep_setting"))
            stored["trigger_state"] = bool(item.get("trigger_state"))
            stored["name"] = str(item.get("name", ""))
            if "normal_state" in item:
                stored["normal_state"] = _int(item.get("normal_state"))
        return {"success": True, "data": {}}
    if method == "PollState":
        idx = _int(params.get("idx"), -1)
        if not 0 <= idx < len(cam["DOList"]):
            return {"success": False, "error": {"code": 400}}
        output = cam["DOList"][idx]
        state_now = output.get("current_state", -1)
        if state_now == -1:
            # An output rests in its normal state and turns to the other one while triggered.
            state_now = _int(output.get("normal_state"), 0) & 1
            if output.get("trigger_state"):
                state_now ^= 1
        return {"success": True, "data": {"current_state": state_now}}
    if method == "DIStsPolling":
        if not _differs(cam, params.get("list")):
            if state["changed"] is None:
                state["changed"] = asyncio.Event()
            state["changed"].clear()
            wait = min(HOLD_LIMIT_MS, max(0, _int(params.get("timeOut"), 10000))) / 1000.0
            try:
                await asyncio.wait_for(state["changed"].wait(), wait)
            except asyncio.TimeoutError:
                pass
        return {"success": True, "data": {"list": _states(cam)}}
    return {"success": False, "error": {"code": 103}}


@registry.control("camera-io")
async def set_camera_io(ctx):
    body = ctx.body if isinstance(getattr(ctx, "body", None), dict) else {}
    ctx.state.extensions["camera-io"] = new_state(body.get("cameras"), body.get("fail"))
    ctx.state.add_entries([normalize_entry(dict(e), "camera-io") for e in ENTRIES])
    return {"ok": True}


@registry.control("camera-io-trigger")
async def set_camera_io_trigger(ctx):
    body = ctx.body if isinstance(getattr(ctx, "body", None), dict) else {}
    state = ctx.state.extensions.setdefault("camera-io", new_state())
    return {"ok": set_trigger(state, body.get("camera"), _int(body.get("idx"), -1), _int(body.get("trigger"), -1))}


@registry.handler("camera_io_call")
async def camera_io_call(ctx):
    state = ctx.state.extensions.setdefault("camera-io", new_state())
    return await answer(state, ctx.entry.get("method"), ctx.params)
